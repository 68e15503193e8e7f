// Dates as the genealogy stores them: the numeric parts from the largest unit
// to the smallest joined by "-" (1900, 1900-01, 1900-01-12), or empty text when
// the value is not a usable date.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace potomnik {

// Turns the text of a GEDCOM DATE value (its qualifier sign already taken off)
// into the stored form. Month words in English GEDCOM abbreviations and in
// Polish (abbreviated, nominative, genitive) are understood; words such as ABT
// or BEF are dropped. Anything unreadable gives empty text.
QString NormalizujDate(QStringView value);
// The same for a value still in UTF-8, as the reader holds it.
QString NormalizujDate(QByteArrayView utf8);

// The qualifier a DATE value carries: the program's own signs "<", "~" and
// ">" in front of the date ("przed ", "około ", "po "), or else the GEDCOM
// words ABT, EST or CAL ("około "), BEF ("przed ") and AFT ("po ") as its first
// word. Empty when it carries none. withoutSign receives the value without a
// leading sign (the words stay: NormalizujDate drops them).
QString dateQualifier(QByteArrayView value, QByteArrayView *withoutSign);

} // namespace potomnik
