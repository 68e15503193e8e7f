#include "language/dates_pl.h"

#include "language/languageerror.h"
#include "language/ordinals.h"

#include <QList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

struct MonthForms {
    const char16_t *nominative;   // styczeń
    const char16_t *genitive;     // stycznia: dnia 12 stycznia, około stycznia
    const char16_t *inPhrase;     // w styczniu
    const char16_t *instrumental; // przed styczniem
    const char16_t *locative;     // po styczniu
};

constexpr std::array<MonthForms, 12> months = {{
    {u"styczeń", u"stycznia", u"w styczniu", u"styczniem", u"styczniu"},
    {u"luty", u"lutego", u"w lutym", u"lutym", u"lutym"},
    {u"marzec", u"marca", u"w marcu", u"marcem", u"marcu"},
    {u"kwiecień", u"kwietnia", u"w kwietniu", u"kwietniem", u"kwietniu"},
    {u"maj", u"maja", u"w maju", u"majem", u"maju"},
    {u"czerwiec", u"czerwca", u"w czerwcu", u"czerwcem", u"czerwcu"},
    {u"lipiec", u"lipca", u"w lipcu", u"lipcem", u"lipcu"},
    {u"sierpień", u"sierpnia", u"w sierpniu", u"sierpniem", u"sierpniu"},
    {u"wrzesień", u"września", u"we wrześniu", u"wrześniem", u"wrześniu"},
    {u"październik", u"października", u"w październiku", u"październikiem", u"październiku"},
    {u"listopad", u"listopada", u"w listopadzie", u"listopadem", u"listopadzie"},
    {u"grudzień", u"grudnia", u"w grudniu", u"grudniem", u"grudniu"},
}};

const MonthForms &monthRow(int month)
{
    return months[size_t(month - 1)];
}

// The month's form chosen by Odmiana (0, 1 or 2).
QString monthByOdmiana(int month, int odmiana)
{
    const MonthForms &m = monthRow(month);
    return QString::fromUtf16(odmiana == 0 ? m.nominative : odmiana == 1 ? m.genitive : m.inPhrase);
}

enum class Qualifier { None, Before, About, After };

Qualifier readQualifier(QStringView okres)
{
    const QStringView word = okres.trimmed();
    if (word.isEmpty())
        return Qualifier::None;
    if (word == u"przed")
        return Qualifier::Before;
    if (word == u"około")
        return Qualifier::About;
    if (word == u"po")
        return Qualifier::After;
    throw LanguageError(LanguageError::Kind::InvalidArgument,
                        u"Nieznane określenie daty: „%1”."_s.arg(okres));
}

QString qualifierText(Qualifier q)
{
    switch (q) {
    case Qualifier::Before:
        return u"przed "_s;
    case Qualifier::About:
        return u"około "_s;
    case Qualifier::After:
        return u"po "_s;
    case Qualifier::None:
        break;
    }
    return {};
}

