// The files of a book reach their places only when the whole book is written:
// a failure (a full disk, a folder that may not be written) keeps the earlier
// book as it was and leaves no partial file behind, and the message names the
// cause.

#include "bookfixture.h"
#include "book/bookfile.h"
#include "support/childprocess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <sys/stat.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// Every file under the folder (hidden ones too) with its bytes, by relative path.
std::map<QString, QByteArray> contents(const QString &folder)
{
    std::map<QString, QByteArray> all;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        const QFileInfo info = it.fileInfo();
        all[relative] = info.isDir() ? QByteArray("<folder>")
            : info.isFile()          ? readBytes(path)
                                     : QByteArray("<other>");
    }
    return all;
}

QStringList names(const QString &folder)
{
    QStringList list;
    for (const auto &[name, bytes] : contents(folder))
        list.append(name);
    return list;
}

// A family of two generations; with a long note the book no longer fits
// where the short one did.
QString family(qsizetype noteLength = 0)
{
    QString note;
    if (noteLength > 0) {
        note = u"1 NOTE "_s + QString(80, u'a');
        for (qsizetype n = 80; n < noteLength; n += 80)
            note += u"\n2 CONT "_s + QString(80, u'ą');
        note += u'\n';
    }
    return uR"(
0 @I1@ INDI
1 NAME Jan /Kowalski/
1 SEX M
1 BIRT
2 DATE 5 MAY 1900
)"_s + note + uR"(1 FAMS @F1@
0 @I2@ INDI
1 NAME Anna /Nowak/
1 SEX F
1 FAMS @F1@
0 @I3@ INDI
1 NAME Piotr /Kowalski/
1 SEX M
1 FAMC @F1@
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
1 CHIL @I3@)"_s;
}

// Writes a two-level book over an older one with an extra page, then checks that the commit
// replaces the old folder as a whole: the older page pokolenie9.htm is gone afterwards, not merged
// with the new files.
TEST(BookOutput, NothingIsInPlaceBeforeTheCommit)
{
    QTemporaryDir dir;
    writeFile(dir, u"ksiega.html"_s, "stara ramka");
    QDir(dir.path()).mkdir(u"ksiega_pliki"_s);
    writeFile(dir, u"ksiega_pliki/pokolenie9.htm"_s, "stara strona");
    // Taken before anything is written, so the last check can show that the commit really changed
    // the folder.
    const auto before = contents(dir.path());

    BookOutput output;
    output.createFolder(dir.filePath(u"ksiega_pliki"_s));
    output.writeWhole(dir.filePath(u"ksiega_pliki/spis.htm"_s), "nowy spis");
    output.createFolder(dir.filePath(u"ksiega_pliki/zdjecia"_s));
    output.writeWhole(dir.filePath(u"ksiega_pliki/zdjecia/1.jpg"_s), "zdjęcie");
    // A file opened through create() and written piece by piece takes part in the same commit as
    // the files given whole by writeWhole().
    BookFile frameset;
    output.create(frameset, dir.filePath(u"ksiega.html"_s));
    frameset.write("nowa ramka");
    frameset.close();
    // True here because ksiega.html already existed under the name the book is written to.
    EXPECT_TRUE(output.replacesSomething());

    // Written, not yet in place: the earlier book is all one sees by its names.
    const auto written = contents(dir.path());
    EXPECT_EQ(written.at(u"ksiega.html"_s), "stara ramka");
    EXPECT_EQ(written.at(u"ksiega_pliki/pokolenie9.htm"_s), "stara strona");

    // The expected map after this call has no hidden or extra entries, so no written file may be
    // left behind beside the book once it is in place.
    output.commit();
    EXPECT_EQ(contents(dir.path()),
              (std::map<QString, QByteArray>{{u"ksiega.html"_s, "nowa ramka"},
                                             {u"ksiega_pliki"_s, "<folder>"},
                                             {u"ksiega_pliki/spis.htm"_s, "nowy spis"},
                                             {u"ksiega_pliki/zdjecia"_s, "<folder>"},
                                             {u"ksiega_pliki/zdjecia/1.jpg"_s, "zdjęcie"}}));
    EXPECT_NE(before, contents(dir.path()));
}

