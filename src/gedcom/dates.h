// Dates as a GEDCOM file (or a person typing) writes them, read once into a
// value: what the date says (a day, about a day, before or after one, between
// two, a period, a phrase), its one or two points with their precision and
// calendar, and the text as written.
#pragma once

#include "gedcom/dates_calendars.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace potomnik {

enum class DatePrecision : quint8 { Year, Month, Day };

// One point of a date: a year, a month of a year or a day, in its calendar.
// A day and month without a year also occur ("20 JUL").
struct DatePoint {
    qint32 year = 0;       // as written, a year B.C. too; 0 when no year is given
    qint16 dualYear = -1;  // the second year of a dual year as written: 99 of 1698/99,
                           // 1699 of 1698/1699; -1 without one
    quint8 dualDigits = 0; // how many digits the second year was written with
    quint8 month = 0;      // 1 to 12 (13 in the French and Hebrew calendars); 0 when not given
    quint8 day = 0;        // 0 when not given
    Calendar calendar = Calendar::Gregorian;
    bool bc = false;       // a year before Christ

    bool hasYear() const { return year > 0; }
    DatePrecision precision() const;
    // The year as written: 1850, 1698/99.
    QString yearText() const;
    // The second year of a dual year in full (1699 of 1698/99); the year itself without one.
    qint32 laterYear() const;
    // The first and the last day the point may mean, as Julian day numbers;
    // nothing without a year.
    std::optional<qint64> firstDay() const;
    std::optional<qint64> lastDay() const;
    // The short form: 1900-03-12, 1900-03, 1900, 03-12 without a year; a dual
    // year, an era and a calendar other than the Gregorian are marked.
    QString normalised() const;

    bool operator==(const DatePoint &) const = default;
};

// What a date says.
enum class DateKind : quint8 {
    None,        // no date given
    Exact,       // 12 MAR 1900, MAR 1900, 1900
    About,       // ABT, ok., około, circa, ~
    Calculated,  // CAL
    Estimated,   // EST
    Before,      // BEF, przed, <
    After,       // AFT, po, >
    Between,     // BET … AND …, między … a …
    FromTo,      // FROM … TO …
    From,        // FROM … (a period that has not ended)
    To,          // TO …
    Interpreted, // INT date (phrase)
    Phrase,      // (phrase) alone
    Unreadable,  // no date can be read from the text
};

// The days a date may mean, as Julian day numbers: an open end has no value.
struct DayRange {
    std::optional<qint64> earliest;
    std::optional<qint64> latest;
    // About, calculated or estimated: the days are a guess.
    bool approximate = false;
};

class DateValue {
public:
    DateValue() = default;

    // Reads the text of a DATE value: GEDCOM 5.5, 5.5.1 and 7.0 and the free
    // text people type (Polish, English, German and Latin month words, Roman
    // month numerals, numeric dates, qualifiers with or without a period).
    // An empty text gives the empty value; a text with no date in it gives an
    // unreadable one that keeps the text.
    static DateValue read(QStringView text);
    static DateValue read(QByteArrayView utf8);
    // The value with the phrase of a GEDCOM 7 PHRASE line, which says in words
    // what the date means.
    DateValue withPhrase(QStringView phrase) const;

    DateKind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == DateKind::None; }
    // A date that could be read (a phrase alone counts as read).
    bool isReadable() const { return m_kind != DateKind::None && m_kind != DateKind::Unreadable; }
    // Whether the kind has a point (all but None, Phrase and Unreadable) and a second one.
    bool hasPoint() const;
    bool hasTwoPoints() const { return m_kind == DateKind::Between || m_kind == DateKind::FromTo; }
    // The point of the date, or the first of two.
    const DatePoint &first() const { return m_first; }
    // The second point of Between and FromTo.
    const DatePoint &second() const { return m_second; }
    // The text as written.
    const QString &text() const { return m_text; }
    // The phrase in parentheses or of a PHRASE line; empty when none.
    QStringView phrase() const;
    // A day or month written as 0 was read as not given ("0 JAN 1900" is January 1900).
    bool zeroDropped() const { return m_zeroDropped; }

    DayRange range() const;
    // A day to put dated events in order: the earliest the date may mean, or
    // the latest when it has no beginning.
    std::optional<qint64> sortDay() const;
    // The short form shown in the person panel and the lists: 1900-03-12,
    // ok. 1900, przed 1900-03, między 1850 a 1860, od 1945 do 1946, the phrase,
    // or the text as written when no date can be read.
    QString normalised() const;

    bool operator==(const DateValue &) const = default;

private:
    friend class DateParser;

    QString m_text;
    DatePoint m_first;
    DatePoint m_second;
    quint16 m_phraseFrom = 0;
    quint16 m_phraseLength = 0;
    DateKind m_kind = DateKind::None;
    bool m_zeroDropped = false;
};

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