bool isDigits(QStringView part)
{
    return !part.isEmpty()
           && std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Month and day of a month-day date: checked against a leap year, so that
// 29 February passes.
bool isMonthDay(int month, int day)
{
    return QDate::isValid(2000, month, day);
}

QString phrase(const DateParts &d, int odmiana, int typ, Qualifier q)
{
    const QString roku = typ == 3 ? QString() : u" roku"_s;
    switch (d.form) {
    case DateParts::Form::Full: {
        const QString lead = (typ == 1 && q == Qualifier::None) ? u"dnia "_s : qualifierText(q);
        return lead + QString::number(d.day) + u' ' + monthByOdmiana(d.month, odmiana) + u' '
               + QString::number(d.year) + roku;
    }
    case DateParts::Form::YearMonth: {
        const MonthForms &m = monthRow(d.month);
        QString month;
        if (odmiana == 0) {
            month = qualifierText(q) + QString::fromUtf16(m.nominative);
        } else {
            switch (q) {
            case Qualifier::None:
                month = QString::fromUtf16(m.inPhrase);
                break;
            case Qualifier::Before:
                month = u"przed "_s + QString::fromUtf16(m.instrumental);
                break;
            case Qualifier::About:
                month = u"około "_s + QString::fromUtf16(m.genitive);
                break;
            case Qualifier::After:
                month = u"po "_s + QString::fromUtf16(m.locative);
                break;
            }
        }
        return month + u' ' + QString::number(d.year) + roku;
    }
    case DateParts::Form::Year:
        if (typ == 3)
            return d.yearText;
        switch (q) {
        case Qualifier::None:
            return u"w "_s + d.yearText + u" roku"_s;
        case Qualifier::Before:
            return u"przed "_s + d.yearText + u" rokiem"_s;
        case Qualifier::About:
        case Qualifier::After:
            break;
        }
        return qualifierText(q) + d.yearText + u" roku"_s;
    case DateParts::Form::MonthDay:
        break;
    }
    return qualifierText(q) + QString::number(d.day) + u' ' + monthByOdmiana(d.month, odmiana);
}

QString checkedPhrase(const std::optional<DateParts> &date, QStringView shown, int odmiana,
                      int typ, QStringView okres)
{
    if (typ < 1 || typ > 3)
        return {};
    if (odmiana < 0 || odmiana > 2)
        throw LanguageError(LanguageError::Kind::InvalidArgument,
                            u"Nieprawidłowa odmiana miesiąca: %1."_s.arg(odmiana));
    const Qualifier q = readQualifier(okres);
    if (!date)
        throw LanguageError(LanguageError::Kind::InvalidDate,
                            u"Tekst „%1” nie jest datą."_s.arg(shown));
    return phrase(*date, odmiana, typ, q);
}

// --- Words of a date value ----------------------------------------------------------

// What governs a point, and so the case of its month and year.
enum class Governed {
    Alone,        // "w marcu 1900 roku", "w 1900 roku"
    Genitive,     // około, od, do
    Instrumental, // przed, między
    Locative,     // po
};

// French Republican months: the name after a day, and alone.
struct CalendarMonth {
    const char16_t *afterDay;
    const char16_t *name;
};

constexpr std::array<CalendarMonth, 13> frenchMonths = {{
    {u"vendémiaire'a", u"vendémiaire"}, {u"brumaire'a", u"brumaire"},
    {u"frimaire'a", u"frimaire"},       {u"nivôse'a", u"nivôse"},
    {u"pluviôse'a", u"pluviôse"},       {u"ventôse'a", u"ventôse"},
    {u"germinala", u"germinal"},        {u"floréala", u"floréal"},
    {u"prairiala", u"prairial"},        {u"messidora", u"messidor"},
    {u"thermidora", u"thermidor"},      {u"fructidora", u"fructidor"},
    {u"dnia dopełniającego", u"dni dopełniających"},
}};

// Hebrew months keep their names; Adar of a leap year is Adar I.
constexpr std::array<const char16_t *, 13> hebrewMonths = {
    u"tiszri", u"cheszwan", u"kislew", u"tewet", u"szwat", u"adar", u"adar II",
    u"nisan",  u"ijar",     u"siwan",  u"tamuz", u"aw",    u"elul"};

QString hebrewMonth(const DatePoint &p)
{
    if (p.month == 6 && p.hasYear() && calendars::monthsInYear(Calendar::Hebrew, p.laterYear()) == 13)
        return u"adar I"_s;
    return QString::fromUtf16(hebrewMonths[size_t(p.month - 1)]);
}

// The month after a day number: "12 marca", "18 brumaire'a", "15 nisan".
QString monthAfterDay(const DatePoint &p, int odmiana)
{
    switch (p.calendar) {
    case Calendar::French:
        return QString::fromUtf16(frenchMonths[size_t(p.month - 1)].afterDay);
    case Calendar::Hebrew:
        return hebrewMonth(p);
    default:
        return monthByOdmiana(p.month, odmiana);
    }
}

// A month without a day, in the case its context needs ("w marcu",
// "przed marcem", "około marca", "po marcu"); other calendars name the month
// after the word "miesiąc".
QString monthAlone(const DatePoint &p, Governed g, int odmiana)
{
    if (p.calendar == Calendar::French || p.calendar == Calendar::Hebrew) {
        const QString name = p.calendar == Calendar::French
            ? QString::fromUtf16(frenchMonths[size_t(p.month - 1)].name)
            : hebrewMonth(p);
        if (p.calendar == Calendar::French && p.month == 13) {
            switch (g) {
            case Governed::Alone: return u"w dniach dopełniających"_s;
            case Governed::Genitive: return u"dni dopełniających"_s;
            case Governed::Instrumental: return u"dniami dopełniającymi"_s;
            case Governed::Locative: return u"dniach dopełniających"_s;
            }
        }
        switch (g) {
        case Governed::Alone: return u"w miesiącu "_s + name;
        case Governed::Genitive: return u"miesiąca "_s + name;
        case Governed::Instrumental: return u"miesiącem "_s + name;
        case Governed::Locative: return u"miesiącu "_s + name;
        }
    }
    const MonthForms &m = monthRow(p.month);
    switch (g) {
    case Governed::Alone:
        return odmiana == 0 ? QString::fromUtf16(m.nominative) : QString::fromUtf16(m.inPhrase);
    case Governed::Genitive: return QString::fromUtf16(m.genitive);
    case Governed::Instrumental: return QString::fromUtf16(m.instrumental);
    case Governed::Locative: return QString::fromUtf16(m.locative);
    }
    return {};
}

// The year with its word: "1900 roku", "1900 rokiem", "roku XII" (the French
// Republic's years in Roman numerals), with "p.n.e." for a year before Christ.
// Without the word: the year alone; without the era when the point ends a
// range of years of the same era.
struct YearWords {
    bool word = true;
    bool era = true;
};

QString yearWords(const DatePoint &p, bool instrumental, YearWords with)
{
    const bool withWord = with.word;
    QString t;
    if (p.calendar == Calendar::French)
        t = (instrumental ? u"rokiem "_s : u"roku "_s) + Rzymska(p.year);
    else if (withWord)
        t = p.yearText() + (instrumental ? u" rokiem"_s : u" roku"_s);
    else
        t = p.yearText();
    if (p.bc && with.era)
        t += u" p.n.e."_s;
    return t;
}

// One point in the case its context needs. The year of a day or a month is in
// the genitive whatever governs the point ("przed 12 marca 1900 roku",
// "przed marcem 1900 roku"); a year alone takes the case itself.
QString pointWords(const DatePoint &p, Governed g, YearWords withYearWord, int odmiana)
{
    if (!p.hasYear())
        return QString::number(p.day) + u' ' + monthAfterDay(p, odmiana);
    switch (p.precision()) {
    case DatePrecision::Day:
        return QString::number(p.day) + u' ' + monthAfterDay(p, odmiana) + u' '
            + yearWords(p, false, withYearWord);
    case DatePrecision::Month:
        return monthAlone(p, g, odmiana) + u' ' + yearWords(p, false, withYearWord);
    case DatePrecision::Year:
        break;
    }
    const QString year = yearWords(p, g == Governed::Instrumental, withYearWord);
    return g == Governed::Alone ? u"w "_s + year : year;
}

QString calendarNote(Calendar c)
{
    switch (c) {
    case Calendar::Gregorian:
        break;
    case Calendar::Julian:
        return u" (według kalendarza juliańskiego)"_s;
    case Calendar::French:
        return u" (według kalendarza republikańskiego)"_s;
    case Calendar::Hebrew:
        return u" (według kalendarza żydowskiego)"_s;
    }
    return {};
}

// The two points of a range: the first leaves out its year's word when both
// read alike ("między 1850 a 1860 rokiem", "od 1 stycznia 1980 do 1 lutego
// 1982 roku"). A calendar other than the Gregorian is named once after both
// when they share it, else after the point that has it.
QString rangeWords(const DatePoint &a, const DatePoint &b, const char16_t *lead,
                   const char16_t *joint, Governed g, bool yearWord, int odmiana)
{
    const bool alike = a.precision() == b.precision() && a.calendar == b.calendar && a.bc == b.bc
        && a.hasYear() == b.hasYear();
    const bool shared = a.calendar == b.calendar;
    return QString::fromUtf16(lead) + pointWords(a, g, {yearWord && !alike, !alike}, odmiana)
        + (shared ? QString() : calendarNote(a.calendar)) + QString::fromUtf16(joint)
        + pointWords(b, g, {yearWord, true}, odmiana) + calendarNote(b.calendar);
}

QString valueWords(const DateValue &v, int odmiana, int typ)
{
    const bool yearWord = typ != 3;
    const YearWords yearWords{yearWord, true};
    const DatePoint &p = v.first();
    QString t;
    switch (v.kind()) {
    case DateKind::None:
        return {};
    case DateKind::Unreadable:
        return v.text().trimmed();
    case DateKind::Phrase:
        return v.phrase().toString();
    case DateKind::Exact:
    case DateKind::Interpreted:
        if (typ == 1 && p.hasYear() && p.precision() == DatePrecision::Day)
            t = u"dnia "_s;
        t += pointWords(p, Governed::Alone, yearWords, odmiana);
        break;
    case DateKind::About:
    case DateKind::Calculated:
    case DateKind::Estimated:
        t = u"około "_s + pointWords(p, Governed::Genitive, yearWords, 1);
        break;
    case DateKind::Before:
        t = u"przed "_s + pointWords(p, Governed::Instrumental, yearWords, 1);
        break;
    case DateKind::After:
        t = u"po "_s + pointWords(p, Governed::Locative, yearWords, 1);
        break;
    case DateKind::From:
        t = u"od "_s + pointWords(p, Governed::Genitive, yearWords, 1);
        break;
    case DateKind::To:
        t = u"do "_s + pointWords(p, Governed::Genitive, yearWords, 1);
        break;
    case DateKind::Between:
        t = rangeWords(p, v.second(), u"między ", u" a ", Governed::Instrumental, yearWord, 1);
        break;
    case DateKind::FromTo:
        t = rangeWords(p, v.second(), u"od ", u" do ", Governed::Genitive, yearWord, 1);
        break;
    }
    if (!v.hasTwoPoints())
        t += calendarNote(p.calendar);
    if (!v.phrase().isEmpty())
        t += u" ("_s + v.phrase() + u')';
    return t;
}

} // namespace

