/*
 * Runs the odmien subcommand, which prints a person's name phrase in the case chosen by
 * --przypadek for the sex given by --plec, and checks stdout, stderr and the exit code. The
 * OdmienCommand fixture gives each run an empty dictionary folder, so only built-in tables, rules
 * and exception lists answer. Two tests supply their own SlownikI.odm or SlownikN.odm to show user
 * rows being used. With --zrodlo, one indented line per word follows the phrase and names where
 * its form came from. A compound surname gets a further-indented line for each part. Every wrong
 * usage must end with code 2, print nothing on stdout and explain itself on stderr.
 */
#include "app/codepage.h"

#include "support/testsupport.h"

#include "cli/clirun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using potomnik::test::CliRun;

namespace {

// The call is qualified, so it reaches the shared helper rather than recursing into this local
// function of the same name.
CliRun runCli(const QStringList &args)
{
    return potomnik::test::runCli(QStringList{u"odmien"_s} + args);
}

// Every run reads its dictionaries from an empty folder unless it brings its own.
class OdmienCommand : public testing::Test {
protected:
    QTemporaryDir empty;
    // Takes the list by value and puts --slowniki with the fixture's empty folder in front of the
    // test's own arguments.
    QStringList withEmpty(QStringList args) { return QStringList{u"--slowniki"_s, empty.path()} + args; }
};

TEST_F(OdmienCommand, PrintsTheBookPhrase)
{
    // --tryb 3 prints the surname first, undeclined. --tryb 2 with an empty given-name argument
    // prints only the declined surname. Without --plec the given name still declines but the
    // surname does not.
    const struct {
        QStringList args;
        const char *expected;
    } cases[] = {
        {{u"--plec"_s, u"M"_s, u"--przypadek"_s, u"D"_s, u"Jan Maria"_s, u"Kowalski"_s},
         "Jana Marii Kowalskiego\n"},
        {{u"--plec"_s, u"F"_s, u"--przypadek"_s, u"B"_s, u"--drugie-nazwisko"_s, u"Nowak"_s,
          u"--herb"_s, u"Nałęcz"_s, u"Anna"_s, u"Kowalska"_s},
         "Annę Kowalską (Nowak) h. Nałęcz\n"},
        {{u"--tryb"_s, u"3"_s, u"Jan Maria"_s, u"Kowalski"_s}, "Kowalski Jan Maria\n"},
        {{u"--tryb"_s, u"2"_s, u"--plec"_s, u"M"_s, u"--przypadek"_s, u"D"_s, u""_s, u"Nowak"_s},
         "Nowaka\n"},
        // Without a sex the surname stays as written.
        {{u"--przypadek"_s, u"D"_s, u"Jan"_s, u"Kowalski"_s}, "Jana Kowalski\n"},
    };
    for (const auto &c : cases) {
        // Labels any failure with the argument list of the case being run.
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = runCli(withEmpty(c.args));
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.expected));
    }
}

TEST_F(OdmienCommand, ReadsTheUserDictionariesOfTheGivenFolder)
{
    QTemporaryDir dir;
    // The accusative "Adę" is taken from this user row even with --plec M. "Jan", which is absent
    // from both files, still declines from built-in sources.
    potomnik::test::writeFile(dir, u"SlownikI.odm"_s,
                              potomnik::toCp1250(u"K;Adam;Ady;;Adę;;;\r\n"_s));
    potomnik::test::writeFile(dir, u"SlownikN.odm"_s,
                              potomnik::toCp1250(u"M;Wilk;Wilka;;Wilka;;;\r\n"_s));
    const CliRun r = runCli({u"--slowniki"_s, dir.path(), u"--plec"_s, u"M"_s, u"--przypadek"_s,
                          u"B"_s, u"Adam Jan"_s, u"Wilk"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, u"Adę Jana Wilka\n"_s);
}

// The second layer answers for the names that the tables leave undeclined.
TEST_F(OdmienCommand, DeclinesNamesOutsideTheTables)
{
    // These cases cover a feminine surname ending in a consonant (left as is) and double given
    // names. They also cover a hyphenated surname (each part declined on its own) and all-capital
    // input, which keeps its capitals.
    const struct {
        QStringList args;
        const char *expected;
    } cases[] = {
        {{u"--plec"_s, u"F"_s, u"--przypadek"_s, u"B"_s, u"Albina Luiza"_s, u"Mazur"_s},
         "Albinę Luizę Mazur\n"},
        {{u"--plec"_s, u"M"_s, u"--przypadek"_s, u"D"_s, u"Walenty Augustyn"_s, u"Kołodziej"_s},
         "Walentego Augustyna Kołodzieja\n"},
        {{u"--plec"_s, u"M"_s, u"--przypadek"_s, u"D"_s, u"Jan"_s, u"Wróbel-Bieniek"_s},
         "Jana Wróbla-Bieńka\n"},
        {{u"--plec"_s, u"F"_s, u"--przypadek"_s, u"D"_s, u"Anna"_s, u"Wrona"_s}, "Anny Wrony\n"},
        {{u"--plec"_s, u"M"_s, u"--przypadek"_s, u"B"_s, u"JAN"_s, u"SCHMIDT"_s},
         "JANA SCHMIDTA\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = runCli(withEmpty(c.args));
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.expected));
    }
}

