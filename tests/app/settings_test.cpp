/*
 * Tests reading and saving settings.ini through WczytajUstawienia and ZapiszUstawienia in a
 * temporary program folder, the per-user UserPathStore and setUserOptionByKey; failing saves are
 * seen through MessageLog, which records each message. The read cases show that one unreadable
 * value makes the whole file fall back to the defaults, while unknown keys and lines without "="
 * are skipped. Saving writes a fixed set of lines and reports each failed step as an error
 * message.
 */
#include "app/settings.h"

#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// A desktop path with a non-ASCII letter, so the default OstatLok built from it checks the
// encoding when saved.
const QString Desktop = u"/home/józef/Pulpit"_s;

AppSettings defaults()
{
    AppSettings s;
    UstawieniaDomyslne(s, Desktop);
    return s;
}

// Keeps the kind and title of each message as well as its text.
class MessageLog : public RecordingUserInterface {
public:
    struct Message {
        MessageKind kind;
        QString title;
        QString text;
    };
    std::vector<Message> shown;

    // Records instead of showing, so a test can count the messages and check each kind and title.
    void showMessage(MessageKind kind, const QString &title, const QString &text) override
    {
        shown.push_back({kind, title, text});
    }
};

class SettingsFileTest : public testing::Test {
protected:
    // A temporary folder that could not be made stops the test; the ProgramFolder below points at
    // it.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    void writeSettingsFile(const QByteArray &bytes) { writeFile(dir, u"settings.ini"_s, bytes); }
    QByteArray settingsFile() const { return readBytes(dir.filePath(u"settings.ini"_s)); }

    AppSettings read() const
    {
        AppSettings s;
        // A value neither the defaults nor any test file holds, so a read that left a field alone
        // would show up.
        s.FotoSzer = 12345; // whatever was there before is replaced
        WczytajUstawienia(s, folder, Desktop);
        return s;
    }

    QTemporaryDir dir;
    ProgramFolder folder{dir.path()};
    MessageLog ui;
};

TEST_F(SettingsFileTest, DefaultsPutOutputOnTheDesktop)
{
    const AppSettings s = defaults();
    EXPECT_EQ(s.OstatLok, QDir::toNativeSeparators(u"/home/józef/Pulpit/Raport1.rtf"_s));
    EXPECT_EQ(s.TypRap, u"rtf"_s);
    EXPECT_EQ(s.FotoSzer, 50);
    EXPECT_EQ(s.FotoWys, 65);
}

TEST_F(SettingsFileTest, MissingFileGivesDefaultsAndSaveWritesAllLines)
{
    const AppSettings s = read();
    // A missing file gives exactly the defaults.
    EXPECT_EQ(s, defaults());

    ZapiszUstawienia(s, folder, ui);
    // No message means every step of the save succeeded.
    EXPECT_TRUE(ui.shown.empty());
    QByteArray desktopReport = "/home/j\xF3zef/Pulpit/Raport1.rtf"; // ó in Windows-1250
    // Where the separator is a backslash the expected path uses it, as QDir::toNativeSeparators
    // does in the defaults.
    if (QDir::separator() != u'/')
        desktopReport.replace('/', char(QDir::separator().toLatin1()));
    // Fixed key order, CR LF after every line, flags as 0 or 1, and no section header.
    const QByteArray expected = "DodajFotki=1\r\n"
                                "PokazujFotki=1\r\n"
                                "FotoPoLewej=0\r\n"
                                "Notatki=1\r\n"
                                "FotoSzer=50\r\n"
                                "FotoWys=65\r\n"
                                "Fotopuste=0\r\n"
                                "FotoRamka=1\r\n"
                                "RoznaStopka=1\r\n"
                                "MiejsceNaWstep=0\r\n"
                                "MiejsceNaSkorowidz=1\r\n"
                                "PamOstatLok=1\r\n"
                                "OstatLok="
                                + desktopReport
                                + "\r\n"
                                  "Statystyki=1\r\n"
                                  "UkryjZyjacych=0\r\n"
                                  "OtworzGotowy=1\r\n"
                                  "TypRap=rtf\r\n"
                                  "WastawZrodla=1\r\n"
                                  "Zawod=1\r\n"
                                  "Powtorz=0\r\n"
                                  "OdwrMalz=0\r\n";
    EXPECT_EQ(settingsFile(), expected);
}

