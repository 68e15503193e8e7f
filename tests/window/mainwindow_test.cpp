// The main window: start-up, the output choice, loading, the person panel,
// switching the controls, the lists and the shut-down.

#include "windowtest.h"

#include "app/codepage.h"
#include "gedcom/personlist.h"
#include "window/linklabel.h"
#include "window/personlistmodel.h"
#include "window/photobox.h"

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace potomnik::test {
namespace {

// A family written for the panel's edge cases: Jan and Ewa with a father only,
// Anna and Piotr with a mother only, portraits that are missing.
const QByteArray SmallFamily = R"(0 HEAD
1 CHAR UTF-8
0 @I1@ INDI
1 NAME Jan /Nowak/
1 SEX M
1 OBJE
2 FORM jpg
2 FILE brak/jan.jpg
2 _PRIM Y
0 @I2@ INDI
1 NAME Anna /Nowak/
1 SEX F
0 @I3@ INDI
1 NAME Piotr /Nowak/
1 SEX M
1 OBJE
2 FORM jpg
2 FILE brak/piotr.jpg
2 _PRIM Y
0 @I4@ INDI
1 NAME Ewa /Nowak/
1 SEX F
0 @F1@ FAM
1 WIFE @I2@
1 CHIL @I3@
0 @F2@ FAM
1 HUSB @I1@
1 CHIL @I4@
0 TRLR
)";

// Returns the label's text as set, so every label check in the tests reads the same way.
QString text(QLabel *label)
{
    return label->text();
}

// Before any file is loaded the window has a fixed title and size and no persons. The generate
// button and mnuNarz are off, while mnuPlik and mnuUstawienia stay on.
TEST_F(WindowTest, StartsWithAnEmptyListAndTheCommandsThatNeedAPersonOff)
{
    Mainfrm &w = start();
    EXPECT_EQ(w.windowTitle(), u"Potomnik - Generator Ksiąg Rodzinnych"_s);
    EXPECT_EQ(w.size(), QSize(800, 575));
    EXPECT_EQ(w.personList().rowCount(), 0);
    EXPECT_FALSE(child<QPushButton>("cmdGeneruj")->isEnabled());
    EXPECT_FALSE(menuEnabled("mnuNarz"));
    EXPECT_TRUE(menuEnabled("mnuPlik"));
    EXPECT_TRUE(menuEnabled("mnuUstawienia"));
    // isVisibleTo(&w) answers for the window as if shown, so these checks hold without w.show().
    EXPECT_FALSE(child<LinkLabel>("LblOjciec")->isVisibleTo(&w));
    EXPECT_FALSE(child<QLabel>("lblComa")->isVisibleTo(&w));
    EXPECT_FALSE(child<LinkLabel>("LblMatka")->isVisibleTo(&w));
    EXPECT_EQ(w.statusLine().shownText(), QString());
    EXPECT_FALSE(w.Wczytywanie());

    // Order matters: the top-level titles and then the items of mnuNarz are compared in menu
    // order.
    QStringList menus;
    for (QAction *a : w.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{u"Plik"_s, u"Ustawienia"_s, u"Narzędzia"_s, u"O programie"_s}));
    QStringList tools;
    for (QAction *a : child<QMenu>("mnuNarz")->actions())
        tools << a->text();
    EXPECT_EQ(tools, (QStringList{u"Spis Nazwisk"_s, u"Spis Urodzin"_s, u"Spis Osób"_s,
                                  u"Spis Miejscowości"_s}));
}

