// potomnik-cli ksiega: the example family's books against reviewed copies, read
// by the programs users read them with, and the command's options and errors.

#include "clirun.h"
#include "support/htmlcheck.h"
#include "support/testsupport.h"

#include "app/codepage.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

const QString example = sourceFile(u"examples/rodzina.ged"_s);

// The reviewed books of the example family; POTOMNIK_UPDATE_GOLDEN=1 writes
// them anew from the present program (review the difference before keeping it).
QString goldenFolder()
{
    return dataFile(u"book/rodzina"_s);
}

bool updatingGolden()
{
    return qEnvironmentVariableIntValue("POTOMNIK_UPDATE_GOLDEN") == 1;
}

CliRun writeBook(const QString &format, const QString &output, QStringList extra = {})
{
    return runCli(QStringList{u"ksiega"_s, example, u"--osoba"_s, u"I1"_s, u"--format"_s, format,
                              u"--wyjscie"_s, output, u"--dzis"_s, u"2026-12-13"_s,
                              u"--autor"_s, u"Halina Sikorska"_s, u"--ustawienia"_s,
                              dataFile(u"book/settings.ini"_s), u"--slowniki"_s, dataFile(u"book"_s)}
                  + extra);
}

// The key: value lines of the command's output.
QHash<QString, QString> keyValues(const QString &out)
{
    QHash<QString, QString> values;
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts))
        values.insert(line.section(u": "_s, 0, 0), line.section(u": "_s, 1));
    return values;
}

// Every file under the folder, by its path relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// Compares the written files with the reviewed ones (or writes those).
void compareWithGolden(const QString &written, const QStringList &files)
{
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString golden = QDir(goldenFolder()).filePath(name);
        const QByteArray bytes = readBytes(QDir(written).filePath(name));
        if (updatingGolden()) {
            QDir().mkpath(QFileInfo(golden).path());
            QFile out(golden);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
            continue;
        }
        const QByteArray expected = readBytes(golden);
        ASSERT_FALSE(expected.isEmpty()) << "no reviewed copy of " << name.toStdString();
        if (bytes != expected) {
            qsizetype at = 0;
            while (at < bytes.size() && at < expected.size() && bytes[at] == expected[at])
                ++at;
            FAIL() << "differs from byte " << at << ": written \""
                   << bytes.mid(std::max<qsizetype>(0, at - 40), 120).toStdString()
                   << "\", reviewed \""
                   << expected.mid(std::max<qsizetype>(0, at - 40), 120).toStdString() << '"';
        }
    }
}

TEST(ExampleBook, TheBooksAreTheReviewedOnes)
{
    QTemporaryDir dir;
    for (const QString format : {u"txt"_s, u"rtf"_s, u"htm"_s, u"www"_s}) {
        SCOPED_TRACE(format.toStdString());
        const CliRun r = writeBook(format, dir.filePath(u"rodzina"_s));
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        const QHash<QString, QString> values = keyValues(r.out);
        EXPECT_EQ(values.value(u"osoby"_s), u"25"_s);
        EXPECT_EQ(values.value(u"wpisy"_s), u"16"_s);
        EXPECT_EQ(values.value(u"pokolenia"_s), u"5"_s);
        EXPECT_EQ(values.value(u"zdjecia"_s),
                  format == u"rtf"_s || format == u"www"_s ? u"8"_s : u"0"_s);
        EXPECT_EQ(values.value(u"brakujace_zdjecia"_s), u"0"_s);
    }
    // The site's portraits are pictures encoded anew: present, not compared.
    QStringList files = filesUnder(dir.path());
    EXPECT_EQ(files.filter(u"rodzina/portrety/"_s).size(), 8);
    files.removeIf([](const QString &f) { return f.startsWith(u"rodzina/portrety/"_s); });
    EXPECT_EQ(files, (QStringList{u"rodzina.html"_s, u"rodzina.rtf"_s, u"rodzina.txt"_s,
                                  u"rodzina/index.html"_s, u"rodzina/osoby.html"_s,
                                  u"rodzina/pokolenie-1.html"_s, u"rodzina/pokolenie-2.html"_s,
                                  u"rodzina/pokolenie-3.html"_s, u"rodzina/pokolenie-4.html"_s,
                                  u"rodzina/styl.css"_s,
                                  u"rodzina_pliki/pokolenie1.htm"_s, u"rodzina_pliki/pokolenie2.htm"_s,
                                  u"rodzina_pliki/pokolenie3.htm"_s, u"rodzina_pliki/pokolenie4.htm"_s,
                                  u"rodzina_pliki/spis.htm"_s, u"rodzina_pliki/start.htm"_s}));
    compareWithGolden(dir.path(), files);
}

