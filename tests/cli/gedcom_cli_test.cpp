// info, osoby and osoba on the example family, and the tool's usage errors.

#include "cli/clirun.h"
#include "support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace potomnik::test;

namespace {

const QString example = sourceFile(u"examples/rodzina.ged"_s);

TEST(GedcomCommands, InfoSummarisesTheFile)
{
    const CliRun r = runCli({u"info"_s, example});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QStringList keys;
    for (const QString &line : lines)
        keys << line.section(u": "_s, 0, 0);
    EXPECT_EQ(keys, QStringList({u"kodowanie"_s, u"program"_s, u"osoby"_s, u"rodziny"_s,
                                 u"malzenstwa"_s, u"miejsca"_s, u"zdjecia"_s, u"zrodla"_s,
                                 u"wiersze"_s, u"czas_ms"_s}));
    EXPECT_TRUE(lines.contains(u"kodowanie: UTF-8"_s));
    EXPECT_TRUE(lines.contains(u"program: POTOMNIK"_s));
    EXPECT_TRUE(lines.contains(u"osoby: 25"_s));
    EXPECT_TRUE(lines.contains(u"rodziny: 9"_s));
}

TEST(GedcomCommands, PersonsInPolishOrder)
{
    const CliRun r = runCli({u"osoby"_s, example});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 25);
    QStringList names;
    for (const QString &line : lines) {
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        EXPECT_EQ(u"I"_s + fields[0], fields[1]); // the example's ids follow the file order
        names << fields[2];
    }
    // Polish alphabet: Ś after S, Ż after Z, Ł after L; letter case ignored.
    const auto before = [&](const QString &a, const QString &b) {
        return names.indexOf(a) >= 0 && names.indexOf(a) < names.indexOf(b);
    };
    EXPECT_TRUE(before(u"Kowalska (Sikorska) Halina"_s, u"Kowalska Franciszka"_s));
    EXPECT_TRUE(before(u"Sikorski Jerzy"_s, u"Wiśniewska Marianna"_s));
    EXPECT_TRUE(before(u"Wiśniewska Marianna"_s, u"Wójcik Jadwiga"_s));
}

TEST(GedcomCommands, OnePersonWithItsFamilies)
{
    const CliRun r = runCli({u"osoba"_s, example, u"I1"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 56);
    EXPECT_EQ(lines.first(), u"BookNumber: 0"_s);
    EXPECT_TRUE(lines.contains(u"Id: I1"_s));
    EXPECT_TRUE(lines.contains(u"CoatOfArms: Nałęcz"_s));
    EXPECT_EQ(lines[lines.size() - 3], u"Described: 0"_s);
    EXPECT_EQ(lines[lines.size() - 2], u"ZnajdzD: -1"_s);
    EXPECT_EQ(lines.last(), u"ZnajdzR: 1,2"_s); // married twice
    // Text of several lines stays on one line.
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(u'\r'));
}

TEST(GedcomCommands, FailuresAndUsage)
{
    QTemporaryDir dir;
    const struct {
        QStringList args;
        int exitCode;
        const char *errContains;
    } cases[] = {
        {{u"osoba"_s, example, u"I999"_s}, 1, "Nie ma osoby o identyfikatorze I999"},
        {{u"osoba"_s, example, u"i1"_s}, 1, "Nie ma osoby"},
        {{u"info"_s, dir.filePath(u"brak.ged"_s)}, 1, "Nie znaleziono pliku"},
        {{u"info"_s, writeFile(dir, u"portret.jpg"_s, "\xFF\xD8\xFF\xE0")}, 1,
         "Plik 'portret.jpg' nie jest plikiem GEDCOM"},
        {{u"osoby"_s}, 2, "Nieprawidłowa liczba argumentów"},
        {{u"info"_s, u"--nieznana"_s, example}, 2, ""},
        {{u"nieznane"_s}, 2, "Nieznane polecenie"},
        {{}, 2, "Użycie"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.errContains))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_EQ(runCli({u"--version"_s}).out, u"potomnik-cli 0.1.0\n"_s);
    EXPECT_EQ(runCli({u"info"_s, u"--help"_s}).exitCode, 0);
}

} // namespace