std::optional<DateParts> readDateText(QStringView text)
{
    // Up to three parts between "-", without a list: dates are read for
    // every person of a book.
    std::array<QStringView, 3> parts;
    qsizetype count = 0;
    for (QStringView part : text.trimmed().tokenize(u'-')) {
        if (count == 3 || !isDigits(part))
            return std::nullopt;
        parts[size_t(count++)] = part;
    }

    DateParts d;
    if (count == 1) {
        d.form = DateParts::Form::Year;
        d.yearText = parts[0].toString();
        d.year = parts[0].toInt(); // 0 when too large
        return d;
    }

    // Values that do not fit an int become 0 and make the date invalid.
    std::array<int, 3> n{};
    for (qsizetype i = 0; i < count; ++i)
        n[size_t(i)] = parts[size_t(i)].toInt();

    if (count == 2) {
        if (parts[0].size() <= 2 && isMonthDay(n[0], n[1])) {
            d.form = DateParts::Form::MonthDay;
            d.month = n[0];
            d.day = n[1];
            return d;
        }
        if (!QDate::isValid(n[0], n[1], 1))
            return std::nullopt;
        d.form = DateParts::Form::YearMonth;
        d.year = n[0];
        d.month = n[1];
        return d;
    }

    d.form = DateParts::Form::Full;
    if (QDate::isValid(n[0], n[1], n[2])) {
        d.year = n[0];
        d.month = n[1];
        d.day = n[2];
    } else if (QDate::isValid(n[2], n[1], n[0])) {
        d.year = n[2];
        d.month = n[1];
        d.day = n[0];
    } else {
        return std::nullopt;
    }
    return d;
}

QString dataPL(QStringView Datas, int Odmiana, int Typ, QStringView Okres)
{
    return checkedPhrase(readDateText(Datas), Datas, Odmiana, Typ, Okres);
}

QString dataPL(const DateValue &Datas, int Odmiana, int Typ)
{
    if (Typ < 1 || Typ > 3)
        return {};
    if (Odmiana < 0 || Odmiana > 2)
        throw LanguageError(LanguageError::Kind::InvalidArgument,
                            u"Nieprawidłowa odmiana miesiąca: %1."_s.arg(Odmiana));
    return valueWords(Datas, Odmiana, Typ);
}

QString dataPL(QDate Datas, int Odmiana, int Typ, QStringView Okres)
{
    std::optional<DateParts> date;
    if (Datas.isValid()) {
        date.emplace();
        date->form = DateParts::Form::Full;
        date->year = Datas.year();
        date->month = Datas.month();
        date->day = Datas.day();
    }
    return checkedPhrase(date, Datas.toString(Qt::ISODate), Odmiana, Typ, Okres);
}

} // namespace potomnik