TEST(ExampleBook, TheTextBookIsWindows1250AndTheHtmlLinksResolve)
{
    QTemporaryDir dir;
    ASSERT_EQ(writeBook(u"txt"_s, dir.filePath(u"k"_s)).exitCode, 0);
    const QByteArray bytes = readBytes(dir.filePath(u"k.txt"_s));
    QStringDecoder decoder("windows-1250");
    const QString text = decoder.decode(bytes);
    EXPECT_FALSE(decoder.hasError());
    // Bytes the code page leaves undefined never occur.
    for (const char c : {'\x81', '\x83', '\x88', '\x90', '\x98'})
        EXPECT_FALSE(bytes.contains(c));
    EXPECT_TRUE(text.contains(u"Zofia poślubiła Piotra Mazura (górnik w kopalni soli), urodzonego około 1880 roku"_s));
    EXPECT_FALSE(text.contains(u'\uFFFD'));

    ASSERT_EQ(writeBook(u"htm"_s, dir.filePath(u"k"_s)).exitCode, 0);
    EXPECT_EQ(brokenLinks(dir.filePath(u"k.html"_s)), QStringList());
    ASSERT_EQ(writeBook(u"www"_s, dir.filePath(u"k"_s)).exitCode, 0);
    EXPECT_EQ(brokenLinks(dir.filePath(u"k/index.html"_s), true), QStringList());
}

// Converts a file with LibreOffice; the path of the result, empty without it.
QString convertWithLibreOffice(const QTemporaryDir &dir, const QString &file, const QString &to)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (soffice.isEmpty())
        return {};
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(soffice, {u"-env:UserInstallation=file://"_s + dir.filePath(u"profil"_s),
                            u"--headless"_s, u"--convert-to"_s, to, u"--outdir"_s,
                            dir.filePath(u"wynik"_s), file});
    if (!process.waitForFinished(180000))
        return {};
    const QString extension = to.section(u':', 0, 0);
    return dir.filePath(u"wynik/"_s + QFileInfo(file).completeBaseName() + u'.' + extension);
}

TEST(ExampleBook, LibreOfficeReadsTheRtfWithItsPictures)
{
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    const CliRun r = writeBook(u"rtf"_s, dir.filePath(u"k"_s));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString embedded = keyValues(r.out).value(u"zdjecia"_s);

    const QString textFile = convertWithLibreOffice(dir, dir.filePath(u"k.rtf"_s), u"txt:Text (encoded):UTF8"_s);
    const QString text = QString::fromUtf8(readBytes(textFile)).replace(u"\r\n"_s, u"\n"_s);
    ASSERT_FALSE(text.isEmpty()) << "LibreOffice wrote no text";
    const char16_t *sentences[] = {
        u"Księga potomków Jana Kowalskiego h. Nałęcz",
        u"Opracowanie to przedstawia wykaz potomków i powinowatych naszego przodka Jana "
        u"Kowalskiego h. Nałęcz. Przeżył on 66 lat, będąc protoplastą dla 4 dzieci",
        u"Pokolenie pierwsze",
        u"Jan Kowalski h. Nałęcz",
        u"Dzieci z małżeństwa Jana i Marianny:",
        u"Pokolenie czwarte",
        u"Zofia poślubiła",
        u"Źródła:",
        u"Indeks Nazwisk",
    };
    for (const char16_t *sentence : sentences)
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf16(sentence)))
            << QString::fromUtf16(sentence).toStdString();

    // A flat document: one image element per picture embedded.
    const QString flat = convertWithLibreOffice(dir, dir.filePath(u"k.rtf"_s), u"fodt"_s);
    const QString xml = QString::fromUtf8(readBytes(flat));
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(QString::number(xml.count(u"<draw:image"_s)), embedded);
}

// The text of the last page of a PDF (poppler's pdftotext), empty without it.
QString lastPageText(const QString &pdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty() || pdf.isEmpty())
        return {};
    QProcess process;
    process.start(pdftotext, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
    if (!process.waitForFinished(60000))
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages.isEmpty() ? QString() : pages.last();
}