TEST_F(SettingsFileTest, SavedValuesReadBack)
{
    AppSettings s = defaults();
    s.DodajFotki = false;
    s.PokazujFotki = false;
    s.FotoPoLewej = true;
    s.Fotopuste = true;
    // Values the dialog would not allow, such as -7, are still saved and read back unchanged.
    s.FotoSzer = -7;
    s.FotoWys = 999;
    s.FotoRamka = false;
    s.Notatki = false;
    s.RoznaStopka = false;
    s.MiejsceNaWstep = true;
    s.Statystyki = false;
    s.UkryjZyjacych = true;
    s.MiejsceNaSkorowidz = false;
    s.PamOstatLok = false;
    s.OstatLok = u"C:\\Księgi rodzinne\\Żółć.htm"_s;
    s.OtworzGotowy = false;
    s.TypRap = u"htm"_s;
    s.WastawZrodla = false;
    s.Zawod = false;
    s.Powtorz = true;
    s.OdwrMalz = true;

    ZapiszUstawienia(s, folder, ui);
    EXPECT_TRUE(ui.shown.empty());
    // The path is stored as single-byte text, not UTF-8, and reading gives back the same string.
    EXPECT_TRUE(settingsFile().contains("OstatLok=C:\\Ksi\xEAgi rodzinne\\\xAF\xF3\xB3\xE6.htm\r\n"));
    EXPECT_EQ(read(), s);
}

TEST_F(SettingsFileTest, UnknownKeysAreGoneAfterTheNextSave)
{
    // An unknown key does not stop the known ones being read.
    writeSettingsFile("Nieznany=1\r\nFotoSzer=80\r\n");
    const AppSettings s = read();
    ZapiszUstawienia(s, folder, ui);
    const QByteArray file = settingsFile();
    EXPECT_FALSE(file.contains("Nieznany"));
    EXPECT_TRUE(file.contains("\r\nFotoSzer=80\r\n"));
    // 21 lines, one per setting, as in the full file above.
    EXPECT_EQ(file.count("\r\n"), 21);
}

struct ReadCase {
    const char *what;
    QByteArray file;
    std::function<void(AppSettings &)> change; // what differs from the defaults
};

// Lets gtest name each case by its description in failure output.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.what;
}

class ReadSettingsTest : public SettingsFileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReadSettingsTest, Reads)
{
    const ReadCase &c = GetParam();
    writeSettingsFile(c.file);
    AppSettings expected = defaults();
    // A null change means the file must give exactly the defaults.
    if (c.change)
        c.change(expected);
    const AppSettings s = read();
    EXPECT_EQ(s, expected);
    // Compared one by one as well, so a failure shows which value differs; texts as std::string so
    // gtest prints them readably.
    EXPECT_EQ(s.FotoSzer, expected.FotoSzer);
    EXPECT_EQ(s.FotoWys, expected.FotoWys);
    EXPECT_EQ(s.OstatLok.toStdString(), expected.OstatLok.toStdString());
    EXPECT_EQ(s.TypRap.toStdString(), expected.TypRap.toStdString());
}

