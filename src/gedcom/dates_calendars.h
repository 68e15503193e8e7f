// The calendars a GEDCOM date may be written in, and the count of days that
// puts their dates on one line: the Julian day number (the day that began at
// noon of 1 January 4713 B.C. in the Julian calendar is day 0).
#pragma once

#include <QtGlobal>

#include <optional>

namespace potomnik {

enum class Calendar : quint8 {
    Gregorian,
    Julian,
    French, // the calendar of the French Republic (years from 22 September 1792)
    Hebrew,
};

// Years are astronomical: 1 B.C. is year 0, 2 B.C. is year -1.
namespace calendars {

// How many months a year of the calendar has (13 for the French calendar's
// extra days and for a Hebrew leap year).
int monthsInYear(Calendar calendar, int year);
// How many days a month has; 0 for a month the year does not have.
int daysInMonth(Calendar calendar, int year, int month);

// The Julian day number of a day; nothing when the day does not exist.
// Hebrew months are numbered as GEDCOM lists them: 1 Tishri to 13 Elul, with
// 6 Adar (Adar I in a leap year) and 7 Adar II, which only a leap year has.
// French years begin with year 1; a French or Hebrew year below 1 does not exist.
std::optional<qint64> dayNumber(Calendar calendar, int year, int month, int day);

// The Gregorian year, month and day of a Julian day number.
struct GregorianDay {
    int year;
    int month;
    int day;
};
GregorianDay gregorianDay(qint64 dayNumber);

} // namespace calendars

} // namespace potomnik