TEST(ExampleBook, LibreOfficePrintsTheIndexOnTheLastPageInThePolishBookFace)
{
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty()
        || QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    QTemporaryDir dir;
    ASSERT_EQ(writeBook(u"rtf"_s, dir.filePath(u"k"_s)).exitCode, 0);

    // The index reads right as soon as the book is opened: each name with
    // the entries that tell it, under its initial, in Polish order.
    const QString page = lastPageText(convertWithLibreOffice(dir, dir.filePath(u"k.rtf"_s), u"pdf"_s));
    QStringList lines;
    for (const QString &line : page.split(u'\n')) {
        const QString shown = QString(line).replace(QRegularExpression(u"\\.{2,}"_s), u" "_s).simplified();
        if (!shown.isEmpty())
            lines.append(shown);
    }
    const QStringList index{
        u"Indeks Nazwisk"_s,
        u"Liczby przy nazwiskach to numery wpisów, w których osoba występuje."_s,
        u"D"_s, u"Dąbrowska Agnieszka 1"_s,
        u"G"_s, u"Grabowska Elżbieta 15"_s,
        u"K"_s, u"Kowalska Franciszka 1"_s, u"Kowalska Halina 16"_s, u"Kowalska Małgorzata 15"_s,
        u"Kowalska Zofia 10"_s, u"Kowalski Andrzej 9"_s, u"Kowalski Jan 1"_s, u"Kowalski Józef 3"_s,
        u"Kowalski Kazimierz 9"_s, u"Kowalski Krzysztof 15"_s, u"Kowalski Michał 3"_s,
        u"Kowalski Stanisław 7"_s, u"Kowalski Tadeusz 15"_s, u"Kowalski Władysław 7"_s,
        u"Kowalski Wojciech 1"_s,
        u"L"_s, u"Lewandowska Irena 15"_s,
        u"M"_s, u"Mazur Jan 10"_s, u"Mazur Piotr 10"_s,
        u"N"_s, u"Nowak Katarzyna 3"_s,
        u"S"_s, u"Sikorska Anna 16"_s, u"Sikorski Jerzy 16"_s,
        u"W"_s, u"Wiśniewska Marianna 1"_s, u"Wójcik Jadwiga 9"_s,
        u"Z"_s, u"Zielińska Helena 7"_s,
    };
    EXPECT_EQ(lines.mid(0, index.size()), index) << page.toStdString();

    // The text face and the heading face, and Polish as the language of the text.
    const QString xml = QString::fromUtf8(
        readBytes(convertWithLibreOffice(dir, dir.filePath(u"k.rtf"_s), u"fodt"_s)));
    const QRegularExpression standard(u"<style:style style:name=\"Standard\"[^>]*>\\s*"
                                      "(<style:paragraph-properties[^>]*/>\\s*)?"
                                      "<style:text-properties[^>]*/>"_s);
    const QString normal = standard.match(xml).captured(0);
    EXPECT_TRUE(normal.contains(u"style:font-name=\"Cambria\""_s)) << normal.toStdString();
    EXPECT_TRUE(normal.contains(u"fo:language=\"pl\" fo:country=\"PL\""_s)) << normal.toStdString();
    EXPECT_TRUE(xml.contains(u"style:font-name=\"Calibri\""_s));
    EXPECT_FALSE(xml.contains(u"Microsoft Sans Serif"_s));
}

// A family with names in Cyrillic, Greek and Vietnamese, a Hebrew word and
// emoji in its notes.
CliRun writeScriptsBook(const QString &format, const QString &output, QStringList extra = {},
                        const QProcessEnvironment &environment = cliEnvironment())
{
    return runCli(QStringList{u"ksiega"_s, dataFile(u"book/pisma.ged"_s), u"--osoba"_s, u"I1"_s,
                              u"--format"_s, format, u"--wyjscie"_s, output, u"--dzis"_s,
                              u"2026-12-13"_s, u"--ustawienia"_s, dataFile(u"book/settings.ini"_s),
                              u"--slowniki"_s, dataFile(u"book"_s), u"--nadpisz"_s}
                      + extra,
                  environment);
}