// Cases with a null change that still hold valid lines, such as "word for a flag", show that one
// unreadable value discards the whole file; keys match exactly, texts keep their spaces while
// numbers and flags are trimmed, and 80.5 rounds to even 80 while 81.5 gives 82.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSettingsTest,
    testing::Values(
        ReadCase{"empty file", "", nullptr},
        ReadCase{"one number", "FotoSzer=80\r\n", [](AppSettings &s) { s.FotoSzer = 80; }},
        ReadCase{"no line end at the end", "FotoSzer=80", [](AppSettings &s) { s.FotoSzer = 80; }},
        ReadCase{"LF line ends", "FotoSzer=80\nFotoWys=90\n",
                 [](AppSettings &s) { s.FotoSzer = 80, s.FotoWys = 90; }},
        ReadCase{"the later line wins", "FotoSzer=80\r\nFotoSzer=90\r\n",
                 [](AppSettings &s) { s.FotoSzer = 90; }},
        ReadCase{"empty flag after other lines",
                 "FotoSzer=80\r\nDodajFotki=0\r\nStatystyki=\r\nZawod=0\r\n", nullptr},
        ReadCase{"empty flag first", "Statystyki=\r\nFotoSzer=80\r\n", nullptr},
        ReadCase{"empty number", "Powtorz=1\r\nFotoWys=\r\n", nullptr},
        ReadCase{"word for a flag", "FotoPoLewej=1\r\nDodajFotki=tak\r\n", nullptr},
        ReadCase{"word for a number", "FotoPoLewej=1\r\nFotoSzer=duzo\r\n", nullptr},
        ReadCase{"number too large", "FotoPoLewej=1\r\nFotoSzer=3000000000\r\n", nullptr},
        ReadCase{"flags as numbers",
                 "DodajFotki=0\r\nFotoPoLewej=-1\r\nFotopuste=2\r\nNotatki=0\r\nPowtorz= 1 \r\n",
                 [](AppSettings &s) {
                     // Any non-zero number is true: -1 and 2 both set their flag, and " 1 " is
                     // trimmed first.
                     s.DodajFotki = false, s.FotoPoLewej = true, s.Fotopuste = true;
                     s.Notatki = false, s.Powtorz = true;
                 }},
        ReadCase{"flags as words", "DodajFotki=False\r\nFotoPoLewej=TRUE\r\nFotopuste=tRuE\r\n",
                 [](AppSettings &s) {
                     // The words true and false count in any mix of case.
                     s.DodajFotki = false, s.FotoPoLewej = true, s.Fotopuste = true;
                 }},
        ReadCase{"numbers rounded, halves to even",
                 "FotoSzer=80.5\r\nFotoWys=81.5\r\n",
                 [](AppSettings &s) { s.FotoSzer = 80, s.FotoWys = 82; }},
        ReadCase{"negative number and spaces", "FotoSzer=-3\r\nFotoWys= 70 \r\n",
                 [](AppSettings &s) { s.FotoSzer = -3, s.FotoWys = 70; }},
        ReadCase{"path cut at a second =", "OstatLok=C:\\a=b\\c.rtf\r\n",
                 [](AppSettings &s) { s.OstatLok = u"C:\\a"_s; }},
        ReadCase{"texts may be empty", "OstatLok=\r\nTypRap=\r\n",
                 [](AppSettings &s) { s.OstatLok.clear(), s.TypRap.clear(); }},
        ReadCase{"texts are kept as they are", "TypRap=HTML \r\n",
                 [](AppSettings &s) { s.TypRap = u"HTML "_s; }},
        ReadCase{"path in Windows-1250", "OstatLok=C:\\Ksi\xEAgi\\\x9F\xF3\xB3w.rtf\r\n",
                 [](AppSettings &s) { s.OstatLok = u"C:\\Księgi\\źółw.rtf"_s; }},
        ReadCase{"keys in other case or with spaces are ignored",
                 "dodajfotki=0\r\nDodajFotki =0\r\n DodajFotki=0\r\nDODAJFOTKI=x\r\n", nullptr},
        ReadCase{"lines without = and unknown keys are ignored",
                 "[Ustawienia]\r\n\r\n# uwaga\r\nNieznany=abc\r\n=5\r\nFotoWys=70\r\n",
                 [](AppSettings &s) { s.FotoWys = 70; }}));

TEST_F(SettingsFileTest, UnreadableFileGivesDefaults)
{
    // A folder in place of the file: it opens but cannot be read.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"settings.ini"_s));
    // A settings file that cannot be read gives the defaults, with no message.
    EXPECT_EQ(read(), defaults());
}

TEST_F(SettingsFileTest, FolderThatCannotBeWrittenReportsEachStep)
{
    // A folder below a regular file cannot be created, not even by root.
    const QString blocker = writeFile(dir, u"plik"_s, "x");
    // The folder path lies inside a regular file, so creating it fails.
    const ProgramFolder unwritable(QDir(blocker).filePath(u"folder"_s));

    ZapiszUstawienia(defaults(), unwritable, ui);
    ASSERT_EQ(ui.shown.size(), 3u); // opening, writing, closing
    for (const auto &m : ui.shown) {
        // Each failure is an error with the same title.
        EXPECT_EQ(m.kind, UserInterface::MessageKind::Error);
        EXPECT_EQ(m.title, u"błąd programu"_s);
        EXPECT_FALSE(m.text.isEmpty());
    }
    EXPECT_NE(ui.shown[0].text, ui.shown[1].text); // the opening failed for its own reason
    EXPECT_EQ(ui.shown[1].text, ui.shown[2].text); // the others found no open file
}

TEST_F(SettingsFileTest, FullDiskReportsTheWriting)
{
    if (!QFile::exists(u"/dev/full"_s))
        GTEST_SKIP() << "no /dev/full";
    // Linking settings.ini to /dev/full makes every write fail with the disk full.
    ASSERT_TRUE(QFile::link(u"/dev/full"_s, dir.filePath(u"settings.ini"_s)));

    ZapiszUstawienia(defaults(), folder, ui);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].title, u"błąd programu"_s);
    EXPECT_FALSE(ui.shown[0].text.isEmpty());
    EXPECT_LE(ui.shown.size(), 2u); // writing, and closing if it tries to write again
}

