/*
 * Runs the miejsce subcommand of the command-line tool and checks its printed report for a place
 * name: the name as given, the form used in a label, the phrase without declension, the locative,
 * and the source of that locative. The table-driven test points --slowniki at an empty temporary
 * folder, so every expected source is a built-in one. A second test writes its own cp1250
 * dictionary and expects that entry to be chosen. The last test checks only exit codes: 2 for
 * wrong usage, 0 for --help.
 */
#include "app/codepage.h"

#include "support/testsupport.h"

#include "cli/clirun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using potomnik::test::CliRun;

namespace {

// Puts the subcommand name first, so each test passes only options and the place.
CliRun runMiejsce(const QStringList &args)
{
    return potomnik::test::runCli(QStringList{u"miejsce"_s} + args);
}

TEST(MiejsceCommand, PrintsBothStylesAndTheSource)
{
    // Stays empty for the whole test. The folder must exist, because a missing --slowniki folder
    // ends with code 2 (see UsageErrors).
    QTemporaryDir empty;
    const struct {
        QStringList args;
        const char16_t *expected;
    } cases[] = {
        {{u"Nowy Sącz"_s},
         u"miejsce: Nowy Sącz\nw_etykiecie: Nowy Sącz\nbez_odmiany: w miejscowości Nowy Sącz\n"
         u"miejscownik: w Nowym Sączu\nzrodlo: złożone z form wyrazów nazwy\n"},
        {{u"Wrocław, dolnośląskie, Polska"_s},
         u"miejsce: Wrocław, dolnośląskie, Polska\nw_etykiecie: Wrocław\n"
         u"bez_odmiany: w miejscowości Wrocław\nmiejscownik: we Wrocławiu\n"
         u"zrodlo: tabela miejscowników (słownik PoliMorf)\n"},
        {{u"Mędrzechów"_s},
         u"miejsce: Mędrzechów\nw_etykiecie: Mędrzechów\nbez_odmiany: w miejscowości Mędrzechów\n"
         u"miejscownik: w Mędrzechowie\nzrodlo: reguła końcówki „-ów”\n"},
        {{u"Saint-Lô, 50000, France"_s},
         u"miejsce: Saint-Lô, 50000, France\nw_etykiecie: Saint-Lô (Francja)\n"
         u"bez_odmiany: w miejscowości Saint-Lô (Francja)\n"
         u"miejscownik: w miejscowości Saint-Lô (Francja)\n"
         u"zrodlo: brak pewnej formy — księga pisze „w miejscowości”\n"},
        {{u"--forma"_s, u"Subdivision, Town, Country"_s, u"Katedra, Tarnów, Polska"_s},
         u"miejsce: Katedra, Tarnów, Polska\nw_etykiecie: Tarnów (katedra)\n"
         u"bez_odmiany: w miejscowości Tarnów (katedra)\nmiejscownik: w Tarnowie (katedra)\n"
         u"zrodlo: tabela miejscowników (słownik PoliMorf)\n"},
    };
    // In the --forma case, the pattern maps "Katedra" to the subdivision and "Tarnów" to the town.
    // So the town leads the label and the subdivision follows it in lowercase in parentheses.
    for (const auto &c : cases) {
        const CliRun r = runMiejsce(QStringList{u"--slowniki"_s, empty.path()} + c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf16(c.expected));
    }
}

TEST(MiejsceCommand, TheUsersDictionaryWins)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"SlownikM.odm"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Semicolon-separated rows in cp1250 with CRLF endings. Hel is the first row, so the source
    // line reports "wpis 1"; the Kraków row is present but not asked for.
    file.write(potomnik::toCp1250(u";Hel;;;;;na Helu;\r\n;Kraków;;;;;Krakowie;\r\n"_s));
    file.close();
    const CliRun r = runMiejsce({u"--slowniki"_s, dir.path(), u"Hel"_s});
    EXPECT_EQ(r.out, u"miejsce: Hel\nw_etykiecie: Hel\nbez_odmiany: w miejscowości Hel\n"
                     u"miejscownik: na Helu\nzrodlo: słownik użytkownika SlownikM.odm, wpis 1\n"_s);
}

TEST(MiejsceCommand, UsageErrors)
{
    // No place and two places are both usage errors, as is a dictionary folder that does not
    // exist. Only --help ends with 0.
    EXPECT_EQ(runMiejsce({}).exitCode, 2);
    EXPECT_EQ(runMiejsce({u"A"_s, u"B"_s}).exitCode, 2);
    EXPECT_EQ(runMiejsce({u"--slowniki"_s, u"/nie/ma/takiego"_s, u"Kraków"_s}).exitCode, 2);
    EXPECT_EQ(runMiejsce({u"--help"_s}).exitCode, 0);
}

} // namespace