// An output that goes out of scope or is discarded without commit() must remove everything it
// wrote, whether or not an earlier book stood there.
TEST(BookOutput, WhatIsNotCommittedIsRemovedAndTheEarlierBookStays)
{
    QTemporaryDir dir;
    writeFile(dir, u"ksiega.rtf"_s, "stara");
    const auto before = contents(dir.path());
    {
        BookOutput output;
        BookFile file;
        output.create(file, dir.filePath(u"ksiega.rtf"_s));
        file.write("nowa, niedokończona");
        output.createFolder(dir.filePath(u"ksiega_pliki"_s));
        output.writeWhole(dir.filePath(u"ksiega_pliki/spis.htm"_s), "spis");
        file.abandon();
    }
    // The whole folder is compared, hidden entries included, so a leftover written file or the new
    // ksiega_pliki folder would show here.
    EXPECT_EQ(contents(dir.path()), before);

    // A new book that fails leaves nothing at all.
    QTemporaryDir empty;
    {
        BookOutput output;
        output.writeWhole(empty.filePath(u"ksiega.txt"_s), "tekst");
        output.discard();
    }
    EXPECT_EQ(names(empty.path()), QStringList());
}

// If putting one file in place fails partway through the commit, the files already moved must be
// undone too: a.html has to read stara a again, not nowa a.
TEST(BookOutput, ACommitThatCannotFinishPutsTheEarlierBookBack)
{
    QTemporaryDir dir;
    writeFile(dir, u"a.html"_s, "stara a");
    writeFile(dir, u"b.html"_s, "stara b");
    const auto before = contents(dir.path());

    BookOutput output;
    output.writeWhole(dir.filePath(u"a.html"_s), "nowa a");
    output.writeWhole(dir.filePath(u"b.html"_s), "nowa b");
    // The second new file vanishes before it is put in place.
    for (const QString &name : names(dir.path())) {
        if (name.startsWith(u".b.html."_s))
            QFile::remove(dir.filePath(name));
    }
    EXPECT_THROW(output.commit(), BookWriteError);
    // Equal to before, so a.html was put back and no hidden written file is left.
    EXPECT_EQ(contents(dir.path()), before);
}

// Earlier folders passed as the second argument of createFolder() are removed by the commit along
// with the folder being replaced, here ksiega_pliki3.
TEST(BookOutput, EarlierFoldersOfTheBookGoWithTheCommit)
{
    QTemporaryDir dir;
    for (const QString &folder : {u"ksiega_pliki"_s, u"ksiega_pliki3"_s}) {
        QDir(dir.path()).mkdir(folder);
        writeFile(dir, folder + u"/start.htm"_s, "stara");
    }
    BookOutput output;
    output.createFolder(dir.filePath(u"ksiega_pliki"_s), {dir.filePath(u"ksiega_pliki3"_s)});
    output.writeWhole(dir.filePath(u"ksiega_pliki/start.htm"_s), "nowa");
    output.commit();
    EXPECT_EQ(contents(dir.path()),
              (std::map<QString, QByteArray>{{u"ksiega_pliki"_s, "<folder>"},
                                             {u"ksiega_pliki/start.htm"_s, "nowa"}}));
}