TEST_F(SettingsFileTest, SaveReplacesTheFileWholeAndFollowsALink)
{
    // settings.ini kept elsewhere and linked into the program folder: the
    // settings reach the file there, and the link stays a link.
    QTemporaryDir elsewhere;
    const QString target = writeFile(elsewhere, u"ustawienia.ini"_s, "FotoSzer=80\r\n");
    // Saving must write through the link instead of replacing it with a new file.
    ASSERT_TRUE(QFile::link(target, dir.filePath(u"settings.ini"_s)));

    AppSettings s = defaults();
    s.FotoWys = 123;
    ZapiszUstawienia(s, folder, ui);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(QFileInfo(dir.filePath(u"settings.ini"_s)).isSymLink());
    EXPECT_TRUE(readBytes(target).contains("FotoWys=123\r\n"));
    // No temporary file is left behind in either folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList{u"settings.ini"_s});
    // The target folder still holds only its one file.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{u"ustawienia.ini"_s});
}

TEST(UserPathStoreTest, KeepsThePathInItsSection)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(u"user.ini"_s);
    // The store keeps its values in an INI file read through QSettings at this path.
    const UserPathStore store(ini);

    // Nothing is stored yet, so read returns the default it is given.
    EXPECT_EQ(store.read(u"/home/józef/Pulpit"_s), u"/home/józef/Pulpit"_s);

    store.write(u"C:\\Księgi\\Nowak.rtf"_s);
    EXPECT_EQ(store.read(u"/inny"_s), u"C:\\Księgi\\Nowak.rtf"_s);
    // A fresh store on the same file sees the value, so write reached the disk.
    EXPECT_EQ(UserPathStore(ini).read({}), u"C:\\Księgi\\Nowak.rtf"_s);
    // The path lies under key UserPath in section User.
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(u"User/UserPath"_s).toString(),
              u"C:\\Księgi\\Nowak.rtf"_s);

    // A second write replaces the first.
    store.write(u"/tmp/drugi.txt"_s);
    EXPECT_EQ(store.read({}), u"/tmp/drugi.txt"_s);
}

TEST(UserPathStoreTest, KeepsTheOptionsBesideTheAuthor)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"user.ini"_s);
    const UserPathStore store(ini);
    // A file with nothing in it gives the default options, with TxtUtf8 off.
    EXPECT_EQ(store.readOptions(), UserOptions());
    EXPECT_FALSE(UserOptions().TxtUtf8);

    store.writeAuthor(u"Józef Nowak"_s);
    // Author and options share the file without disturbing each other.
    store.writeOptions({.TxtUtf8 = true});
    EXPECT_TRUE(UserPathStore(ini).readOptions().TxtUtf8);
    // True is stored as the text 1.
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(u"User/TxtUtf8"_s).toString(), u"1"_s);
    EXPECT_EQ(store.readAuthor(), u"Józef Nowak"_s);

    // A value that cannot be read is the default.
    QSettings(ini, QSettings::IniFormat).setValue(u"User/TxtUtf8"_s, u"może"_s);
    EXPECT_FALSE(store.readOptions().TxtUtf8);
}

TEST(UserOptionsTest, SetByKeyAsTheSettingsAre)
{
    const struct {
        const char16_t *key;
        const char16_t *value;
        bool accepted;
        bool TxtUtf8;
    } cases[] = {
        {u"TxtUtf8", u"1", true, true},     {u"TxtUtf8", u"true", true, true},
        {u"TxtUtf8", u"0", true, false},    {u"TxtUtf8", u"False", true, false},
        {u"TxtUtf8", u"tak", false, false}, {u"txtutf8", u"1", false, false},
        {u"Autor", u"1", false, false},     {u"TypRap", u"txt", false, false},
    };
    // Each key and value is tried on fresh options: only the exact key TxtUtf8 with 1, 0, true or
    // false in any case is accepted, and a rejected pair leaves TxtUtf8 false.
    for (const auto &c : cases) {
        // Names the failing pair in the output.
        SCOPED_TRACE(QString::fromUtf16(c.key).toStdString() + "=" + QString::fromUtf16(c.value).toStdString());
        UserOptions options;
        EXPECT_EQ(setUserOptionByKey(options, QString::fromUtf16(c.key), QString::fromUtf16(c.value)),
                  c.accepted);
        EXPECT_EQ(options.TxtUtf8, c.TxtUtf8);
    }
}

} // namespace
