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
