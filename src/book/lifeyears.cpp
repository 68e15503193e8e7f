#include "book/lifeyears.h"

#include "gedcom/lines.h"
#include "language/dates_pl.h"

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// The year of a date with its qualifier in short: "1832", "ok. 1835",
// "przed 1850", "po 1900"; empty when the date tells no year.
QString yearOf(const QString &date, const QString &qualifier)
{
    const std::optional<DateParts> parts = readDateText(date);
    if (!parts || parts->form == DateParts::Form::MonthDay || parts->year <= 0)
        return {};
    const QStringView q = trimSpaces(qualifier);
    const QString prefix = q == u"około"_s ? u"ok. "_s
        : q == u"przed"_s                  ? u"przed "_s
        : q == u"po"_s                     ? u"po "_s
                                           : QString();
    return prefix + QString::number(parts->year);
}

} // namespace

QString lifeYears(const PersonRecord &p)
{
    QString born = yearOf(p.BirthDate, p.BirthDateQualifier);
    if (born.isEmpty())
        born = yearOf(p.ChristeningDate, p.ChristeningDateQualifier);
    QString died = yearOf(p.DeathDate, p.DeathDateQualifier);
    if (died.isEmpty())
        died = yearOf(p.BurialDate, p.BurialDateQualifier);
    if (!born.isEmpty() && !died.isEmpty()) {
        const bool plain = born.front().isDigit() && died.front().isDigit();
        return born + (plain ? u"\u2013"_s : u" \u2013 "_s) + died;
    }
    // A death without a year still tells that the life has ended.
    const bool dead = p.Died == u"Y"_s || !p.DeathDate.isEmpty() || !p.DeathPlace.isEmpty()
        || !p.BurialDate.isEmpty() || !p.BurialPlace.isEmpty();
    if (!born.isEmpty())
        return dead ? born + u"\u2013?"_s : u"ur. "_s + born;
    if (!died.isEmpty())
        return u"zm. "_s + died;
    return {};
}

} // namespace potomnik
