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

} // namespace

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
