// Runs the built potomnik-cli with the data and wiek commands.

#include "cli/clirun.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using potomnik::test::runCli;
using CliResult = potomnik::test::CliRun;

namespace {

TEST(DatesCommands, Data)
{
    const struct {
        QStringList args;
        QString out;
    } cases[] = {
        {{u"12 MAR 1900"_s}, u"1900-03-12\ndnia 12 marca 1900 roku\n"_s},
        {{u"<MAR 1900"_s}, u"1900-03\nprzed marcem 1900 roku\n"_s},
        {{u"~1850"_s, u"--typ"_s, u"2"_s}, u"1850\nokoło 1850 roku\n"_s},
        {{u">3 maja 1791"_s, u"--typ"_s, u"3"_s}, u"1791-05-3\npo 3 maja 1791\n"_s},
        {{u"1900-05-12"_s}, u"12-05-1900\ndnia 12 maja 1900 roku\n"_s},
        {{u"?"_s}, u"\n\n"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliResult r = runCli(QStringList{u"data"_s} + c.args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(DatesCommands, Wiek)
{
    CliResult r = runCli({u"wiek"_s, u"12 MAR 1900"_s, u"11 MAR 1905"_s});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, u"4 lat\n"_s);
    r = runCli({u"wiek"_s, u"12 MAR 1900"_s, u"~11 MAR 1905"_s, u"--mianownik"_s});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, u"4 latka\n"_s);
    r = runCli({u"wiek"_s, u"12 MAR 1900"_s, u"12 MAR"_s});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, u"\n"_s);
}

TEST(DatesCommands, WrongUsage)
{
    for (const QStringList &args :
         {QStringList{u"data"_s}, QStringList{u"data"_s, u"1900"_s, u"--typ"_s, u"4"_s},
          QStringList{u"data"_s, u"1900"_s, u"--nic"_s}, QStringList{u"wiek"_s, u"1900"_s}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
    }
}

} // namespace
