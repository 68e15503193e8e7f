// spis: the four lists of the example family, on stdout and in a file.

#include "app/codepage.h"
#include "cli/clirun.h"
#include "support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace potomnik;
using namespace potomnik::test;

namespace {

// The example family file from the source tree, shared by all tests of the spis subcommand.
const QString example = sourceFile(u"examples/rodzina.ged"_s);

TEST(SpisCommand, EachListOnStdoutAndTheSameLinesInTheFile)
{
    // Each case gives a list kind, the expected start of the first stdout line, and whether the
    // whole list fits on one line.
    const struct {
        const char16_t *kind;
        const char16_t *firstLineStart; // of the output on stdout
        bool oneLine;
    } cases[] = {
        {u"nazwiska", u"Dąbrowska, ", true},
        {u"osoby", u"", true},
        {u"urodziny", u"18", false},
        {u"miejscowosci", u"", false},
    };
    for (const auto &c : cases) {
        const QString kind = QString::fromUtf16(c.kind);
        SCOPED_TRACE(kind.toStdString());
        const CliRun r = runCli({u"spis"_s, kind, example});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        // Skipping empty parts drops the piece after the final newline, so the count is of real
        // lines only.
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines[0].startsWith(QString::fromUtf16(c.firstLineStart)))
            << lines[0].toStdString();
        if (c.oneLine)
            EXPECT_EQ(lines.size(), 1);
        else
            EXPECT_GT(lines.size(), 5);

        // A second run writes the same list to a file. --wyjscie gets a name without an extension
        // and the file appears with ".txt" added. It holds the stdout lines in cp1250, each ended
        // by CRLF, while stdout stays empty.
        QTemporaryDir dir;
        const QString chosen = dir.filePath(u"spis"_s);
        const CliRun w = runCli({u"spis"_s, kind, example, u"--wyjscie"_s, chosen});
        ASSERT_EQ(w.exitCode, 0) << w.err.toStdString();
        EXPECT_TRUE(w.out.isEmpty());
        EXPECT_EQ(readBytes(chosen + u".txt"_s), toCp1250(lines.join(u"\r\n"_s) + u"\r\n"_s));
    }
}

TEST(SpisCommand, PlacesOnceEachInPolishOrder)
{
    const CliRun r = runCli({u"spis"_s, u"miejscowosci"_s, example});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QStringList unique = lines;
    // removeDuplicates returns how many entries it removed, so 0 means each place is printed once.
    EXPECT_EQ(unique.removeDuplicates(), 0);
    EXPECT_TRUE(lines.contains(u"Wojnicz"_s));
    EXPECT_TRUE(lines.contains(u"Tarnów"_s));
    // Both places must be present and Tarnów must come before Wojnicz.
    EXPECT_LT(lines.indexOf(u"Tarnów"_s), lines.indexOf(u"Wojnicz"_s));
}

TEST(SpisCommand, UsageAndLoadFailures)
{
    // An unknown list kind and a missing file argument are usage errors (2). A file that cannot be
    // loaded ends with 1 and a message.
    EXPECT_EQ(runCli({u"spis"_s, u"drzewo"_s, example}).exitCode, 2);
    EXPECT_EQ(runCli({u"spis"_s, u"nazwiska"_s}).exitCode, 2);
    const CliRun missing = runCli({u"spis"_s, u"nazwiska"_s, u"/nie/ma/takiego.ged"_s});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(missing.err.isEmpty());

    QTemporaryDir dir;
    // The output path points under an ordinary file, so it cannot be created. The run must end
    // with 1 and the fatal-error text on stderr.
    const QString blocker = writeFile(dir, u"plik"_s, "x");
    const CliRun unwritable =
        runCli({u"spis"_s, u"nazwiska"_s, example, u"--wyjscie"_s, blocker + u"/spis"_s});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains(u"Wystąpił błąd krytyczny"_s)) << unwritable.err.toStdString();
}

} // namespace