// Writing through a symbolic link must replace the file it points to and keep the link itself, not
// put a plain file where the link was.
TEST(BookOutput, ALinkToTheBookLeadsToWhereItIsWritten)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"ksiazki"_s);
    writeFile(dir, u"ksiazki/ksiega.rtf"_s, "stara");
    ASSERT_TRUE(QFile::link(dir.filePath(u"ksiazki/ksiega.rtf"_s), dir.filePath(u"skrot.rtf"_s)));
    BookOutput output;
    output.writeWhole(dir.filePath(u"skrot.rtf"_s), "nowa");
    output.commit();
    EXPECT_TRUE(QFileInfo(dir.filePath(u"skrot.rtf"_s)).isSymLink());
    EXPECT_EQ(readBytes(dir.filePath(u"ksiazki/ksiega.rtf"_s)), "nowa");
}

// Each name is taken by something the output must not replace: a folder where a file is wanted, a
// FIFO, and a plain file where a folder is wanted. The error has to name the cause and the path,
// and nothing may be created or removed.
TEST(BookOutput, WhatStandsInTheWayOfTheBookIsNamedAndLeftAlone)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"folder.rtf"_s);
    // mkfifo makes a named pipe, which is neither a plain file nor a folder.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(u"kolejka.rtf"_s)).constData(), 0644), 0);
    writeFile(dir, u"plik_pliki"_s, "plik");
    const struct {
        QString name;
        bool folder;
        WriteFailure cause;
        QString text;
    } cases[] = {
        {u"folder.rtf"_s, false, WriteFailure::FolderInTheWay, u"pod tą nazwą jest folder, a nie plik"_s},
        {u"kolejka.rtf"_s, false, WriteFailure::NotAFile,
         u"pod tą nazwą jest coś innego niż zwykły plik lub folder"_s},
        {u"plik_pliki"_s, true, WriteFailure::NotAFile,
         u"pod tą nazwą jest coś innego niż zwykły plik lub folder"_s},
    };
    const auto before = contents(dir.path());
    for (const auto &c : cases) {
        BookOutput output;
        try {
            if (c.folder) {
                output.createFolder(dir.filePath(c.name));
            } else {
                BookFile file;
                output.create(file, dir.filePath(c.name));
            }
            // Reached only if neither call threw.
            ADD_FAILURE() << c.name.toStdString();
        } catch (const BookWriteError &e) {
            EXPECT_EQ(e.cause, c.cause) << c.name.toStdString();
            EXPECT_EQ(e.causeText(), c.text);
            // The path in the error uses the platform's separators.
            EXPECT_EQ(e.path, QDir::toNativeSeparators(dir.filePath(c.name)));
        }
    }
    // The same three names as before, and no written file left beside them.
    EXPECT_EQ(names(dir.path()), (QStringList{u"folder.rtf"_s, u"kolejka.rtf"_s, u"plik_pliki"_s}));
}

// writeErrorOf() turns an errno value into a Polish cause. Permission and read-only errors name
// the folder that holds the book rather than the book itself; an errno with no text of its own,
// EXDEV here, falls back to the system description passed in.
TEST(BookWriteError, TheCauseIsToldInPolish)
{
    const QString book = QDir::toNativeSeparators(u"/dom/ksiazki/ksiega.rtf"_s);
    const QString folder = QDir::toNativeSeparators(u"/dom/ksiazki"_s);
    const struct {
        int errorNumber;
        QString text;
    } cases[] = {
        {ENOSPC, u"brak miejsca na dysku"_s},
        {EDQUOT, u"brak miejsca na dysku"_s},
        {EFBIG, u"plik jest za duży dla tego dysku"_s},
        {EACCES, u"brak uprawnień do zapisu w folderze "_s + folder},
        {EPERM, u"brak uprawnień do zapisu w folderze "_s + folder},
        {EROFS, u"dysk z folderem "_s + folder + u" jest tylko do odczytu"_s},
        {EBUSY, u"plik jest używany przez inny program"_s},
        {ENAMETOOLONG, u"nazwa pliku jest za długa"_s},
        {EIO, u"błąd odczytu lub zapisu dysku"_s},
        {EXDEV, u"opis systemu"_s},
    };
    for (const auto &c : cases) {
        const BookWriteError e = writeErrorOf(c.errorNumber, u"/dom/ksiazki/ksiega.rtf"_s,
                                              u"opis systemu"_s);
        EXPECT_EQ(e.causeText(), c.text) << c.errorNumber;
        EXPECT_EQ(e.path, book);
    }
}

