// The four lists: their entries, order, lines and files, and the command that
// asks for the file.

#include "app/codepage.h"
#include "lists/lists.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace potomnik;
using namespace potomnik::test;

namespace {

struct Person {
    const char16_t *id;
    const char16_t *first;
    const char16_t *surname;
    const char16_t *birth = u"";
    const char16_t *birthPlace = u"";
    const char16_t *burialPlace = u"";
};

class ListsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Genealogy g;
    NameDictionaries dictionaries{ProgramFolder(dir.path())};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dictionaries.loadAll();
    }

    void add(std::initializer_list<Person> persons)
    {
        for (const Person &p : persons) {
            PersonRecord r;
            r.Id = QString::fromUtf16(p.id);
            r.FirstName = QString::fromUtf16(p.first);
            r.Surname = QString::fromUtf16(p.surname);
            r.Sex = u"M"_s;
            r.BirthDate = QString::fromUtf16(p.birth);
            r.BirthPlace = QString::fromUtf16(p.birthPlace);
            r.BurialPlace = QString::fromUtf16(p.burialPlace);
            g.Persons.push_back(r);
        }
    }

    QStringList lines(ListKind kind)
    {
        return listLines(kind, sortedListEntries(kind, listEntries(kind, g, dictionaries)));
    }
};

TEST_F(ListsTest, SurnamesOnceEachInPolishOrderOnOneLine)
{
    add({{u"I1", u"Jan", u"Nowak"},
         {u"I2", u"Anna", u"Żak"},
         {u"I3", u"Piotr", u"Nowak"},
         {u"I4", u"Ewa", u"NOWAK"},
         {u"I5", u"Adam", u"Łata"},
         {u"I6", u"Józef", u"Lis"},
         {u"I7", u"Maria", u"Ślusarz"},
         {u"I8", u"Jan", u"Sowa"},
         {u"I9", u"Jan", u""}});
    // NOWAK differs from Nowak in letter case only: its own entry, next to it.
    EXPECT_EQ(lines(ListKind::Nazwiska),
              QStringList{u"Lis, Łata, Nowak, NOWAK, Sowa, Ślusarz, Żak"_s});
}

TEST_F(ListsTest, PersonsByTheirNamePhraseEveryOneWritten)
{
    add({{u"I1", u"Jan", u"Kowalski"},
         {u"I2", u"Jan", u"Kowalski"},
         {u"I3", u"Anna", u""},
         {u"I4", u"", u"Nowak"},
         {u"I5", u"Adam", u"Bąk"}});
    EXPECT_EQ(lines(ListKind::Osoby), QStringList{u"Adam Bąk, Jan Kowalski, Jan Kowalski"_s});
}

TEST_F(ListsTest, BirthsWithAFullDateOneToALine)
{
    add({{u"I1", u"Jan", u"Kowalski", u"1900-03-12"},
         {u"I2", u"Anna", u"Nowak", u"1899-05"},
         {u"I3", u"Ewa", u"", u"1850-01-01"},
         {u"I4", u"Jan", u"Kowalski", u"1900-03-12"},
         {u"I5", u"Piotr", u"Bąk", u""}});
    EXPECT_EQ(lines(ListKind::Urodziny),
              (QStringList{u"1850-01-01 - Ewa"_s, u"1900-03-12 - Jan Kowalski"_s,
                           u"1900-03-12 - Jan Kowalski"_s}));
}

TEST_F(ListsTest, PlacesOnceEachFromEveryEvent)
{
    add({{u"I1", u"Jan", u"Kowalski", u"", u"Tarnów", u"Wojnicz"},
         {u"I2", u"Anna", u"Nowak", u"", u"Wojnicz", u"tarnów"},
         {u"I3", u"Ewa", u"", u"", u"Łęka", u""}});
    EXPECT_EQ(lines(ListKind::Miejscowosci),
              (QStringList{u"Łęka"_s, u"Tarnów"_s, u"tarnów"_s, u"Wojnicz"_s}));
}

