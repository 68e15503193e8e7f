#include "gedcom/dates.h"

#include <gtest/gtest.h>

using namespace potomnik;

namespace {

struct DateCase {
    const char *input;
    const char *expected;
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << '"' << c.input << '"';
}

class NormalizujDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(NormalizujDateTest, GivesStoredForm)
{
    const DateCase &c = GetParam();
    EXPECT_EQ(NormalizujDate(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
        << "input: " << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizujDateTest,
    testing::Values(
        // English abbreviations, any letter case.
        DateCase{"12 JAN 1900", "1900-01-12"}, DateCase{"12 jan 1900", "1900-01-12"},
        DateCase{"MAY 1900", "1900-05"}, DateCase{"1900", "1900"},
        // Polish words: genitive, nominative, abbreviation; longer words first.
        DateCase{"12 stycznia 1900", "1900-01-12"}, DateCase{"12 styczeń 1900", "1900-01-12"},
        DateCase{"12 sty 1900", "1900-01-12"}, DateCase{"3 maja 1791", "1791-05-3"},
        DateCase{"1 września 1939", "1939-09-1"}, DateCase{"7 WRZESIEŃ 1939", "1939-09-7"},
        DateCase{"2 października 1920", "1920-10-2"}, DateCase{"2 paź 1920", "1920-10-2"},
        DateCase{"czerwiec 1920", "1920-06"}, DateCase{"15 lipca 1410", "1410-07-15"},
        // Dots and hyphens as separators.
        DateCase{"12.05.1900", "1900-05-12"}, DateCase{"12-MAR-1900", "1900-03-12"},
        // GEDCOM qualifiers are dropped.
        DateCase{"ABT 1900", "1900"}, DateCase{"BEF 1 JAN 1900", "1900-01-1"},
        DateCase{"AFT MAR 1900", "1900-03"},
        // Zero parts become 1; impossible dates and months are dropped.
        DateCase{"00 JAN 1900", "1900-01-1"}, DateCase{"30 FEB 1900", ""},
        DateCase{"29 FEB 1900", ""}, DateCase{"29 FEB 1904", "1904-02-29"},
        DateCase{"5 13 1900", ""},
        // An ISO-ordered value comes out reversed and is kept.
        DateCase{"1900-05-12", "12-05-1900"}, DateCase{"1900-02-30", ""},
        // Nothing usable.
        DateCase{"?", ""}, DateCase{"", ""}, DateCase{"12/05/1900", ""},
        DateCase{"BET 1900 AND 1910", ""}, DateCase{"1 2 3 1900", ""},
        // Leading zeros stay; a year alone passes unchanged.
        DateCase{"05 MAR 1900", "1900-03-05"}, DateCase{"950", "950"},
        DateCase{"99999999999999999999", "99999999999999999999"}));

} // namespace

namespace {

// The reader hands dates over as UTF-8 bytes; they must read exactly as the
// same text does.
TEST(NormalizujDateBytes, AgreesWithTheTextForm)
{
    const char *pieces[] = {"12", "0", "00", "1900", "05", "31", "13", "99999999999", "JAN",
                            "mar", "Maj", "maja", "marzec", "MAY", "sty", "stycznia", "luty",
                            "październik", "wrzesień", "sie", "ABT", "BEF", "x", "?", "",
                            "12mar", "MAR1900", "1900?", "ABOUT", "FROM", "TO", "Lutego",
                            "xmarx", "abt,", "29", "02", "FEB"};
    const char *separators[] = {" ", "-", ".", "  ", "/"};
    quint32 seed = 12345;
    const auto next = [&seed](quint32 n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 20000; ++round) {
        QByteArray value;
        const quint32 count = 1 + next(4);
        for (quint32 i = 0; i < count; ++i) {
            if (i)
                value += separators[next(std::size(separators))];
            value += pieces[next(std::size(pieces))];
        }
        ASSERT_EQ(NormalizujDate(QByteArrayView(value)), NormalizujDate(QString::fromUtf8(value)))
            << value.toStdString();
    }
}

} // namespace

namespace {

TEST(DateQualifier, SignsAndGedcomWords)
{
    const struct {
        const char *value;
        const char *qualifier;
        const char *rest;
    } cases[] = {
        {"<1850", "przed ", "1850"}, {"~MAR 1900", "około ", "MAR 1900"}, {">1900", "po ", "1900"},
        {"ABT 1835", "około ", "ABT 1835"}, {"est 1835", "około ", "est 1835"},
        {"CAL 1835", "około ", "CAL 1835"}, {"BEF 1 JAN 1900", "przed ", "BEF 1 JAN 1900"},
        {"AFT 1900", "po ", "AFT 1900"}, {"12 MAR 1900", "", "12 MAR 1900"},
        {"BET 1900 AND 1910", "", "BET 1900 AND 1910"}, {"ABTX 1900", "", "ABTX 1900"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        QByteArrayView rest;
        EXPECT_EQ(dateQualifier(c.value, &rest), QString::fromUtf8(c.qualifier));
        EXPECT_EQ(rest, QByteArrayView(c.rest));
    }
}

} // namespace
