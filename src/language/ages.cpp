#include "language/ages.h"

#include "language/dates_pl.h"
#include "language/languageerror.h"
#include "language/plural.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// The date a text stands for; nothing for an empty text and for a month and day
// without a year.
std::optional<QDate> dateOf(QStringView text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<DateParts> parts = readDateText(text);
    QDate date;
    if (parts) {
        switch (parts->form) {
        case DateParts::Form::MonthDay:
            return std::nullopt;
        case DateParts::Form::Year:
            date = QDate(parts->year, 1, 1);
            break;
        case DateParts::Form::YearMonth:
            date = QDate(parts->year, parts->month, 1);
            break;
        case DateParts::Form::Full:
            date = QDate(parts->year, parts->month, parts->day);
            break;
        }
    }
    if (!date.isValid())
        throw LanguageError(LanguageError::Kind::InvalidDate,
                            u"Tekst „%1” nie jest datą."_s.arg(text));
    return date;
}

QString age(std::optional<QDate> from, std::optional<QDate> to, bool nominative)
{
    if (!from || !to || *to <= *from)
        return {};

    // Whole years: the anniversary in the later year, 29 February rolling over to
    // 1 March in a common year.
    int years = to->year() - from->year();
    QDate anniversary(to->year(), from->month(), from->day());
    if (!anniversary.isValid())
        anniversary = QDate(to->year(), 3, 1);
    if (anniversary > *to)
        --years;

    if (years > 0) {
        QString word;
        if (years == 1)
            word = nominative ? u"roczek"_s : u"roczku"_s;
        else if (years <= 4)
            word = nominative ? u"latka"_s : u"lat"_s;
        else
            word = nominative && pluralForm(years) == PluralForm::Few ? u"lata"_s : u"lat"_s;
        return QString::number(years) + u' ' + word;
    }

    // Less than a year: whole months, 0 to 11.
    int months = 12 * (to->year() - from->year()) + to->month() - from->month();
    if (from->day() > to->day())
        --months;
    if (months > 0) {
        const QString word = nominative ? pluralWord(months, u"miesiąc", u"miesiące", u"miesięcy")
                                        : pluralWord(months, u"miesiąca", u"miesięcy", u"miesięcy");
        return QString::number(months) + u' ' + word;
    }

    const qint64 days = from->daysTo(*to);
    return QString::number(days) + u' '
           + pluralWord(days, nominative ? u"dzień" : u"dnia", u"dni", u"dni");
}

// Whole years from one day to another (Julian day numbers); the anniversary of
// 29 February falls on 1 March in a common year.
qint64 fullYears(qint64 from, qint64 to)
{
    const calendars::GregorianDay a = calendars::gregorianDay(from);
    const calendars::GregorianDay b = calendars::gregorianDay(to);
    qint64 years = b.year - a.year;
    if (std::pair(b.month, b.day) < std::pair(a.month, a.day))
        --years;
    return years;
}

QString yearsWord(qint64 years, bool accusative)
{
    if (accusative)
        return pluralWord(years, u"rok", u"lata", u"lat");
    return years == 1 ? u"roku"_s : u"lat"_s;
}

QString ageOfRanges(const DayRange &from, const DayRange &to, bool nominative)
{
    const bool fromKnown = from.earliest && from.latest;
    const bool toKnown = to.earliest && to.latest;
    const bool approximate = from.approximate || to.approximate;
    if (fromKnown && toKnown) {
        if (*to.latest < *from.earliest)
            return {};
        if (!approximate && *from.earliest == *from.latest && *to.earliest == *to.latest)
            return age(QDate::fromJulianDay(*from.earliest), QDate::fromJulianDay(*to.earliest),
                       nominative);
        const qint64 least = *to.earliest < *from.latest ? 0 : fullYears(*from.latest, *to.earliest);
        const qint64 most = fullYears(*from.earliest, *to.latest);
        const qint64 likely =
            fullYears((*from.earliest + *from.latest) / 2, (*to.earliest + *to.latest) / 2);
        if (most - least > 2 || likely < 1)
            return {};
        return u"około "_s + QString::number(likely) + u' ' + yearsWord(likely, false);
    }
    if (approximate)
        return {};
    // One side is open: the age is bounded on one side only.
    std::optional<qint64> over;  // the age is more than this many whole years
    std::optional<qint64> under; // the age is less than this many whole years
    if (fromKnown && to.earliest && !to.latest)
        over = fullYears(*from.latest, *to.earliest);
    else if (fromKnown && to.latest && !to.earliest)
        under = fullYears(*from.earliest, *to.latest) + 1;
    else if (toKnown && from.latest && !from.earliest)
        over = fullYears(*from.latest, *to.earliest);
    else if (toKnown && from.earliest && !from.latest)
        under = fullYears(*from.earliest, *to.latest) + 1;
    if (over && *over >= 1)
        return u"ponad "_s + QString::number(*over) + u' ' + yearsWord(*over, nominative);
    if (under && *under >= 1 && *to.latest >= *from.earliest)
        return u"mniej niż "_s + QString::number(*under) + u' ' + yearsWord(*under, nominative);
    return {};
}

} // namespace

QString WiekSlownie(const DateValue &DataOd, const DateValue &DataDo, bool WMianowniku)
{
    return ageOfRanges(DataOd.range(), DataDo.range(), WMianowniku);
}

QString WiekSlownie(const DateValue &DataOd, QDate DataDo, bool WMianowniku)
{
    DayRange today;
    if (DataDo.isValid())
        today.earliest = today.latest = DataDo.toJulianDay();
    return ageOfRanges(DataOd.range(), today, WMianowniku);
}

QString WiekSlownie(QStringView DataOd, QStringView DataDo, bool WMianowniku)
{
    return age(dateOf(DataOd), dateOf(DataDo), WMianowniku);
}

QString WiekSlownie(QStringView DataOd, QDate DataDo, bool WMianowniku)
{
    std::optional<QDate> to;
    if (DataDo.isValid())
        to = DataDo;
    return age(dateOf(DataOd), to, WMianowniku);
}

} // namespace potomnik
