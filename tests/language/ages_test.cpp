#include "language/ages.h"

#include "language/languageerror.h"

#include <gtest/gtest.h>

using namespace potomnik;

namespace {

struct AgeCase {
    const char *from;
    const char *to;
    bool nominative;
    const char *expected;
};

TEST(WiekSlownie, Ages)
{
    const AgeCase cases[] = {
        {"1900-03-12", "1905-03-11", true, "4 latka"},
        {"1900-03-12", "1905-03-12", true, "5 lat"},
        {"1901-06-1", "1923-07-1", true, "22 lata"},
        {"1900-03-12", "1900-04-20", false, "1 miesiąca"},
        {"1900-03-12", "1900-04-10", true, "29 dni"},
        {"1900-03-12", "1900-03-13", false, "1 dnia"},
        {"1900", "1901", false, "1 roczku"},
        // Years: 1, 2-4, 12-14 and every number ending in them, 22-24, others.
        {"1900", "1901", true, "1 roczek"},
        {"1900", "1902", true, "2 latka"},
        {"1900", "1904", false, "4 lat"},
        {"1900", "1905", true, "5 lat"},
        {"1900", "1912", true, "12 lat"},
        {"1900", "1913", true, "13 lat"},
        {"1900", "1914", false, "14 lat"},
        {"1900", "1922", false, "22 lat"},
        {"1900", "1924", true, "24 lata"},
        {"1900", "1932", true, "32 lata"},
        {"1900", "1950", true, "50 lat"},
        {"1800", "1913", true, "113 lat"},
        {"1800", "1903", true, "103 lata"},
        // Months and days.
        {"1900-03", "1900-04", true, "1 miesiąc"},
        {"1900-03", "1900-05", true, "2 miesiące"},
        {"1900-03", "1900-07", false, "4 miesięcy"},
        {"1900-03", "1900-08", true, "5 miesięcy"},
        {"1900-03-12", "1900-03-13", true, "1 dzień"},
        {"1900-01-31", "1900-02-28", true, "28 dni"},
        // A year alone counts from 1 January, a month and year from its first day.
        {"1900", "1950-12-31", true, "50 lat"},
        {"1900", "1900-02", false, "1 miesiąca"},
        {"1900", "1900-01-15", true, "14 dni"},
        // One day before the first birthday; 29 February birthdays.
        {"1900-03-12", "1901-03-11", true, "11 miesięcy"},
        {"1904-02-29", "1905-02-28", true, "11 miesięcy"},
        {"1904-02-29", "1905-03-01", true, "1 roczek"},
        {"1904-02-29", "1908-02-28", false, "3 lat"},
        {"1904-02-29", "1908-02-29", true, "4 latka"},
        // Day-first full dates.
        {"12-03-1900", "1905-03-12", true, "5 lat"},
        {"1900-03-12", "11-03-1905", true, "4 latka"},
        // No age: equal dates, a missing date, no year, a later date first.
        {"1900-03-12", "1900-03-12", true, ""},
        {"1900", "1900-01-1", true, ""},
        {"", "1900", true, ""},
        {"1900", "", false, ""},
        {"03-12", "1950", true, ""},
        {"1900", "03-12", true, ""},
        {"1905-03-12", "1900-03-12", true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from << " .. " << c.to << (c.nominative ? " M" : " D"));
        EXPECT_EQ(WiekSlownie(QString::fromUtf8(c.from), QString::fromUtf8(c.to), c.nominative),
                  QString::fromUtf8(c.expected));
    }
}

// Ages from the dates as a file writes them.
TEST(WiekSlownie, OnlyAsPreciseAsTheDates)
{
    const AgeCase cases[] = {
        // Two days: the exact age.
        {"12 MAR 1832", "3 NOV 1898", false, "66 lat"},
        {"12 MAR 1900", "11 MAR 1905", true, "4 latka"},
        {"12 MAR 1900", "20 APR 1900", false, "1 miesiąca"},
        {"12 MAR 1900", "13 MAR 1900", true, "1 dzień"},
        {"@#DJULIAN@ 1 JAN 1700", "12 JAN 1700", true, "1 dzień"},
        {"@#DJULIAN@ 31 DEC 1699", "@#DJULIAN@ 31 DEC 1700", true, "1 roczek"},
        // A year, a month or a qualifier: about, in whole years.
        {"1832", "1900", false, "około 68 lat"},
        {"1832", "1900", true, "około 68 lat"},
        {"ABT 1835", "14 FEB 1865", false, "około 29 lat"},
        {"12 MAR 1832", "1900", false, "około 68 lat"},
        {"MAR 1832", "NOV 1898", false, "około 66 lat"},
        {"ABT 12 MAR 1832", "3 NOV 1898", false, "około 66 lat"},
        {"12 MAR 1832", "CAL 3 NOV 1898", true, "około 66 lat"},
        {"1900", "1901", false, "około 1 roku"},
        {"BET 1850 AND 1851", "1900", false, "około 49 lat"},
        {"11 MAR 1698/99", "11 MAR 1750", true, "51 lat"},
        // A bound on one side.
        {"1 JAN 1799", "BEF 12 JAN 1857", true, "mniej niż 59 lat"},
        {"1 JAN 1799", "BEF 12 JAN 1857", false, "mniej niż 59 lat"},
        {"1799", "BEF 1857", true, "mniej niż 58 lat"},
        {"12 MAR 1832", "AFT 1890", true, "ponad 58 lat"},
        {"12 MAR 1832", "AFT 1 JAN 1834", true, "ponad 1 rok"},
        {"12 MAR 1832", "AFT 1 JAN 1834", false, "ponad 1 roku"},
        {"12 MAR 1832", "AFT 1835", true, "ponad 3 lata"},
        {"BEF 1832", "3 NOV 1898", false, "ponad 66 lat"},
        {"AFT 1832", "3 NOV 1898", false, "mniej niż 66 lat"},
        {"12 MAR 1832", "FROM 1890", true, "ponad 57 lat"},
        // No age.
        {"12 MAR 1900", "12 MAR 1900", true, ""},
        {"1900", "1900", true, ""},
        {"BET 1850 AND 1860", "1900", false, ""},
        {"BEF 1832", "AFT 1898", false, ""},
        {"ABT 1832", "AFT 1898", false, ""},
        {"1 JAN 1799", "BEF 1799", false, ""},
        {"12 MAR 1832", "(w czasie wojny)", false, ""},
        {"31 FEB 1832", "1900", false, ""},
        {"20 JUL", "1900", false, ""},
        {"", "1900", false, ""},
        {"1905", "1900", false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from << " .. " << c.to << (c.nominative ? " M" : " D"));
        EXPECT_EQ(WiekSlownie(DateValue::read(QString::fromUtf8(c.from)),
                              DateValue::read(QString::fromUtf8(c.to)), c.nominative),
                  QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(WiekSlownie(DateValue::read(u"12 MAR 1900"), QDate(1905, 3, 12), true), u"5 lat");
    EXPECT_EQ(WiekSlownie(DateValue::read(u"ABT 1900"), QDate(1905, 3, 12), true), u"około 4 lat");
    EXPECT_EQ(WiekSlownie(DateValue::read(u"1900"), QDate(), true), QString());
}

TEST(WiekSlownie, TodayAsQDate)
{
    EXPECT_EQ(WiekSlownie(u"1900-03-12", QDate(1905, 3, 12), true), u"5 lat");
    EXPECT_EQ(WiekSlownie(u"1900-03-12", QDate(), true), u"");
}

TEST(WiekSlownie, TextThatIsNoDateIsAnError)
{
    for (const char *text : {"1900-02-30", "abcdefg", "1900-13", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(WiekSlownie(QString::fromUtf8(text), u"1950", true), LanguageError);
        EXPECT_THROW(WiekSlownie(u"1850", QString::fromUtf8(text), true), LanguageError);
    }
}

} // namespace
