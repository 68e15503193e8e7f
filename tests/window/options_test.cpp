// The options dialog: its controls from the settings, the number boxes, the
// photo frame, and saving to settings.ini.

#include "windowtest.h"

#include "app/codepage.h"
#include "window/optionsdialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QFocusEvent>
#include <QTest>

using namespace Qt::StringLiterals;

namespace potomnik::test {
namespace {

class OptionsTest : public WindowTest {
protected:
    std::unique_ptr<UserPathStore> store;
    std::unique_ptr<frmUst> dialog;

    frmUst &open()
    {
        if (!window)
            start();
        store = std::make_unique<UserPathStore>(dir.filePath(u"user.ini"_s));
        dialog = std::make_unique<frmUst>(window->settings(), ProgramFolder(programFolder),
                                          *store, *window);
        dialog->show();
        return *dialog;
    }

    template <class T>
    T *control(const char *name)
    {
        T *w = dialog->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QString settingsFile() const
    {
        return fromCp1250(readBytes(QDir(programFolder).filePath(u"settings.ini"_s)));
    }
};

TEST_F(OptionsTest, ControlsShowTheSettings)
{
    writeSettings("DodajFotki=0\r\nFotoWys=1234\r\nFotoPoLewej=1\r\nPowtorz=1\r\nStatystyki=0\r\n");
    start();
    frmUst &d = open();
    EXPECT_EQ(d.windowTitle(), u"Ustawienia"_s);
    EXPECT_FALSE(control<QGroupBox>("frmFoto")->isChecked());
    // The photo controls are greyed while no photographs are added.
    for (const char *name : {"txtFotoWys", "txtFotoSzer", "optFotoL", "chkRamka", "chkFotki"})
        EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(control<DigitBox>("txtFotoWys")->text(), u"1234"_s); // shown in full
    EXPECT_EQ(control<DigitBox>("txtFotoSzer")->text(), u"50"_s);
    EXPECT_TRUE(control<QRadioButton>("optFotoL")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkPowtorz")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkStats")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkZrodla")->isChecked());

    control<QGroupBox>("frmFoto")->setChecked(true);
    for (const char *name : {"txtFotoWys", "txtFotoSzer", "optFotoL", "chkRamka", "chkFotki"})
        EXPECT_TRUE(control<QWidget>(name)->isEnabled()) << name;
}

TEST_F(OptionsTest, NumberBoxesTakeOnlyDigits)
{
    open();
    DigitBox *height = control<DigitBox>("txtFotoWys");
    DigitBox *width = control<DigitBox>("txtFotoSzer");
    height->setFocus();
    height->setCursorPosition(1);
    QTest::keyClicks(height, u"x"_s);
    EXPECT_EQ(height->text(), u"65"_s);
    EXPECT_EQ(height->cursorPosition(), 1);
    EXPECT_EQ(height->beeps(), 1);

    QTest::keyClicks(height, u"7"_s); // 675
    QTest::keyClicks(height, u"9"_s); // a fourth digit cannot be typed
    EXPECT_EQ(height->text(), u"675"_s);

    // Pasting a text with a letter puts back what was there.
    height->selectAll();
    height->insert(u"7a5"_s);
    emit height->textEdited(height->text());
    EXPECT_EQ(height->text(), u"675"_s);

    // Left empty or 0, a box becomes 1.
    for (const QString &typed : {QString(), u"000"_s}) {
        height->setFocus();
        height->selectAll();
        QTest::keyClick(height, Qt::Key_Delete);
        QTest::keyClicks(height, typed);
        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(height, &leaving);
        EXPECT_EQ(height->text(), u"1"_s) << typed.toStdString();
    }
}

TEST_F(OptionsTest, SaveWritesEveryControlAndTheAuthor)
{
    start();
    window->settings().TypRap = u"txt"_s; // the main window's choice goes with them
    frmUst &d = open();
    control<QCheckBox>("chkStats")->setChecked(false);
    control<QCheckBox>("chkliving")->setChecked(true);
    control<QRadioButton>("optFotoL")->setChecked(true);
    DigitBox *width = control<DigitBox>("txtFotoSzer");
    width->selectAll();
    QTest::keyClicks(width, u"120"_s);
    control<QLineEdit>("txtAutor")->setText(u"Józef Nowak"_s);
    EXPECT_FALSE(control<QCheckBox>("chkTxtUtf8")->isChecked());
    control<QCheckBox>("chkTxtUtf8")->setChecked(true);
    QTest::mouseClick(control<QPushButton>("cmdSave"), Qt::LeftButton);

    EXPECT_EQ(d.result(), QDialog::Accepted);
    const AppSettings &s = window->settings();
    EXPECT_FALSE(s.Statystyki);
    EXPECT_TRUE(s.UkryjZyjacych);
    EXPECT_TRUE(s.FotoPoLewej);
    EXPECT_EQ(s.FotoSzer, 120);
    const QStringList lines = settingsFile().split(u"\r\n"_s, Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 21);
    for (const QString &line : {u"Statystyki=0"_s, u"UkryjZyjacych=1"_s, u"FotoPoLewej=1"_s,
                                u"FotoSzer=120"_s, u"TypRap=txt"_s})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    EXPECT_EQ(store->readAuthor(), u"Józef Nowak"_s);
    EXPECT_TRUE(store->readOptions().TxtUtf8);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(OptionsTest, CancelLeavesSettingsAndFileAlone)
{
    writeSettings("FotoSzer=80\r\n");
    start();
    const AppSettings before = window->settings();
    open();
    control<QCheckBox>("chkStats")->setChecked(false);
    control<QLineEdit>("txtAutor")->setText(u"Ktoś"_s);
    control<QCheckBox>("chkTxtUtf8")->setChecked(true);
    QTest::mouseClick(control<QPushButton>("cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(window->settings(), before);
    EXPECT_EQ(settingsFile(), u"FotoSzer=80\r\n"_s);
    EXPECT_EQ(store->readAuthor(), QString());
    EXPECT_FALSE(store->readOptions().TxtUtf8);
}

TEST_F(OptionsTest, ASettingsFileThatCannotBeWrittenIsReported)
{
    start();
    // A folder in the place of settings.ini.
    ASSERT_TRUE(QDir(programFolder).mkdir(u"settings.ini"_s));
    open();
    control<QCheckBox>("chkStats")->setChecked(false);
    QTest::mouseClick(control<QPushButton>("cmdSave"), Qt::LeftButton);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages[0].title, u"błąd programu"_s);
    EXPECT_FALSE(ui.messages[0].text.isEmpty());
    EXPECT_FALSE(window->settings().Statystyki); // kept in memory
}

} // namespace
} // namespace potomnik::test