TEST(ScriptsBook, RtfAndHtmlKeepNamesInAnyScriptAsTheyAre)
{
    QTemporaryDir dir;
    ASSERT_EQ(writeScriptsBook(u"htm"_s, dir.filePath(u"k"_s)).exitCode, 0);
    const QString names = QString::fromUtf8(readBytes(dir.filePath(u"k_pliki/spis.htm"_s)));
    const QString second = QString::fromUtf8(readBytes(dir.filePath(u"k_pliki/pokolenie2.htm"_s)));
    for (const QString &name : {u"Шевченко Ольга"_s, u"Παπαδόπουλος Γιώργος"_s, u"Papadopoulos Ngọc Lan"_s})
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
    EXPECT_TRUE(second.contains(u"⚭ 1948 uśmiechnięta 😀 jak zawsze"_s));
    EXPECT_TRUE(second.contains(u"mówiono na nią שרה."_s));

    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_EQ(writeScriptsBook(u"rtf"_s, dir.filePath(u"k"_s)).exitCode, 0);
    const QString text = QString::fromUtf8(readBytes(
        convertWithLibreOffice(dir, dir.filePath(u"k.rtf"_s), u"txt:Text (encoded):UTF8"_s)));
    ASSERT_FALSE(text.isEmpty()) << "LibreOffice wrote no text";
    for (const QString &shown : {u"w miejscowości Київ"_s, u"w miejscowości Αθήνα"_s,
                                 u"Córka Ngọc Lan Papadopoulos urodziła się"_s,
                                 u"⚭ 1948 uśmiechnięta 😀 jak zawsze"_s, u"mówiono na nią שרה."_s,
                                 u"Шевченко Ольга\t1"_s, u"Παπαδόπουλος Γιώργος\t3"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
}

TEST(ScriptsBook, TheTextBookWritesThemInLatinLettersOrInUtf8)
{
    QTemporaryDir dir;
    ASSERT_EQ(writeScriptsBook(u"txt"_s, dir.filePath(u"k"_s)).exitCode, 0);
    const QByteArray bytes = readBytes(dir.filePath(u"k.txt"_s));
    EXPECT_FALSE(bytes.contains('\x1a'));
    EXPECT_FALSE(bytes.contains('?'));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    QStringDecoder cp1250("windows-1250");
    const QString text = cp1250.decode(bytes);
    EXPECT_EQ(text.count(u"\r\n"_s), text.count(u'\n'));
    // The spouses in whatever case their sentences put them.
    const auto spouses = [](const QString &wife, const QString &husband) {
        return QRegularExpression(u"Jan poślubił "_s + wife + u"\\w* Szewczenko|Anna poślubiła "_s
                                      + husband,
                                  QRegularExpression::UseUnicodePropertiesOption);
    };
    EXPECT_EQ(text.count(spouses(u"Olg"_s, u"Giorgos\\w* Papadopoulos"_s)), 2) << text.toStdString();
    for (const QString &shown : {u"w miejscowości Kyjiw"_s, u"w miejscowości Athina"_s,
                                 u"Córka Ngoc Lan Papadopoulos urodziła się"_s,
                                 u"ze ślubu oo 1948 uśmiechnięta jak zawsze."_s,
                                 u"mówiono na nią srh."_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();

    // In UTF-8, asked for on the command line or stored for the user, every
    // letter stays, with a byte-order mark and LF line ends.
    QTemporaryDir config;
    QDir(config.path()).mkpath(u"Potomnik"_s);
    writeFile(config, u"Potomnik/Potomnik.conf"_s, QByteArray("[User]\nTxtUtf8=1\n"));
    const struct {
        QStringList extra;
        QString config;
        bool utf8;
    } runs[] = {
        {{u"--ustaw"_s, u"TxtUtf8=1"_s}, QString(), true},
        {{}, config.path(), true},
        {{u"--ustaw"_s, u"TxtUtf8=0"_s}, config.path(), false},
    };
    for (const auto &r : runs) {
        SCOPED_TRACE(r.extra.join(u' ').toStdString() + " " + r.config.toStdString());
        const CliRun run = writeScriptsBook(u"txt"_s, dir.filePath(u"u"_s), r.extra,
                                            cliEnvironment(r.config));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray written = readBytes(dir.filePath(u"u.txt"_s));
        EXPECT_EQ(written.startsWith("\xEF\xBB\xBF"), r.utf8);
        EXPECT_EQ(written.contains('\r'), !r.utf8);
        if (!r.utf8) {
            EXPECT_EQ(written, bytes);
            continue;
        }
        const QString utf8 = QString::fromUtf8(written.sliced(3));
        EXPECT_TRUE(utf8.startsWith(u"\nKsięga potomków Jana Nowaka\n"_s));
        EXPECT_EQ(utf8.count(QRegularExpression(
                      u"Jan poślubił Ольг\\w* Шевченко|Anna poślubiła Γιώργο\\w* Παπαδόπουλ"_s,
                      QRegularExpression::UseUnicodePropertiesOption)),
                  2);
        for (const QString &shown : {u"w miejscowości Київ"_s,
                                     u"Córka Ngọc Lan Papadopoulos urodziła się"_s,
                                     u"⚭ 1948 uśmiechnięta 😀 jak zawsze.\n"_s,
                                     u"mówiono na nią שרה."_s})
            EXPECT_TRUE(utf8.contains(shown)) << shown.toStdString() << "\n" << utf8.toStdString();
    }
}

TEST(KsiegaCommand, OptionsAndFailures)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(u"k"_s);
    ASSERT_EQ(writeBook(u"txt"_s, output).exitCode, 0);

    const struct {
        QStringList args;
        int exitCode;
        const char *errContains;
    } cases[] = {
        // An existing book is never replaced without --nadpisz.
        {{u"ksiega"_s, example, u"--osoba"_s, u"I1"_s, u"--format"_s, u"txt"_s, u"--wyjscie"_s, output},
         1, "Plik"},
        {{u"ksiega"_s, example, u"--osoba"_s, u"I1"_s, u"--format"_s, u"www"_s, u"--wyjscie"_s, dir.path()},
         1, "Katalog"},
        {{u"ksiega"_s, example, u"--osoba"_s, u"I999"_s, u"--wyjscie"_s, dir.filePath(u"x"_s)},
         1, "Nie ma osoby o identyfikatorze I999"},
        {{u"ksiega"_s, example, u"--osoba"_s, u"I1"_s, u"--wyjscie"_s, dir.filePath(u"brak/x"_s)},
         1, "Nie ma katalogu"},
        {{u"ksiega"_s, dir.filePath(u"brak.ged"_s), u"--osoba"_s, u"I1"_s, u"--wyjscie"_s,
          dir.filePath(u"x"_s)},
         1, "Nie udało się wczytać"},
        {{u"ksiega"_s, example}, 2, "--osoba"},
        {{u"ksiega"_s, example, u"--osoba"_s, u"I1"_s, u"--format"_s, u"doc"_s}, 2, "Format"},
        {{u"ksiega"_s, example, u"--osoba"_s, u"I1"_s, u"--ustaw"_s, u"Nieznany=1"_s}, 2,
         "Nieprawidłowe ustawienie"},
        {{u"ksiega"_s, example, u"--osoba"_s, u"I1"_s, u"--ustaw"_s, u"FotoSzer=dużo"_s}, 2,
         "Nieprawidłowe ustawienie"},
        {{u"ksiega"_s, example, u"--osoba"_s, u"I1"_s, u"--dzis"_s, u"13.12.2026"_s}, 2, "--dzis"},
        {{u"ksiega"_s, example, u"--osoba"_s, u"I1"_s, u"--nieznana"_s}, 2, "Nieznana opcja"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.errContains))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }

    // --ustaw changes one setting; --nadpisz replaces the book; the path is
    // fitted to the format.
    const CliRun r = writeBook(u"txt"_s, output + u".rtf"_s,
                               {u"--ustaw"_s, u"Statystyki=0"_s, u"--nadpisz"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(keyValues(r.out).value(u"plik"_s), QDir::toNativeSeparators(output + u".txt"_s));
    EXPECT_FALSE(fromCp1250(readBytes(output + u".txt"_s)).contains(u"Opracowanie"_s));
    const CliRun help = runCli({u"ksiega"_s, u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(u"Użycie: potomnik-cli ksiega"_s));
}

TEST(KsiegaCommand, LooksForMissingPhotographsInTheGivenFolder)
{
    // The example moved without its portraits; they are found in a folder
    // elsewhere by their names and folders.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(u"gdzie/indziej/portrety"_s);
    QFile::copy(example, dir.filePath(u"rodzina.ged"_s));
    QDirIterator portraits(sourceFile(u"examples/portrety"_s), {u"*.jpg"_s}, QDir::Files);
    while (portraits.hasNext()) {
        const QString file = portraits.next();
        QFile::copy(file, dir.filePath(u"gdzie/indziej/portrety/"_s + QFileInfo(file).fileName()));
    }
    const QStringList args{u"ksiega"_s, dir.filePath(u"rodzina.ged"_s), u"--osoba"_s, u"I1"_s,
                           u"--dzis"_s, u"2026-12-13"_s, u"--ustawienia"_s,
                           dataFile(u"book/settings.ini"_s), u"--slowniki"_s, dataFile(u"book"_s),
                           u"--wyjscie"_s};
    const CliRun missing = runCli(args + QStringList{dir.filePath(u"bez"_s)});
    ASSERT_EQ(missing.exitCode, 0) << missing.err.toStdString();
    EXPECT_EQ(keyValues(missing.out).value(u"zdjecia"_s), u"0"_s);
    EXPECT_EQ(keyValues(missing.out).value(u"brakujace_zdjecia"_s), u"8"_s);

    const CliRun found = runCli(args + QStringList{dir.filePath(u"z"_s), u"--zdjecia"_s, dir.filePath(u"gdzie"_s)});
    ASSERT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_EQ(keyValues(found.out).value(u"zdjecia"_s), u"8"_s);
    EXPECT_EQ(keyValues(found.out).value(u"brakujace_zdjecia"_s), u"0"_s);
}

} // namespace
