#include "app/codepage.h"

#include "support/testsupport.h"

#include "cli/clirun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using potomnik::test::CliRun;

namespace {

CliRun runCli(const QStringList &args)
{
    return potomnik::test::runCli(QStringList{u"odmien"_s} + args);
}

// Every run reads its dictionaries from an empty folder unless it brings its own.
class OdmienCommand : public testing::Test {
protected:
    QTemporaryDir empty;
    QStringList withEmpty(QStringList args) { return QStringList{u"--slowniki"_s, empty.path()} + args; }
};

TEST_F(OdmienCommand, PrintsTheBookPhrase)
{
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
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = runCli(withEmpty(c.args));
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.expected));
    }
}

TEST_F(OdmienCommand, ReadsTheUserDictionariesOfTheGivenFolder)
{
    QTemporaryDir dir;
    potomnik::test::writeFile(dir, u"SlownikI.odm"_s,
                              potomnik::toCp1250(u"K;Adam;Ady;;Adę;;;\r\n"_s));
    potomnik::test::writeFile(dir, u"SlownikN.odm"_s,
                              potomnik::toCp1250(u"M;Wilk;Wilka;;Wilka;;;\r\n"_s));
    const CliRun r = runCli({u"--slowniki"_s, dir.path(), u"--plec"_s, u"M"_s, u"--przypadek"_s,
                          u"B"_s, u"Adam Jan"_s, u"Wilk"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, u"Adę Jana Wilka\n"_s);
}

TEST_F(OdmienCommand, WrongUsageEndsWithCodeTwo)
{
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
    const CliRun help = runCli({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(u"Użycie: potomnik-cli odmien"_s));
}

} // namespace