TEST_F(WindowTest, StartUpChoosesTheFormatAndPathFromTheSettings)
{
    // Each case writes settings.ini lines with CRLF breaks and starts a window. The expected path
    // is relative to dir and is checked both in txtZapis and in settings().OstatLok.
    const struct {
        const char *name;
        QByteArray settings;
        const char *option;
        QString path; // relative to the test folder
        bool openAfter;
    } cases[] = {
        {"no file", {}, "optRTF", u"Pulpit/Raport1.rtf"_s, true},
        {"html", "TypRap=htm\r\n", "optHTM", u"Pulpit/Raport1.html"_s, true},
        {"web site", "TypRap=www\r\n", "optWWW", u"Pulpit/Raport1"_s, true},
        {"last path not offered", "PamOstatLok=0\r\nTypRap=txt\r\nOstatLok=/inny/ksiega.rtf\r\n",
         "optTXT", u"program/Raport1.txt"_s, true},
        {"last path kept", "TypRap=txt\r\nOstatLok=" + dir.filePath(u"ksiega.txt"_s).toUtf8() + "\r\n",
         "optTXT", u"ksiega.txt"_s, true},
        {"empty path", "OstatLok=\r\nTypRap=htm\r\n", "optRTF", u"program/Raport1.rtf"_s, true},
        {"unknown format", "TypRap=pdf\r\nOtworzGotowy=0\r\n", "optRTF", u"Pulpit/Raport1.rtf"_s,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first, so a case without settings really starts with no file instead of one left
        // over from the previous case.
        QFile::remove(dir.filePath(u"program/settings.ini"_s));
        if (!c.settings.isEmpty())
            writeSettings(c.settings);
        Mainfrm &w = start();
        EXPECT_TRUE(child<QRadioButton>(c.option)->isChecked());
        EXPECT_EQ(child<QLineEdit>("txtZapis")->text(), dir.filePath(c.path));
        EXPECT_EQ(w.settings().OstatLok, dir.filePath(c.path));
        EXPECT_EQ(child<QCheckBox>("chkOtworzGotowy")->isChecked(), c.openAfter);
    }
}

TEST_F(WindowTest, TheFormatOptionsFitThePathAndTheLineBreak)
{
    Mainfrm &w = start();
    auto *path = child<QLineEdit>("txtZapis");
    // Starting from an .rtf path shows how each option click swaps the extension.
    path->setText(dir.filePath(u"a.rtf"_s));

    // Each option rewrites the extension in txtZapis, stores TypRap and sets NowaLinia to the
    // format's line break: <BR> for HTML, CRLF for text and \line for RTF.
    QTest::mouseClick(child<QRadioButton>("optHTM"), Qt::LeftButton);
    EXPECT_EQ(path->text(), dir.filePath(u"a.html"_s));
    EXPECT_EQ(w.settings().TypRap, u"htm"_s);
    EXPECT_EQ(w.NowaLinia(), u"<BR>"_s);
    QTest::mouseClick(child<QRadioButton>("optTXT"), Qt::LeftButton);
    EXPECT_EQ(path->text(), dir.filePath(u"a.txt"_s));
    EXPECT_EQ(w.NowaLinia(), u"\r\n"_s);
    // The web site is a folder: the path loses its extension.
    QTest::mouseClick(child<QRadioButton>("optWWW"), Qt::LeftButton);
    EXPECT_EQ(path->text(), dir.filePath(u"a"_s));
    EXPECT_EQ(w.settings().TypRap, u"www"_s);
    QTest::mouseClick(child<QRadioButton>("optRTF"), Qt::LeftButton);
    // Coming back from the web-site form, the extension is added again, and OstatLok follows the
    // box at once.
    EXPECT_EQ(path->text(), dir.filePath(u"a.rtf"_s));
    EXPECT_EQ(w.settings().OstatLok, dir.filePath(u"a.rtf"_s));
    EXPECT_EQ(w.NowaLinia(), u"\\line "_s);

    // A bare name typed into the box is taken from the program's folder once
    // the box is left; an extension in other letter case gets one appended.
    path->setText(u"ksiega"_s);
    // setText does not emit editingFinished, so the test emits it to stand for leaving the box.
    emit path->editingFinished();
    EXPECT_EQ(path->text(), QDir(programFolder).filePath(u"ksiega.rtf"_s));
    path->setText(dir.filePath(u"b.Rtf"_s));
    emit path->editingFinished();
    EXPECT_EQ(path->text(), dir.filePath(u"b.Rtf.rtf"_s));

    // The click flips OtworzGotowy at once, before anything is closed.
    QTest::mouseClick(child<QCheckBox>("chkOtworzGotowy"), Qt::LeftButton);
    EXPECT_FALSE(w.settings().OtworzGotowy);
}

TEST_F(WindowTest, BrowsingFitsThePickedNameAndRemembersIt)
{
    Mainfrm &w = start();
    // HTML is chosen so the picked names are fitted with an HTML extension.
    QTest::mouseClick(child<QRadioButton>("optHTM"), Qt::LeftButton);
    // The dialogs are answered in order: a bare name, then an empty answer that the next browse
    // treats as cancelled, then a full .html name.
    ui.files = {dir.filePath(u"b"_s), QString(), dir.filePath(u"c.html"_s)};

    // The bare name gets .htm and is written to user.ini through UserPathStore. UstalPlikWyjsciowy
    // afterwards turns it into .html.
    QTest::mouseClick(child<QToolButton>("picBrowseFolder"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>("txtZapis")->text(), dir.filePath(u"b.htm"_s));
    EXPECT_EQ(UserPathStore(dir.filePath(u"user.ini"_s)).read({}), dir.filePath(u"b.htm"_s));
    w.UstalPlikWyjsciowy();
    EXPECT_EQ(child<QLineEdit>("txtZapis")->text(), dir.filePath(u"b.html"_s));

    w.browseCommand(); // cancelled: nothing changes
    EXPECT_EQ(child<QLineEdit>("txtZapis")->text(), dir.filePath(u"b.html"_s));
    w.browseCommand();
    EXPECT_EQ(child<QLineEdit>("txtZapis")->text(), dir.filePath(u"c.html"_s));
    // The dialog lists the files of the chosen format.
    EXPECT_EQ(ui.filters.front(), u"Strony internetowe (*.htm;*.html)|*.htm;*.html|"_s);
}

TEST_F(WindowTest, LoadingTheExampleListsItsPersonsAndShowsTheFirst)
{
    Mainfrm &w = start();
    std::vector<bool> enabledWhileLoading;
    // On every status message, records whether the central widget or mnuPlik could be used, so the
    // check below proves the window stays locked throughout the load.
    QObject::connect(&w.statusLine(), &StatusLine::shown, [&] {
        enabledWhileLoading.push_back(w.centralWidget()->isEnabled()
                                      || child<QMenu>("mnuPlik")->menuAction()->isEnabled());
    });
    loadExample();

    EXPECT_EQ(w.sFIle(), exampleFile());
    // The example was picked through one file dialog with the GEDCOM filter.
    EXPECT_EQ(ui.filters, std::vector<QString>{u"Pliki Gedcom (*.ged)|*.ged|"_s});
    ASSERT_EQ(w.personList().rowCount(), 25);
    // Each row must match sortedPersonList in both its text and its person index, so the model
    // keeps the sorted order and personAt maps rows back to persons.
    const std::vector<PersonListEntry> expected = sortedPersonList(w.genealogy().Persons);
    for (int row = 0; row < 25; ++row) {
        EXPECT_EQ(w.personList().data(w.personList().index(row), Qt::DisplayRole).toString(),
                  expected[size_t(row)].text);
        EXPECT_EQ(w.personList().personAt(row), expected[size_t(row)].index);
    }
    EXPECT_EQ(w.personList().entries().front().text, u"Dąbrowska Agnieszka"_s);

    // The first person of the file is selected and shown.
    EXPECT_EQ(w.currentPerson(), 1);
    EXPECT_EQ(child<QListView>("lstKrewni")->currentIndex().row(), w.personList().rowOf(1));
    EXPECT_EQ(text(child<QLabel>("lblID")), u"I1"_s);
    EXPECT_EQ(text(child<QLabel>("lblNazwisko")), u"Kowalski h. Nałęcz"_s);
    EXPECT_FALSE(w.photoBox().image().isNull());

    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(child<QPushButton>("cmdGeneruj")->isEnabled());
    EXPECT_TRUE(menuEnabled("mnuNarz"));
    EXPECT_FALSE(w.Wczytywanie());
    ASSERT_FALSE(statusTexts.empty());
    // The first status message announces the load, and the last names the file that loaded.
    EXPECT_EQ(statusTexts.front(), u"Rozpoczęto wczytywanie pliku GEDCOM"_s);
    EXPECT_EQ(statusTexts.back(), u"Plik 'rodzina.ged' załadowano z powodzeniem"_s);
    ASSERT_FALSE(enabledWhileLoading.empty());
    for (bool enabled : enabledWhileLoading)
        EXPECT_FALSE(enabled);

    // The log, written in CP1250 to the program folder, records the chosen path followed by CRLF.
    const QString log = fromCp1250(readBytes(QDir(programFolder).filePath(u"log.txt"_s)));
    EXPECT_TRUE(log.contains(u"wybrano sciezke "_s + exampleFile() + u"\r\n"_s)) << log.toStdString();
}

TEST_F(WindowTest, ThePanelShowsAPersonWithParentsAndPortrait)
{
    Mainfrm &w = start();
    loadExample();
    // The ASSERT stops the test if selecting person 10 reports failure.
    ASSERT_TRUE(w.selectPerson(10)); // Andrzej Kowalski

    EXPECT_EQ(text(child<QLabel>("lblID")), u"I10"_s);
    EXPECT_EQ(text(child<QLabel>("lblImie")), u"Andrzej"_s);
    EXPECT_EQ(text(child<QLabel>("lblNazwisko")), u"Kowalski"_s);
    EXPECT_EQ(text(child<QLabel>("lblDataUr")), u"1882-11-30"_s);
    EXPECT_EQ(text(child<QLabel>("lblMiejsceur")), u"Wojnicz"_s);
    EXPECT_EQ(text(child<QLabel>("lblMiejsceChr")), u"Wojnicz, kościół św. Wojciecha"_s);
    EXPECT_EQ(text(child<QLabel>("lblDataSm")), u"1951-02-14"_s);
    EXPECT_EQ(text(child<QLabel>("lblMiejscePoch")), u"Tarnów, Stary Cmentarz"_s);
    // Label11 stays enabled for a person with death data.
    EXPECT_TRUE(child<QLabel>("Label11")->isEnabled());

    auto *father = child<LinkLabel>("LblOjciec");
    auto *mother = child<LinkLabel>("LblMatka");
    EXPECT_TRUE(father->isVisibleTo(&w));
    EXPECT_TRUE(child<QLabel>("lblComa")->isVisibleTo(&w));
    EXPECT_TRUE(mother->isVisibleTo(&w));
    EXPECT_EQ(father->text(), u"Józef Kowalski h. Nałęcz"_s);
    EXPECT_EQ(mother->text(), u"Katarzyna Nowak"_s);
    // The father's link carries the person number that the click below moves to.
    EXPECT_EQ(father->tag(), 4);

    const QImage portrait = w.photoBox().image();
    ASSERT_FALSE(portrait.isNull());
    const QRectF drawn = w.photoBox().pictureRect();
    // The portrait is drawn with its proportions kept to within 0.02.
    EXPECT_NEAR(drawn.width() / drawn.height(), double(portrait.width()) / portrait.height(), 0.02);

    // A click on the father's name shows the father.
    w.show();
    QTest::mouseClick(father, Qt::LeftButton);
    EXPECT_EQ(w.currentPerson(), 4);
    EXPECT_EQ(text(child<QLabel>("lblID")), u"I4"_s);

    // Halina: her second surname in the surname line. Anna Sikorska is alive:
    // the death captions greyed, their values empty.
    w.selectPerson(16);
    EXPECT_EQ(text(child<QLabel>("lblNazwisko")), u"Kowalska (Sikorska)"_s);
    w.selectPerson(25);
    EXPECT_FALSE(child<QLabel>("Label11")->isEnabled());
    EXPECT_FALSE(child<QLabel>("Label10")->isEnabled());
    EXPECT_EQ(text(child<QLabel>("lblDataSm")), QString());
    EXPECT_EQ(text(child<QLabel>("lblMiejscePoch")), QString());
    EXPECT_TRUE(w.photoBox().image().isNull());
    EXPECT_FALSE(child<QPushButton>("cmdGeneruj")->isEnabled()); // no family of her own
    // Franciszka: known to be dead, without date or place.
    w.selectPerson(5);
    EXPECT_TRUE(child<QLabel>("Label11")->isEnabled());
    EXPECT_EQ(text(child<QLabel>("lblDataSm")), QString());
    // None of these selections asked about a missing portrait.
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(WindowTest, ParentsAndCommaWhenOnlyOneIsKnown)
{
    Mainfrm &w = start();
    // openGedcom loads SmallFamily directly, without a dialog.
    w.openGedcom(writeFile(dir, u"nowak.ged"_s, SmallFamily));
    auto *father = child<LinkLabel>("LblOjciec");
    auto *comma = child<QLabel>("lblComa");
    auto *mother = child<LinkLabel>("LblMatka");

    // In the three cases below, the comma is shown exactly when the mother link is.
    w.selectPerson(3); // Piotr: his mother only
    EXPECT_FALSE(father->isVisibleTo(&w));
    EXPECT_TRUE(comma->isVisibleTo(&w));
    EXPECT_EQ(mother->text(), u"Anna Nowak"_s);
    // Piotr appears only as a child, so the generate button is off.
    EXPECT_FALSE(child<QPushButton>("cmdGeneruj")->isEnabled());

    w.selectPerson(4); // Ewa: her father only
    EXPECT_EQ(father->text(), u"Jan Nowak"_s);
    EXPECT_FALSE(comma->isVisibleTo(&w));
    EXPECT_FALSE(mother->isVisibleTo(&w));
    // A hidden mother link also has its text cleared.
    EXPECT_EQ(mother->text(), QString());

    w.selectPerson(2); // Anna: no parents
    EXPECT_FALSE(father->isVisibleTo(&w));
    EXPECT_FALSE(comma->isVisibleTo(&w));
    EXPECT_TRUE(child<QPushButton>("cmdGeneruj")->isEnabled()); // a wife in F1
}

TEST_F(WindowTest, AMissingPortraitIsAskedForOnlyOutsideALoad)
{
    Mainfrm &w = start();
    w.openGedcom(writeFile(dir, u"nowak.ged"_s, SmallFamily));
    // Jan, the first person, has a missing portrait: the load asks nothing.
    EXPECT_EQ(w.currentPerson(), 1);
    EXPECT_TRUE(ui.questions.empty());

    // Outside a load, Piotr's missing portrait asks once. The title is in lower case, unlike the
    // "Błąd programu" of error messages.
    w.selectPerson(3);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].title, u"błąd programu"_s);
    EXPECT_EQ(ui.questions[0].text, u"Zdjęcia nie znaleziono.\r\nCzy chcesz odszukać je ręcznie?"_s);
    EXPECT_TRUE(w.photoBox().image().isNull());

    // Found by hand: the path goes into the person's record and the photo shows.
    const QString found = QStringLiteral(POTOMNIK_EXAMPLES_DIR "/portrety/jan_kowalski.jpg");
    // Answering yes and supplying the file makes selecting Jan store the path in
    // Persons[1].Portrait and show the photo.
    ui.answers = {true};
    ui.files = {found};
    w.selectPerson(1);
    EXPECT_EQ(w.genealogy().Persons[1].Portrait, found);
    EXPECT_FALSE(w.photoBox().image().isNull());
    EXPECT_TRUE(ui.filters.back().startsWith(u"Pliki graficzne (*.jpg"_s))
        << ui.filters.back().toStdString();

    // Without photographs in the book no photo and no question.
    w.settings().DodajFotki = false;
    const size_t asked = ui.questions.size();
    w.selectPerson(3);
    w.selectPerson(1);
    EXPECT_EQ(ui.questions.size(), asked);
    EXPECT_TRUE(w.photoBox().image().isNull());

    // No portrait and a web address ask nothing either.
    w.settings().DodajFotki = true;
    // Selecting person 2 first makes each selection of Piotr show him afresh with the new Portrait
    // value.
    for (const QString &portrait : {u"-puste-"_s, u"http://example.org/jan.jpg"_s}) {
        w.genealogy().Persons[3].Portrait = portrait;
        w.selectPerson(2);
        w.selectPerson(3);
    }
    EXPECT_EQ(ui.questions.size(), asked);
}

TEST_F(WindowTest, SwitchingTheControlsOffAndOn)
{
    Mainfrm &w = start();
    loadExample();
    // Person 25 has no family of her own, so generate must stay off even after the controls are
    // turned back on.
    w.selectPerson(25); // no family of her own

    // Turning the controls off disables the list, the output controls, the generate button and
    // every top-level menu.
    w.WlaczKontrolki(false);
    for (const char *name : {"lstKrewni", "txtZapis", "optRTF", "chkOtworzGotowy"})
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    EXPECT_FALSE(child<QPushButton>("cmdGeneruj")->isEnabled());
    for (QAction *a : w.menuBar()->actions())
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

    w.WlaczKontrolki(true);
    for (const char *name : {"lstKrewni", "txtZapis", "optRTF", "chkOtworzGotowy"})
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    for (QAction *a : w.menuBar()->actions())
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // The generate button follows the selected person; the living person's
    // death captions stay greyed.
    EXPECT_FALSE(child<QPushButton>("cmdGeneruj")->isEnabled());
    EXPECT_FALSE(child<QLabel>("Label11")->isEnabled());
    // With person 1 selected, turning the controls off and on leaves generate on, so the button
    // follows the selection.
    w.selectPerson(1);
    w.WlaczKontrolki(false);
    w.WlaczKontrolki(true);
    EXPECT_TRUE(child<QPushButton>("cmdGeneruj")->isEnabled());
}

TEST_F(WindowTest, CancellingTheLoadStillEnablesTheTools)
{
    Mainfrm &w = start();
    // No file answer is queued, so the dialog comes back cancelled. The tools are enabled anyway,
    // and no log is written.
    w.loadCommand(); // the dialog is cancelled
    EXPECT_TRUE(menuEnabled("mnuNarz"));
    EXPECT_EQ(w.personList().rowCount(), 0);
    EXPECT_FALSE(child<QPushButton>("cmdGeneruj")->isEnabled());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(QFile::exists(QDir(programFolder).filePath(u"log.txt"_s)));
}

TEST_F(WindowTest, AFailedLoadIsReportedAndLeavesTheWindowUsable)
{
    Mainfrm &w = start();
    loadExample();
    // After a good load, a second load of a missing file gives one error message that starts with
    // a number.
    ui.files.push_back(dir.filePath(u"nie_ma.ged"_s));
    w.loadCommand();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, u"Błąd programu"_s);
    EXPECT_TRUE(ui.messages[0].text.startsWith(u"Wystąpił błąd krytyczny\r\n53 "_s))
        << ui.messages[0].text.toStdString();
    // A file that is not there replaces nothing: the list shows the tables.
    EXPECT_EQ(w.personList().rowCount(), 25);
    EXPECT_TRUE(w.centralWidget()->isEnabled());
    EXPECT_TRUE(menuEnabled("mnuNarz"));
    EXPECT_EQ(w.statusLine().shownText(), u"Wystąpił błąd wczytywania danych"_s);
    // barShare ends at 1.0 after the failure.
    EXPECT_EQ(w.statusLine().barShare(), 1.0f);
    // The file offered again is the last one that loaded.
    EXPECT_EQ(child<QAction>("mnuOstatni")->data().toString(), exampleFile());
}