TEST_F(OdmienCommand, SourceOfEveryForm)
{
    QTemporaryDir dir;
    // Gives an irregular genitive for Nowak. The --zrodlo output reports it as user entry 1
    // matched on the ending "Nowak". The second surname KOWALSKI is declined as if written in
    // lowercase, then printed in capitals.
    potomnik::test::writeFile(dir, u"SlownikN.odm"_s,
                              potomnik::toCp1250(u"M;Nowak;Nowakiewicza;;Nowakiewicza;;;\r\n"_s));
    const CliRun r = runCli({u"--slowniki"_s, dir.path(), u"--zrodlo"_s, u"--plec"_s, u"M"_s,
                             u"--przypadek"_s, u"D"_s, u"--drugie-nazwisko"_s, u"KOWALSKI"_s,
                             u"Jan Augustyn Otto"_s, u"Nowak-Wróbel"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, u"Jana Augustyna Ottona Nowakiewicza-Wróbla (KOWALSKIEGO)\n"
                     "  Jan → Jana: wbudowana tabela imion, wiersz 156\n"
                     "  Augustyn → Augustyna: reguła odmiany (końcówka „n”)\n"
                     "  Otto → Ottona: lista wyjątków\n"
                     "  Nowak-Wróbel → Nowakiewicza-Wróbla: nazwisko złożone, każda część osobno\n"
                     "    Nowakiewicza: słownik użytkownika SlownikN.odm, wpis 1 "
                     "(końcówka „Nowak”)\n"
                     "    Wróbla: lista wyjątków\n"
                     "  KOWALSKI (drugie nazwisko) → KOWALSKIEGO: wbudowana reguła nazwisk, wiersz 0 "
                     "(końcówka „ski”), odmienione jak zapisane małymi literami\n"_s);

    // Without --plec, every word stays as written and its source says the sex is unknown.
    const CliRun unknown =
        runCli(withEmpty({u"--zrodlo"_s, u"--przypadek"_s, u"D"_s, u"Bożydar"_s, u"Mazur"_s}));
    EXPECT_EQ(unknown.out, u"Bożydar Mazur\n"
                           "  Bożydar → Bożydar: bez odmiany (płeć nieznana)\n"
                           "  Mazur → Mazur: bez odmiany (płeć nieznana)\n"_s);
    // With a sex given, Doris and Mazur still stay as written, because no row or rule applies to
    // them.
    const CliRun woman = runCli(withEmpty({u"--zrodlo"_s, u"--plec"_s, u"F"_s, u"--przypadek"_s,
                                           u"D"_s, u"Doris"_s, u"Mazur"_s}));
    EXPECT_EQ(woman.out, u"Doris Mazur\n"
                         "  Doris → Doris: bez odmiany (nie dotyczy go żaden wiersz ani reguła)\n"
                         "  Mazur → Mazur: bez odmiany (nie dotyczy go żaden wiersz ani reguła)\n"_s);
}

TEST_F(OdmienCommand, SourceOfForeignNamesAndTitles)
{
    // "Dr." passes through unchanged as a title. "van Moore" is reported as one unit, so the
    // particle stays and only the name takes the apostrophe and ending.
    const CliRun r = runCli(withEmpty({u"--zrodlo"_s, u"--plec"_s, u"M"_s, u"--przypadek"_s,
                                       u"D"_s, u"Dr. George Harry"_s, u"van Moore"_s}));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, u"Dr. George'a Harry'ego van Moore'a\n"
                     "  Dr. → Dr.: tytuł lub partykuła: bez odmiany\n"
                     "  George → George'a: obce imię lub nazwisko: nieme -e: apostrof i -a\n"
                     "  Harry → Harry'ego: obce imię lub nazwisko: -y wymawiane [i]: apostrof i "
                     "-ego\n"
                     "  van Moore → van Moore'a: obce imię lub nazwisko: nieme -e: apostrof i -a\n"_s);
}

TEST_F(OdmienCommand, WrongUsageEndsWithCodeTwo)
{
    // In order: no arguments, and three positional words. Then a bad sex value, a bad case value
    // and a --tryb outside the accepted values. Then an unknown option, an option missing its
    // value, and a dictionary folder that does not exist.
    const QStringList wrong[] = {
        {},
        {u"Jan"_s, u"Kowalski"_s, u"Nowak"_s},
        {u"--plec"_s, u"K"_s, u"Jan"_s},
        {u"--przypadek"_s, u"C"_s, u"Jan"_s},
        {u"--tryb"_s, u"4"_s, u"Jan"_s},
        {u"--nieznana"_s, u"Jan"_s},
        {u"Jan"_s, u"--tryb"_s},
        {u"--slowniki"_s, empty.filePath(u"brak"_s), u"Jan"_s},
    };
    for (const QStringList &args : wrong) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.isEmpty());
    }
    // Help goes to stdout, not stderr, and ends with 0.
    const CliRun help = runCli({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(u"Użycie: potomnik-cli odmien"_s));
}

} // namespace