// --- Whole books on a disk of their own --------------------------------------

class BookOnAFullDisk : public ::testing::TestWithParam<BookFormatKind> {};

// Runs in a child process because mounting a small disk and filling it change the machine's state;
// the test is skipped when no such disk can be mounted.
TEST_P(BookOnAFullDisk, KeepsTheEarlierBookAndSaysTheDiskIsFull)
{
    const BookFormatKind kind = GetParam();
    // Both books are built from the same family; the long one has a note of about 64 KiB of text,
    // and most of its characters take two bytes in UTF-8.
    EXPECT_IN_CHILD([kind] {
        BookFixture shortBook;
        shortBook.load(family());
        BookFixture longBook;
        longBook.load(family(64 * 1024));
        const QString disk = shortBook.dir.filePath(u"dysk"_s);
        QDir().mkpath(disk);
        if (!mountSmallDisk(disk, 1024 * 1024))
            return ChildSkipped;
        shortBook.ui.answer = longBook.ui.answer = true;
        const QString path = disk + u"/ksiega"_s;

        // Nothing there yet: a book that does not fit leaves nothing behind.
        CHILD_CHECK(fillDisk(disk, 16 * 1024));
        // The snapshot is taken after the disk is filled, so the comparison checks only what the
        // failed write leaves behind.
        const auto empty = contents(disk);
        const BookResult first = longBook.write(u"I1"_s, kind, path);
        CHILD_CHECK(first.outcome == BookResult::Outcome::Failed);
        CHILD_CHECK(first.errorText.contains(u"brak miejsca na dysku"_s));
        // With no earlier book, the message must not say that the earlier book was kept.
        CHILD_CHECK(!first.errorText.contains(u"Dotychczasowa"_s));
        CHILD_CHECK(contents(disk) == empty);

        // The short book fits; the long one, written over it, does not.
        QFile::remove(disk + u"/wypelnienie"_s);
        CHILD_CHECK(shortBook.write(u"I1"_s, kind, path).outcome == BookResult::Outcome::Written);
        CHILD_CHECK(fillDisk(disk, 16 * 1024));
        const auto before = contents(disk);
        const BookResult second = longBook.write(u"I1"_s, kind, path);
        CHILD_CHECK(second.outcome == BookResult::Outcome::Failed);
        CHILD_CHECK(second.errorTitle == u"Nie można zapisać pliku"_s);
        // The message is built from lines joined with carriage return and line feed: the cause,
        // then the file, then the line about the earlier book.
        CHILD_CHECK(second.errorText.startsWith(u"Nie można zapisać księgi: brak miejsca na dysku.\r\nPlik: "_s));
        CHILD_CHECK(second.errorText.endsWith(u"\r\nDotychczasowa księga pozostała bez zmian."_s));
        // The failure must also be shown to the user, and the last message shown is exactly the
        // returned text.
        CHILD_CHECK(!longBook.ui.messages.empty() && longBook.ui.messages.back() == second.errorText);
        CHILD_CHECK(contents(disk) == before);
        return 0;
    });
}

// Each instance is named after the format's text from typRapOf(), so failures name the format.
INSTANTIATE_TEST_SUITE_P(Formats, BookOnAFullDisk,
                         ::testing::Values(BookFormatKind::Rtf, BookFormatKind::Html,
                                           BookFormatKind::Txt),
                         [](const auto &info) { return typRapOf(info.param).toStdString(); });

