#include "gedcom/dates_calendars.h"

#include <QDate>

namespace potomnik::calendars {

namespace {

// Division rounding down, also for negative numbers.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

bool gregorianLeap(qint64 year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool julianLeap(qint64 year)
{
    return floorDiv(year, 4) * 4 == year;
}

// Days from 1 March of the year before to the month's first day, in the
// calendars whose leap day ends February.
qint64 marchBased(qint64 year, int month, int day, qint64 &shiftedYear)
{
    const int a = (14 - month) / 12;
    shiftedYear = year + 4800 - a;
    const int m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * shiftedYear + floorDiv(shiftedYear, 4);
}

// --- The French Republic -------------------------------------------------------
//
// Year 1 began on 22 September 1792. The years 3, 7 and 11 had a sixth extra
// day; past the calendar's own use the leap years follow the Gregorian rule
// shifted to the Republic's years.

constexpr qint64 FrenchEpoch = 2375840; // 1 Vendémiaire of year 1

bool frenchLeap(qint64 year)
{
    if (year <= 14)
        return year == 3 || year == 7 || year == 11;
    return gregorianLeap(year);
}

qint64 frenchLeapsBefore(qint64 year)
{
    qint64 leaps = 0;
    for (qint64 y = 1; y < year && y <= 14; ++y)
        leaps += frenchLeap(y) ? 1 : 0;
    if (year > 15) {
        const auto upTo = [](qint64 y) { return y / 4 - y / 100 + y / 400; };
        leaps += upTo(year - 1) - upTo(14);
    }
    return leaps;
}

// --- The Hebrew calendar -------------------------------------------------------
//
// The months counted from Nisan (1) as the arithmetic is usually written:
// Tishri is 7, Adar (Adar I in a leap year) 12, Adar II 13.

bool hebrewLeap(qint64 year)
{
    return ((7 * year + 1) % 19 + 19) % 19 < 7;
}

// Days from the calendar's epoch to the new year (Tishri 1), with the
// postponements that keep it off the wrong weekdays.
qint64 hebrewElapsedDays(qint64 year)
{
    const qint64 months = floorDiv(235 * year - 234, 19);
    const qint64 parts = 12084 + 13753 * months;
    qint64 day = months * 29 + floorDiv(parts, 25920);
    if ((3 * (day + 1)) % 7 < 3)
        ++day;
    return day;
}

qint64 hebrewNewYearDelay(qint64 year)
{
    const qint64 last = hebrewElapsedDays(year - 1);
    const qint64 present = hebrewElapsedDays(year);
    const qint64 next = hebrewElapsedDays(year + 1);
    if (next - present == 356)
        return 2;
    if (present - last == 382)
        return 1;
    return 0;
}

// Added to the elapsed days it gives the Julian day number of Tishri 1.
constexpr qint64 HebrewEpoch = 347998;

qint64 hebrewNewYear(qint64 year)
{
    return HebrewEpoch + hebrewElapsedDays(year) + hebrewNewYearDelay(year);
}

qint64 hebrewYearDays(qint64 year)
{
    return hebrewNewYear(year + 1) - hebrewNewYear(year);
}

// Days of a month counted from Nisan.
int hebrewMonthDays(qint64 year, int month)
{
    if (month == 2 || month == 4 || month == 6 || month == 10 || month == 13)
        return 29;
    if (month == 12 && !hebrewLeap(year))
        return 29;
    const qint64 days = hebrewYearDays(year) % 10;
    if (month == 8 && days != 5)
        return 29; // Heshvan is long only in a complete year
    if (month == 9 && days == 3)
        return 29; // Kislev is short in a deficient year
    return 30;
}

// GEDCOM's month (1 Tishri … 13 Elul) counted from Nisan.
int fromNisan(int gedcomMonth)
{
    return gedcomMonth <= 7 ? gedcomMonth + 6 : gedcomMonth - 7;
}

} // namespace

int monthsInYear(Calendar calendar, int year)
{
    switch (calendar) {
    case Calendar::Gregorian:
    case Calendar::Julian:
        return 12;
    case Calendar::French:
        return 13;
    case Calendar::Hebrew:
        return hebrewLeap(year) ? 13 : 12;
    }
    return 12;
}

int daysInMonth(Calendar calendar, int year, int month)
{
    if (month < 1 || month > 13)
        return 0;
    switch (calendar) {
    case Calendar::Gregorian:
    case Calendar::Julian: {
        if (month > 12)
            return 0;
        static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = calendar == Calendar::Gregorian ? gregorianLeap(year) : julianLeap(year);
        return month == 2 && leap ? 29 : days[month - 1];
    }
    case Calendar::French:
        if (year < 1)
            return 0;
        return month < 13 ? 30 : frenchLeap(year) ? 6 : 5;
    case Calendar::Hebrew:
        if (year < 1)
            return 0;
        if (month == 7 && !hebrewLeap(year))
            return 0; // Adar II
        return hebrewMonthDays(year, fromNisan(month));
    }
    return 0;
}

std::optional<qint64> dayNumber(Calendar calendar, int year, int month, int day)
{
    if (day < 1 || day > daysInMonth(calendar, year, month))
        return std::nullopt;
    switch (calendar) {
    case Calendar::Gregorian: {
        qint64 y = 0;
        const qint64 n = marchBased(year, month, day, y);
        return n - floorDiv(y, 100) + floorDiv(y, 400) - 32045;
    }
    case Calendar::Julian: {
        qint64 y = 0;
        return marchBased(year, month, day, y) - 32083;
    }
    case Calendar::French:
        return FrenchEpoch + 365 * qint64(year - 1) + frenchLeapsBefore(year) + 30 * (month - 1)
            + day - 1;
    case Calendar::Hebrew: {
        // From the new year (Tishri) through the months before this one.
        qint64 n = hebrewNewYear(year) + day - 1;
        const int target = fromNisan(month);
        const int months = hebrewLeap(year) ? 13 : 12;
        if (target < 7) {
            for (int m = 7; m <= months; ++m)
                n += hebrewMonthDays(year, m);
            for (int m = 1; m < target; ++m)
                n += hebrewMonthDays(year, m);
        } else {
            for (int m = 7; m < target; ++m)
                n += hebrewMonthDays(year, m);
        }
        return n;
    }
    }
    return std::nullopt;
}

GregorianDay gregorianDay(qint64 dayNumber)
{
    const QDate d = QDate::fromJulianDay(dayNumber);
    // QDate has no year 0: its year -1 is 1 B.C.
    return {d.year() < 0 ? d.year() + 1 : d.year(), d.month(), d.day()};
}

} // namespace potomnik::calendars
