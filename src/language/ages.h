// Ages in words: "5 lat", "3 latka", "1 roczek", "22 lata", "1 miesiąca", "29 dni".
//
// Errors: a date text that denotes no date throws LanguageError
// (language/languageerror.h); nothing else is thrown.
#pragma once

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
QString WiekSlownie(QStringView DataOd, QDate DataDo, bool WMianowniku);

} // namespace potomnik