// Needs to drop root rights to hit real permission errors, so it runs in a child process and is
// skipped when becomeOrdinaryUser() fails.
TEST(BookWriting, AFolderOrBookThatMayNotBeWrittenIsNamed)
{
    EXPECT_IN_CHILD([] {
        BookFixture f;
        f.load(family());
        f.ui.answer = true;
        // A folder the user may not write in, and a book file the user may
        // not write in a folder the user may.
        const QString closed = f.dir.filePath(u"zamkniety"_s);
        const QString open = f.dir.filePath(u"otwarty"_s);
        QDir().mkpath(closed);
        QDir().mkpath(open);
        // Both books are written while the rights are still full, so that the failures below come
        // only from the permissions set afterwards.
        CHILD_CHECK(f.write(u"I1"_s, BookFormatKind::Html, closed + u"/ksiega"_s).outcome
                    == BookResult::Outcome::Written);
        CHILD_CHECK(f.write(u"I1"_s, BookFormatKind::Txt, open + u"/ksiega"_s).outcome
                    == BookResult::Outcome::Written);
        // The parent folders are opened to everyone so that the ordinary user can reach the two
        // folders at all.
        for (const QString &folder : {QFileInfo(f.dir.path()).absolutePath(), f.dir.path()})
            chmod(QFile::encodeName(folder).constData(), 0755);
        // Mode 0555 lets the user list the folder but not write in it; the open folder is
        // writable, but the book file in it is 0444.
        chmod(QFile::encodeName(closed).constData(), 0555);
        chmod(QFile::encodeName(open).constData(), 0777);
        chmod(QFile::encodeName(open + u"/ksiega.txt"_s).constData(), 0444);
        if (!becomeOrdinaryUser())
            return ChildSkipped;

        const auto before = contents(f.dir.path());
        const BookResult html = f.write(u"I1"_s, BookFormatKind::Html, closed + u"/ksiega"_s);
        CHILD_CHECK(html.outcome == BookResult::Outcome::Failed);
        CHILD_CHECK(html.errorText.startsWith(
            u"Nie można zapisać księgi: brak uprawnień do zapisu w folderze "_s
            + QDir::toNativeSeparators(closed) + u".\r\n"_s));
        // A folder without write permission must not be reported as a file in use.
        CHILD_CHECK(!html.errorText.contains(u"używany przez inny program"_s));
        const BookResult txt = f.write(u"I1"_s, BookFormatKind::Txt, open + u"/ksiega"_s);
        CHILD_CHECK(txt.outcome == BookResult::Outcome::Failed);
        CHILD_CHECK(txt.errorText.startsWith(
            u"Nie można zapisać księgi: plik jest tylko do odczytu.\r\nPlik: "_s));
        // Neither failure may change anything, hidden files included.
        CHILD_CHECK(contents(f.dir.path()) == before);
        return 0;
    });
}

// Once the disk is read-only the message names the folder the disk holds, here the mount point
// itself.
TEST(BookWriting, AReadOnlyBookOrDiskIsNamed)
{
    EXPECT_IN_CHILD([] {
        BookFixture f;
        f.load(family());
        f.ui.answer = true;
        const QString disk = f.dir.filePath(u"dysk"_s);
        QDir().mkpath(disk);
        if (!mountSmallDisk(disk, 1024 * 1024))
            return ChildSkipped;
        const QString path = disk + u"/ksiega"_s;
        CHILD_CHECK(f.write(u"I1"_s, BookFormatKind::Txt, path).outcome == BookResult::Outcome::Written);
        const auto before = contents(disk);
        CHILD_CHECK(makeDiskReadOnly(disk));
        const BookResult result = f.write(u"I1"_s, BookFormatKind::Txt, path);
        CHILD_CHECK(result.outcome == BookResult::Outcome::Failed);
        CHILD_CHECK(result.errorText.startsWith(u"Nie można zapisać księgi: dysk z folderem "_s
                                                + QDir::toNativeSeparators(disk)
                                                + u" jest tylko do odczytu.\r\n"_s));
        CHILD_CHECK(contents(disk) == before);
        return 0;
    });
}

} // namespace
