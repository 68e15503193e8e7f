// The book command in the window: the three formats with the progress on the
// status line, the questions of the run answered by a test user interface,
// and the window usable again afterwards.

#include "windowtest.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace potomnik::test {
namespace {

class BookCommandTest : public WindowTest {
protected:
    std::vector<bool> enabledDuringRun;
    std::vector<float> fractions;

    void SetUp() override
    {
        WindowTest::SetUp();
        start();
        loadExample();
        window->selectPerson(1); // Jan Kowalski: the whole tree
        statusTexts.clear();
        QObject::connect(&window->statusLine(), &StatusLine::shown,
                         [this](float fraction, const QString &) {
                             fractions.push_back(fraction);
                             enabledDuringRun.push_back(window->centralWidget()->isEnabled());
                         });
    }

    void choose(const char *option, const QString &path)
    {
        QTest::mouseClick(child<QRadioButton>(option), Qt::LeftButton);
        child<QLineEdit>("txtZapis")->setText(path);
        window->UstalPlikWyjsciowy();
    }

    void generate() { QTest::mouseClick(child<QPushButton>("cmdGeneruj"), Qt::LeftButton); }
};

TEST_F(BookCommandTest, EachFormatIsWrittenWithProgressAndOpened)
{
    const struct {
        const char *option;
        const char16_t *name;
        const char16_t *written;
    } cases[] = {
        {"optRTF", u"ksiega", u"ksiega.rtf"},
        {"optHTM", u"strona.rtf", u"strona.html"},
        {"optTXT", u"tekst.html", u"tekst.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        opened.clear();
        statusTexts.clear();
        fractions.clear();
        enabledDuringRun.clear();
        choose(c.option, dir.filePath(QString::fromUtf16(c.name)));
        generate();

        const QString written = dir.filePath(QString::fromUtf16(c.written));
        EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages[0].text.toStdString());
        EXPECT_GT(QFileInfo(written).size(), 0);
        EXPECT_EQ(opened, QStringList{written});
        EXPECT_EQ(child<QLineEdit>("txtZapis")->text(), written);
        ASSERT_FALSE(statusTexts.empty());
        EXPECT_EQ(statusTexts.back(), u"Wygenerowano księgę rodzinną!"_s);
        EXPECT_TRUE(std::any_of(statusTexts.begin(), statusTexts.end(), [](const QString &t) {
            return t.startsWith(u"Postęp w generowaniu księgi: "_s);
        }));
        // The bar moves forward while the run goes on, with the window off.
        EXPECT_TRUE(std::any_of(fractions.begin(), fractions.end(),
                                [](float f) { return f > 0.0f && f < 1.0f; }));
        EXPECT_TRUE(std::count(enabledDuringRun.begin(), enabledDuringRun.end(), false) > 0);
        EXPECT_TRUE(window->centralWidget()->isEnabled());
        EXPECT_TRUE(child<QPushButton>("cmdGeneruj")->isEnabled());
        EXPECT_FALSE(window->busy());
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(u"strona_pliki"_s)).isDir());
}

TEST_F(BookCommandTest, TheTextBookInUtf8IsOfferedBesideTheTextFormat)
{
    auto *utf8 = child<QCheckBox>("chkTxtUtf8");
    choose("optRTF", dir.filePath(u"ksiega"_s));
    EXPECT_FALSE(utf8->isEnabled());
    EXPECT_FALSE(utf8->isChecked());
    choose("optTXT", dir.filePath(u"ksiega"_s));
    ASSERT_TRUE(utf8->isEnabled());
    QTest::mouseClick(utf8, Qt::LeftButton);
    // Kept for the user at once, as the author's name is.
    EXPECT_TRUE(UserPathStore(dir.filePath(u"user.ini"_s)).readOptions().TxtUtf8);
    generate();
    EXPECT_TRUE(readBytes(dir.filePath(u"ksiega.txt"_s)).startsWith("\xEF\xBB\xBF\nKsi\xC4\x99ga"));

    QTest::mouseClick(utf8, Qt::LeftButton);
    EXPECT_FALSE(UserPathStore(dir.filePath(u"user.ini"_s)).readOptions().TxtUtf8);
    ui.answers.push_back(true); // replace the book
    generate();
    EXPECT_TRUE(readBytes(dir.filePath(u"ksiega.txt"_s)).startsWith("\r\nKsi\xEAga"));
}

TEST_F(BookCommandTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    const QString path = writeFile(dir, u"ksiega.rtf"_s, "stara");
    choose("optRTF", path);
    ui.answers = {false};
    generate();
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].title, u"Plik istnieje"_s);
    EXPECT_EQ(readBytes(path), QByteArray("stara"));
    EXPECT_EQ(window->statusLine().shownText(), u"Anulowano generowanie księgi!"_s);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(window->centralWidget()->isEnabled());

    ui.answers = {true};
    window->settings().OtworzGotowy = false;
    generate();
    EXPECT_NE(readBytes(path), QByteArray("stara"));
    EXPECT_TRUE(opened.isEmpty()); // not wanted opened
    EXPECT_EQ(window->statusLine().shownText(), u"Wygenerowano księgę rodzinną!"_s);
}

TEST_F(BookCommandTest, AMissingFolderIsAskedAbout)
{
    const QString path = dir.filePath(u"nie_ma/ksiega.rtf"_s);
    choose("optRTF", path);
    const QString before = window->statusLine().shownText();
    ui.answers = {false};
    generate();
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].title, u"Błędny adres"_s);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(window->statusLine().shownText(), before);
    EXPECT_TRUE(child<QPushButton>("cmdGeneruj")->isEnabled());

    // Said yes, the save dialog gives another file, written without the
    // question of an existing file.
    const QString picked = writeFile(dir, u"inna.rtf"_s, "stara");
    ui.answers = {true};
    ui.files = {picked};
    generate();
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_NE(readBytes(picked), QByteArray("stara"));
    EXPECT_EQ(child<QLineEdit>("txtZapis")->text(), picked);
    EXPECT_EQ(opened, QStringList{picked});
}

} // namespace
} // namespace potomnik::test

namespace potomnik::test {
namespace {

TEST_F(WindowTest, WhatTheRunWentPastIsToldAfterTheBook)
{
    // Jan is recorded as his own grandson.
    const QString file = writeFile(dir, u"petla.ged"_s, R"(0 HEAD
1 CHAR UTF-8
0 @I1@ INDI
1 NAME Jan /Nowak/
1 SEX M
0 @I2@ INDI
1 NAME Piotr /Nowak/
1 SEX M
0 @F1@ FAM
1 HUSB @I1@
1 CHIL @I2@
0 @F2@ FAM
1 HUSB @I2@
1 CHIL @I1@
0 TRLR
)");
    Mainfrm &w = start();
    w.openGedcom(file);
    ASSERT_EQ(w.currentPerson(), 1);
    child<QLineEdit>("txtZapis")->setText(dir.filePath(u"petla.rtf"_s));
    w.generateCommand();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"petla.rtf"_s)));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, u"Księga rodzinna"_s);
    EXPECT_TRUE(ui.messages[0].text.startsWith(u"Księga została zapisana, ale:\r\n"_s));
    EXPECT_TRUE(ui.messages[0].text.contains(u"własny potomek"_s)) << ui.messages[0].text.toStdString();
}

} // namespace
} // namespace potomnik::test
