// Dates in Polish words, as the family book writes them: "dnia 12 marca 1900 roku",
// "w marcu 1900 roku", "przed 1900 rokiem".
//
// Errors: a date text that denotes no date, or an Odmiana or Okres outside the
// values listed below, throws LanguageError (language/languageerror.h). Nothing
// else is thrown and nothing is caught here.
#pragma once

#include "gedcom/dates.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace potomnik {

// A date text read into its parts.
struct DateParts {
    enum class Form {
        Year,      // 1900
        YearMonth, // 1900-03
        Full,      // 1900-03-12, also written day first (12-03-1900)
        MonthDay,  // 03-12: 12 March, no year
    };
    Form form = Form::Year;
    int year = 0;     // Year: 0 when the text does not fit a number
    int month = 0;    // all forms but Year
    int day = 0;      // Full and MonthDay
    QString yearText; // Year: the text as written, spaces trimmed
};

// Reads a date in the stored form (year, year-month, year-month-day joined by
// "-", leading zeros allowed), in the day-month-year order that an ISO-ordered
// GEDCOM value takes after normalisation (12-05-1900), or month-day without a
// year. The form follows from the parts, not from the length of the text:
//   - one part: a year;
//   - three parts: year-month-day when that is a valid date, else day-month-year
//     when that is one;
//   - two parts: month-day when the first part has one or two digits, is a month
//     and the second is a day of that month (29 February included); otherwise
//     year-month with a valid month.
// Every part is plain digits. Spaces around the whole text are ignored.
// Gives nothing for any other text, an empty one included.
std::optional<DateParts> readDateText(QStringView text);

// The date phrase.
//  Datas   the date, as readDateText reads it (never empty).
//  Odmiana the month's form: 0 nominative, 1 genitive, 2 locative with its
//          preposition ("w marcu"). The book always passes 1.
//  Typ     1: "dnia 12 marca 1900 roku", 2: "12 marca 1900 roku", 3: "12 marca 1900";
//          any other value gives empty text.
//  Okres   the qualifier: "przed ", "około ", "po " or empty (the trailing space
//          may be left out).
// Without a qualifier: "dnia 12 marca 1900 roku" (Typ 1), "w marcu 1900 roku",
// "we wrześniu 1900 roku", "w 1900 roku", "12 marca" (no year). A qualifier takes
// the place of "dnia" and of "w", and the month or year after it takes its case:
// "przed 12 marca 1900 roku", "przed marcem 1900 roku", "około marca 1900 roku",
// "po marcu 1900 roku", "przed 1900 rokiem", "około 1900 roku", "po 1900 roku".
// Typ 3 leaves out "roku"; for a year alone it gives the year's text and leaves
// out the qualifier too. A date without a year reads the same under every Typ.
// With Odmiana 0 a month and year keeps the nominative after any qualifier.
QString dataPL(QStringView Datas, int Odmiana, int Typ, QStringView Okres);

// The words of a date value, as the book writes them:
//   exact       "dnia 12 marca 1900 roku" (Typ 1), "12 marca 1900 roku" (Typ 2),
//               "w marcu 1900 roku", "w 1900 roku", "12 marca" (no year)
//   about       "około 1850 roku", "około marca 1850 roku" (also calculated, estimated)
//   before      "przed 1900 rokiem", "przed marcem 1900 roku", "przed 12 marca 1900 roku"
//   after       "po 1900 roku", "po marcu 1900 roku"
//   between     "między 1850 a 1860 rokiem",
//               "między 13 listopada 1823 a 18 stycznia 1830 roku"
//   periods     "od 1945 do 1946 roku", "od 3 maja 1945 roku", "do 1946 roku"
//   dual year   "11 marca 1698/99 roku"; B.C. "w 44 roku p.n.e."
//   calendars   "1 stycznia 1700 roku (według kalendarza juliańskiego)",
//               "1 vendémiaire'a roku XII (według kalendarza republikańskiego)",
//               "15 nisan 5784 roku (według kalendarza żydowskiego)"
//   phrases     "w 1850 roku (wg spisu)"; a phrase alone as written, without its parentheses
//   unreadable  the text as written (the caller warns about it); empty for no date.
// The point of a range leaves out its "roku" when the other point has the
// same precision, era and calendar. Typ 3 leaves out every "roku"; Odmiana
// chooses the month's form of an exact date as for a date text (the book
// passes 1).
QString dataPL(const DateValue &Datas, int Odmiana, int Typ);

// The same for a full date given as a QDate; the book passes today's date so.
QString dataPL(QDate Datas, int Odmiana, int Typ, QStringView Okres);

} // namespace potomnik