TEST_F(ListsTest, NoEntriesNoLines)
{
    add({{u"I1", u"Jan", u""}});
    for (const ListDescription &d : listDescriptions()) {
        if (d.kind != ListKind::Miejscowosci && d.kind != ListKind::Urodziny)
            EXPECT_TRUE(lines(d.kind).isEmpty()) << QString::fromUtf16(d.title).toStdString();
    }
}

TEST(ListNames, WordsTitlesAndMenuItems)
{
    ASSERT_EQ(listDescriptions().size(), 4u);
    EXPECT_EQ(listKindFromWord(u"miejscowosci"_s), ListKind::Miejscowosci);
    EXPECT_EQ(listKindFromWord(u"Nazwiska"_s), std::nullopt);
    EXPECT_EQ(QString::fromUtf16(describe(ListKind::Osoby).title), u"Spis Osób"_s);
    EXPECT_EQ(QString::fromUtf16(describe(ListKind::Urodziny).objectName), u"mnuNarzSUrodz"_s);
}

TEST(ListNames, TxtAppendedUnlessThereInThisLetterCase)
{
    const struct {
        const char16_t *chosen;
        const char16_t *path;
    } cases[] = {
        {u"/tmp/lista", u"/tmp/lista.txt"},
        {u"/tmp/lista.txt", u"/tmp/lista.txt"},
        {u"/tmp/lista.TXT", u"/tmp/lista.TXT.txt"},
        {u"/tmp/lista.rtf", u"/tmp/lista.rtf.txt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(listFilePath(QString::fromUtf16(c.chosen)), QString::fromUtf16(c.path));
}

TEST(ListFile, Windows1250WithCrLfAndAtomicReplacement)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"spis.txt"_s);
    ASSERT_TRUE(writeListFile(path, {u"Łęka"_s, u"Żółw"_s}).ok);
    EXPECT_EQ(readBytes(path), toCp1250(u"Łęka\r\nŻółw\r\n"_s));

    ASSERT_TRUE(writeListFile(path, {}).ok);
    EXPECT_EQ(readBytes(path), QByteArray());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"spis.txt"_s});
}

TEST(ListFile, AFileThatCannotBeWrittenGivesTheErrorReport)
{
    QTemporaryDir dir;
    const QString blocker = writeFile(dir, u"plik"_s, "x");
    const ListWriteResult r = writeListFile(blocker + u"/spis.txt"_s, {u"a"_s});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.errorReport().startsWith(u"Wystąpił błąd krytyczny\r\n75 "_s))
        << r.errorReport().toStdString();
    EXPECT_GT(r.errorReport().size(), QString(u"Wystąpił błąd krytyczny\r\n75 "_s).size());
}

TEST_F(ListsTest, CommandAsksForTheFileAndAppendsTxt)
{
    add({{u"I1", u"Jan", u"Nowak"}, {u"I2", u"Anna", u"Bąk"}});
    RecordingUserInterface ui;
    ui.fileToPick = dir.filePath(u"nazwiska.TXT"_s);
    const QString written = SpisCommand(ListKind::Nazwiska, g, dictionaries, ui);
    EXPECT_EQ(written, dir.filePath(u"nazwiska.TXT.txt"_s));
    EXPECT_EQ(readBytes(written), toCp1250(u"Bąk, Nowak\r\n"_s));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ListsTest, CommandCancelledWritesNothing)
{
    add({{u"I1", u"Jan", u"Nowak"}});
    RecordingUserInterface ui; // picks no file
    EXPECT_EQ(SpisCommand(ListKind::Osoby, g, dictionaries, ui), QString());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ListsTest, CommandReportsAFailedWrite)
{
    add({{u"I1", u"Jan", u"Nowak"}});
    RecordingUserInterface ui;
    ui.fileToPick = writeFile(dir, u"plik"_s, "x") + u"/spis"_s;
    EXPECT_EQ(SpisCommand(ListKind::Nazwiska, g, dictionaries, ui), QString());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].startsWith(u"Wystąpił błąd krytyczny\r\n"_s));
}

} // namespace
