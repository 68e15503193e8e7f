// The dictionary editor: showing, editing, inserting, deleting, moving and
// saving the user's entries beside the built-in rows.

#include "windowtest.h"

#include "app/codepage.h"
#include "window/dictionaryeditor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace potomnik::test {
namespace {

// Fixture that opens a frmSlownik on the dictionaries of the main window started through
// WindowTest. It finds the editor's widgets by object name, so each test can drive the editor the
// way a user would and then compare the list items with entries().
class DictionaryTest : public WindowTest {
protected:
    // Assigning a new editor here destroys the previous one, so a reference returned by an earlier
    // open() must not be used after the next open().
    std::unique_ptr<frmSlownik> editor;

    // Starts the main window only on first use, so several editors in one test share one window
    // and its dictionaries. The mode is passed through as given; the tests use "N" and "I".
    frmSlownik &open(const QString &mode)
    {
        if (!window)
            start();
        editor = std::make_unique<frmSlownik>(mode, window->dictionaries(), *window);
        editor->show();
        return *editor;
    }

    // Searches all of the editor's descendants by object name. A missing name is recorded as a
    // failure tagged with that name, but nullptr is still returned, so a caller that dereferences
    // it crashes the test rather than just failing it.
    template <class T>
    T *control(const char *name)
    {
        T *w = editor->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Texts of the user list lstSpis, top to bottom. Tests compare these with names() to check
    // that the list and the entries stay in step.
    QStringList items()
    {
        QStringList texts;
        auto *list = control<QListWidget>("lstSpis");
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    // Reads the editor's data rather than its widgets, giving each entry's Mianownik in editor
    // order.
    QStringList names() const
    {
        QStringList texts;
        for (const DeclensionEntry &e : editor->entries())
            texts << e.Mianownik;
        return texts;
    }

    // Types the text as the keyboard would (letters outside ASCII included).
    void type(const char *name, const QString &text)
    {
        QLineEdit *box = control<QLineEdit>(name);
        box->setFocus();
        // Each insert() is a separate edit, so the editor reacts after every character, just as it
        // does for each key sent by QTest::keyClicks.
        for (QChar c : text)
            box->insert(QString(c));
    }

    void click(const char *name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }

    // Decodes with fromCp1250, the encoding in which the tests write these files through toCp1250.
    QString fileText(const QString &name) const
    {
        return fromCp1250(readBytes(QDir(programFolder).filePath(name)));
    }
};

TEST_F(DictionaryTest, OpensWithTheUserEntriesAndTheBuiltInRows)
{
    // Each line holds a sex and seven forms separated by ";". The second entry has sex X and empty
    // forms, which must load with the gaps kept.
    writeFile(dir, u"program/SlownikN.odm"_s,
              toCp1250(u"M;Kowal;Kowala;Kowalowi;Kowala;Kowalem;Kowalu;Kowalu\r\n"
                       "X;Wróbel;Wróbla;;Wróbla;;;\r\n"_s));
    frmSlownik &e = open(u"N"_s);
    EXPECT_EQ(e.windowTitle(), u"Słownik Nazwisk"_s);
    EXPECT_EQ(items(), (QStringList{u"Kowal"_s, u"Wróbel"_s}));
    EXPECT_EQ(control<QListWidget>("lstSpisW")->count(),
              int(window->dictionaries().SurnameRules().size()));
    // The first user entry is selected on opening, so its fields fill the boxes; txtNarz shows
    // Kowalem, the sixth field.
    EXPECT_EQ(control<QListWidget>("lstSpis")->currentRow(), 0);
    EXPECT_EQ(control<QComboBox>("cmbPlec")->currentText(), u"Mężczyzna"_s);
    EXPECT_EQ(control<QLineEdit>("txtNarz")->text(), u"Kowalem"_s);
    // At the first row only cmdDol is on; the block below checks the opposite from the last row.
    EXPECT_FALSE(control<QPushButton>("cmdGora")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("cmdDol")->isEnabled());

    // A sex other than M or K shows none, and stays as it is.
    control<QListWidget>("lstSpis")->setCurrentRow(1);
    // The combo shows no item for X, and the entry keeps X rather than being rewritten.
    EXPECT_EQ(control<QComboBox>("cmbPlec")->currentIndex(), -1);
    EXPECT_EQ(e.entries()[1].Plec, u"X"_s);
    EXPECT_TRUE(control<QPushButton>("cmdGora")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("cmdDol")->isEnabled());

    // Reopening replaces the editor; e from above refers to the destroyed one and is not used
    // again.
    open(u"I"_s);
    EXPECT_EQ(editor->windowTitle(), u"Słownik Imion"_s);
    EXPECT_EQ(control<QListWidget>("lstSpisW")->count(), 400);
}

TEST_F(DictionaryTest, TypingEditsTheSelectedEntryAndItsItem)
{
    // Even with no SlownikI.odm the editor holds one empty entry, so there is a row to type into.
    frmSlownik &e = open(u"I"_s); // no file: one empty entry
    ASSERT_EQ(e.entries().size(), 1u);
    QTest::keyClicks(control<QLineEdit>("txtMian"), u"Bo"_s);
    EXPECT_EQ(items(), QStringList{u"Bo"_s}); // renamed letter by letter
    type("txtMian", u"żydar"_s);
    EXPECT_EQ(items(), QStringList{u"Bożydar"_s});
    type("txtDop", u"Bożydara"_s);
    type("txtBier", u"Bożydara"_s);
    // setCurrentIndex does not emit activated, so the test emits it by hand as a user's choice
    // would. Index 0 ends as Plec "M" in the check below.
    control<QComboBox>("cmbPlec")->setCurrentIndex(0);
    emit control<QComboBox>("cmbPlec")->activated(0);
    // A ";" would break the line of the file: it cannot be typed.
    type("txtWol", u"Boży;darze"_s);
    // The dropped ";" leaves Bożydarze in the last field, and the three forms never typed stay
    // empty QStrings.
    EXPECT_EQ(e.entries()[0],
              (DeclensionEntry{u"M"_s, u"Bożydar"_s, u"Bożydara"_s, QString(), u"Bożydara"_s,
                               QString(), QString(), u"Bożydarze"_s}));

    click("cmdZapisz");
    // Empty forms are written as nothing between separators, and each line ends with CRLF.
    EXPECT_EQ(fileText(u"SlownikI.odm"_s), u"M;Bożydar;Bożydara;;Bożydara;;;Bożydarze\r\n"_s);
    // A successful save shows no message.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DictionaryTest, ABuiltInRowIsShownReadOnlyAndChangesNothing)
{
    writeFile(dir, u"program/SlownikI.odm"_s, toCp1250(u"M;Jan;Jana;;Jana;;;\r\n"_s));
    frmSlownik &e = open(u"I"_s);
    // Copied before the built-in list is touched, to prove afterwards that viewing a built-in row
    // changed no user entry.
    const std::vector<DeclensionEntry> before = e.entries();
    auto *builtIn = control<QListWidget>("lstSpisW");
    // Clicking the item's centre inside the viewport goes through the list's own mouse handling,
    // as a user's click would, instead of setCurrentRow.
    QTest::mouseClick(builtIn->viewport(), Qt::LeftButton, {},
                      builtIn->visualItemRect(builtIn->item(1)).center());
    const DeclensionEntry &row = window->dictionaries().BuiltInFirstNames()[1];
    EXPECT_EQ(control<QLineEdit>("txtMian")->text(), row.Mianownik);
    EXPECT_EQ(control<QLineEdit>("txtDop")->text(), row.Dopelniacz);
    EXPECT_EQ(control<QLineEdit>("txtCel")->text(), QString());
    EXPECT_FALSE(control<QLineEdit>("txtMian")->isEnabled());
    EXPECT_FALSE(control<QComboBox>("cmbPlec")->isEnabled());
    // While a built-in row is shown, every command except cmdZapisz is off.
    for (const char *name : {"cmdGora", "cmdDol", "cmdWstaw", "cmdUsun"})
        EXPECT_FALSE(control<QPushButton>(name)->isEnabled()) << name;
    EXPECT_TRUE(control<QPushButton>("cmdZapisz")->isEnabled());

    auto *user = control<QListWidget>("lstSpis");
    // Clicking back on the user list shows the user entry again and re-enables editing.
    QTest::mouseClick(user->viewport(), Qt::LeftButton, {},
                      user->visualItemRect(user->item(0)).center());
    EXPECT_EQ(control<QLineEdit>("txtMian")->text(), u"Jan"_s);
    EXPECT_TRUE(control<QLineEdit>("txtMian")->isEnabled());
    EXPECT_EQ(e.entries(), before);
    EXPECT_EQ(window->dictionaries().BuiltInFirstNames()[1], row);
}

TEST_F(DictionaryTest, InsertDeleteAndMove)
{
    writeFile(dir, u"program/SlownikN.odm"_s,
              toCp1250(u"M;A;a;;a;;;\r\nM;B;b;;b;;;\r\nM;C;c;;c;;;\r\n"_s));
    frmSlownik &e = open(u"N"_s);
    auto *list = control<QListWidget>("lstSpis");

    list->setCurrentRow(2);
    // cmdWstaw puts an empty entry at the selected row, shifts the rest down and keeps the
    // selection on the new entry.
    click("cmdWstaw"); // before the third entry
    EXPECT_EQ(names(), (QStringList{u"A"_s, u"B"_s, QString(), u"C"_s}));
    EXPECT_EQ(items(), names());
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(control<QLineEdit>("txtMian")->text(), QString());

    // With an entry below it, the selection keeps its row index; deleting the last row moves it up
    // to the new last row.
    click("cmdUsun");
    EXPECT_EQ(names(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(list->currentRow(), 2); // the same position
    click("cmdUsun");
    EXPECT_EQ(names(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(list->currentRow(), 1); // the new last one

    // A move swaps the entry with its neighbour, and the selection follows the moved entry. At an
    // end, the button for that direction turns off.
    click("cmdGora");
    EXPECT_EQ(names(), (QStringList{u"B"_s, u"A"_s}));
    EXPECT_EQ(items(), names());
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_FALSE(control<QPushButton>("cmdGora")->isEnabled());
    click("cmdDol");
    EXPECT_EQ(names(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_FALSE(control<QPushButton>("cmdDol")->isEnabled());

    click("cmdUsun");
    click("cmdUsun"); // the only entry left: emptied, not removed
    ASSERT_EQ(e.entries().size(), 1u);
    EXPECT_EQ(e.entries()[0], DeclensionEntry{});
    EXPECT_EQ(items(), QStringList{QString()});
    click("cmdZapisz");
    // The emptied entry is still written as a line: seven separators, then CRLF.
    EXPECT_EQ(fileText(u"SlownikN.odm"_s), u";;;;;;;\r\n"_s);
}

TEST_F(DictionaryTest, ClosingReadsTheFileAgain)
{
    writeFile(dir, u"program/SlownikN.odm"_s, toCp1250(u"M;Kowal;Kowala;;Kowala;;;\r\n"_s));
    open(u"N"_s);
    click("cmdWstaw");
    QTest::keyClicks(control<QLineEdit>("txtMian"), u"Nowy"_s);
    // The inserted entry was never saved. After closing, the dictionaries hold only Kowal, the one
    // entry in the file.
    click("cmdZamknij");
    ASSERT_EQ(window->dictionaries().UserSurnames().size(), 1u);
    EXPECT_EQ(window->dictionaries().UserSurnames()[0].Mianownik, u"Kowal"_s);

    // Saved edits are what the program declines with afterwards.
    open(u"N"_s);
    click("cmdWstaw");
    QTest::keyClicks(control<QLineEdit>("txtMian"), u"Nowy"_s);
    // Saved before closing, the entry inserted above the selected first row comes first in
    // UserSurnames, ahead of Kowal.
    click("cmdZapisz");
    click("cmdZamknij");
    EXPECT_EQ(window->dictionaries().UserSurnames().size(), 2u);
    EXPECT_EQ(window->dictionaries().UserSurnames()[0].Mianownik, u"Nowy"_s);
}

TEST_F(DictionaryTest, AFailedSaveKeepsTheFileAndTheEntries)
{
    writeFile(dir, u"program/SlownikI.odm"_s, toCp1250(u"M;Jan;Jana;;Jana;;;\r\n"_s));
    frmSlownik &e = open(u"I"_s);
    // Two inserts at row 0; typing then fills the selected first entry, giving Bożydar, an empty
    // entry, then Jan.
    click("cmdWstaw");
    click("cmdWstaw");
    type("txtMian", u"Bożydar"_s);
    // The folder can no longer take the file: a folder stands in its way.
    const QString path = QDir(programFolder).filePath(u"SlownikI.odm"_s);
    // The old bytes are kept here to prove at the end that the failed save left the file
    // untouched.
    const QByteArray old = readBytes(path);
    ASSERT_TRUE(QFile::rename(path, path + u".bak"_s));
    ASSERT_TRUE(QDir(programFolder).mkdir(u"SlownikI.odm"_s));

    // Every entry fails to save, but one message reports it; its text begins with the fixed
    // heading and a number.
    EXPECT_FALSE(e.saveEntries());
    ASSERT_EQ(ui.messages.size(), 1u); // one message, not one per entry
    EXPECT_EQ(ui.messages[0].title, u"Błąd programu"_s);
    EXPECT_TRUE(ui.messages[0].text.startsWith(u"Wystąpił błąd krytyczny\r\n75 "_s));
    // The entries in the editor survive the failure.
    EXPECT_EQ(names(), (QStringList{u"Bożydar"_s, QString(), u"Jan"_s}));

    // Closing now asks first; said no, the window and its entries stay.
    ui.answers = {false};
    // The queued answer false makes reject() keep the window open after its question.
    e.reject();
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(names(), (QStringList{u"Bożydar"_s, QString(), u"Jan"_s}));

    // Once the file can be written again, the save goes through and closing
    // asks nothing.
    ASSERT_TRUE(QDir(programFolder).rmdir(u"SlownikI.odm"_s));
    ASSERT_TRUE(QFile::rename(path + u".bak"_s, path));
    // The restored file still has its old bytes.
    EXPECT_EQ(readBytes(path), old);
    EXPECT_TRUE(e.saveEntries());
    e.reject();
    // After the successful save, reject() closes without asking; the question count stays at one.
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_FALSE(e.isVisible());
    // Closing reloads the dictionaries, so the saved entry now leads UserFirstNames.
    EXPECT_EQ(window->dictionaries().UserFirstNames()[0].Mianownik, u"Bożydar"_s);
}

} // namespace
} // namespace potomnik::test