TEST_F(WindowTest, TheLastFileIsOfferedAndAFileCanBeDropped)
{
    {
        Mainfrm &w = start();
        EXPECT_FALSE(child<QAction>("mnuOstatni")->isVisible());
        loadExample();
        EXPECT_TRUE(child<QAction>("mnuOstatni")->isVisible());
        w.close();
    }
    Mainfrm &w = start();
    auto *recent = child<QAction>("mnuOstatni");
    EXPECT_TRUE(recent->isVisible());
    // The "&" marks 1 as the menu item's keyboard accelerator.
    EXPECT_EQ(recent->text(), u"&1 rodzina.ged"_s);
    recent->trigger();
    EXPECT_EQ(w.personList().rowCount(), 25);

    const QString small = writeFile(dir, u"nowak.ged"_s, SmallFamily);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(small)});
    // The drag must be accepted on entry. processEvents after the drop lets posted events run
    // before the checks.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    QApplication::processEvents();
    EXPECT_EQ(w.sFIle(), small);
    // The four persons of SmallFamily replace the 25. Jan's missing portrait, shown during the
    // load, asks nothing.
    EXPECT_EQ(w.personList().rowCount(), 4);
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(WindowTest, ClosingWritesTheSettingsWithTheOutputChoice)
{
    Mainfrm &w = start();
    // The choices made here are TXT, a path and open-after unchecked, so all three can be found in
    // the written file.
    QTest::mouseClick(child<QRadioButton>("optTXT"), Qt::LeftButton);
    child<QLineEdit>("txtZapis")->setText(dir.filePath(u"ksiega.txt"_s));
    QTest::mouseClick(child<QCheckBox>("chkOtworzGotowy"), Qt::LeftButton);
    EXPECT_TRUE(w.close());

    const QString file = fromCp1250(readBytes(QDir(programFolder).filePath(u"settings.ini"_s)));
    // The file is read as CP1250 and split on CRLF, expecting 21 non-empty lines.
    const QStringList lines = file.split(u"\r\n"_s, Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 21);
    EXPECT_TRUE(lines.contains(u"TypRap=txt"_s));
    EXPECT_TRUE(lines.contains(u"OtworzGotowy=0"_s));
    EXPECT_TRUE(lines.contains(u"OstatLok="_s + dir.filePath(u"ksiega.txt"_s)));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WindowTest, TheListsAreWrittenAndOpened)
{
    Mainfrm &w = start();
    loadExample();
    // The extensionless nazwiska gets .txt, the empty answer cancels the Osoby list, and
    // miejsca.txt is used as given.
    ui.files = {dir.filePath(u"nazwiska"_s), QString(), dir.filePath(u"miejsca.txt"_s)};
    w.listCommand(ListKind::Nazwiska);
    w.listCommand(ListKind::Osoby); // cancelled
    // Triggering the menu action writes the place list, just as listCommand does for surnames.
    child<QAction>("mnuNarzSMiejsc")->trigger();

    // Only the two written lists are opened, in order.
    EXPECT_EQ(opened, (QStringList{dir.filePath(u"nazwiska.txt"_s), dir.filePath(u"miejsca.txt"_s)}));
    EXPECT_TRUE(fromCp1250(readBytes(dir.filePath(u"nazwiska.txt"_s)))
                    .startsWith(u"Dąbrowska, Grabowska, Kowalska, Kowalski, "_s));
    const QString places = fromCp1250(readBytes(dir.filePath(u"miejsca.txt"_s)));
    EXPECT_TRUE(places.contains(u"\r\nWojnicz\r\n"_s));
    // Filter 0 is the example's GEDCOM dialog; the three list dialogs, the cancelled one included,
    // each used the text filter.
    EXPECT_EQ(std::vector<QString>(ui.filters.begin() + 1, ui.filters.end()),
              std::vector<QString>(3, u"Pliki Tekstowe (*.txt)|*.txt|"_s));
    EXPECT_TRUE(w.centralWidget()->isEnabled());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WindowTest, APhotographOfTheBookIsShownInThePhotoBox)
{
    Mainfrm &w = start();
    w.show();
    w.showPhoto(QStringLiteral(POTOMNIK_EXAMPLES_DIR "/portrety/tadeusz_kowalski.jpg"));
    const QImage &image = w.photoBox().image();
    ASSERT_FALSE(image.isNull());
    // As large as the box allows, its proportions kept, centred.
    const QRectF drawn = w.photoBox().pictureRect();
    const QRect box = w.photoBox().rect();
    EXPECT_NEAR(drawn.width() / drawn.height(), double(image.width()) / image.height(), 0.01);
    // The picture fills the box, less 2 pixels, in at least one dimension.
    EXPECT_TRUE(qAbs(drawn.width() - (box.width() - 2)) < 1.0
                || qAbs(drawn.height() - (box.height() - 2)) < 1.0);
    EXPECT_NEAR(drawn.center().x(), QRectF(box).center().x(), 1.0);
    EXPECT_NEAR(drawn.center().y(), QRectF(box).center().y(), 1.0);

    // A file that is not a picture leaves the box empty.
    w.showPhoto(exampleFile());
    EXPECT_TRUE(w.photoBox().image().isNull());
}

} // namespace
} // namespace potomnik::test
