#include "language/dates_pl.h"

#include "language/languageerror.h"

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
