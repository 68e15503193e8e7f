// Ages in words: "5 lat", "3 latka", "1 roczek", "22 lata", "1 miesiąca", "29 dni".
//
// Errors: a date text that denotes no date throws LanguageError
// (language/languageerror.h); nothing else is thrown.
#pragma once

#include "gedcom/dates.h"

#include <QDate>
#include <QString>
#include <QStringView>

namespace potomnik {

// The age between two dates: the number, one space and the word, or empty text
// when no age can be given.
//  DataOd      the earlier date (the birth), read as readDateText reads it
//              (language/dates_pl.h): a year alone counts from 1 January, a month
//              and year from the first of the month, a day-month-year text is a
//              full date.
//  DataDo      the later date (the death); today's date is passed as a QDate.
//  WMianowniku true: the nominative, where the age stands alone ("3 latka");
//              false: the genitive after "w wieku" ("3 lat").
// Whole years when there is at least one, else whole months, else days.
// Empty text when either date is empty or a month and day without a year, when
// the dates are equal, and when DataDo is earlier than DataOd.
QString WiekSlownie(QStringView DataOd, QStringView DataDo, bool WMianowniku);

// The age between two date values, only as precise as they are:
//  - two days without qualifiers: the exact age, as for two full dates above;
//  - dates that are a month, a year, approximate or a short range (the
//    possible ages differ by at most two years): "około 68 lat" (whole years,
//    one at least; "około 1 roku");
//  - a bound on one side (before, after, from, to) and a known day, month or
//    year on the other: "ponad 58 lat" or "mniej niż 59 lat" where that is
//    what the dates say;
//  - anything else (a phrase, an unreadable text, a wide range, a date
//    without a year, a later date first): empty text.
// The bounds take the accusative where the age stands alone ("ponad 2 lata",
// "mniej niż 1 rok") and the genitive after "w wieku" ("ponad 2 lat").
QString WiekSlownie(const DateValue &DataOd, const DateValue &DataDo, bool WMianowniku);
QString WiekSlownie(const DateValue &DataOd, QDate DataDo, bool WMianowniku);
QString WiekSlownie(QStringView DataOd, QDate DataDo, bool WMianowniku);

} // namespace potomnik
