#include "book/livingpersons.h"

#include "gedcom/lines.h"
#include "language/dates_pl.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// The last day a date can stand for: the day itself, the last of its month or
// of its year; nothing for a text that is no date or has no year.
std::optional<QDate> latestDay(const QString &text)
{
    const std::optional<DateParts> parts = readDateText(text);
    if (!parts || parts->form == DateParts::Form::MonthDay || parts->year <= 0)
        return std::nullopt;
    QDate day;
    switch (parts->form) {
    case DateParts::Form::Full:
        day = QDate(parts->year, parts->month, parts->day);
        break;
    case DateParts::Form::YearMonth:
        day = QDate(parts->year, parts->month, 1);
        day = day.addDays(day.daysInMonth() - 1);
        break;
    default:
        day = QDate(parts->year, 12, 31);
        break;
    }
    if (!day.isValid())
        return std::nullopt;
    return day;
}

} // namespace

LivingPersons::LivingPersons(const BookTables &tables, const Lookups &lookups, QDate today)
    : m_tables(tables), m_lookups(lookups), m_today(today)
{
    estimateBirths();
}

bool LivingPersons::isKnownLiving(const PersonRecord &p) const
{
    const std::vector<PersonRecord> &persons = m_tables.BookPersons;
    if (&p < persons.data() || &p >= persons.data() + persons.size() || !isLiving(p))
        return false;
    return m_dated[size_t(&p - persons.data())];
}

bool LivingPersons::isLiving(const PersonRecord &p) const
{
    if (p.Died == u"Y"_s || !p.DeathDate.isEmpty() || !p.BurialDate.isEmpty()
        || !p.DeathPlace.isEmpty() || !p.BurialPlace.isEmpty() || !p.DeathSource.isEmpty()
        || !p.BurialSource.isEmpty())
        return false;
    // Born (or christened) more than 110 years ago: surely dead. A date that
    // is not a day counts from its last day; a date after which the event
    // came tells nothing of how long ago that was.
    const std::optional<QDate> born = ownBirth(p);
    if (born && *born < m_today.addYears(-110))
        return false;
    // What its relatives tell (the estimate counts whole years).
    const std::vector<PersonRecord> &persons = m_tables.BookPersons;
    if (!m_bornYearsAgo.empty() && &p >= persons.data() && &p < persons.data() + persons.size())
        return m_bornYearsAgo[size_t(&p - persons.data())] <= 110;
    return true;
}

std::optional<QDate> LivingPersons::ownBirth(const PersonRecord &p) const
{
    auto latest = [](const QString &date, const QString &qualifier) {
        return trimSpaces(qualifier) == u"po"_s ? std::nullopt : latestDay(date);
    };
    std::optional<QDate> born = latest(p.BirthDate, p.BirthDateQualifier);
    if (!born)
        born = latest(p.ChristeningDate, p.ChristeningDateQualifier);
    return born;
}

qint32 LivingPersons::fullYearsSince(const std::optional<QDate> &day) const
{
    if (!day)
        return -1;
    qint32 years = m_today.year() - day->year();
    if (QDate(m_today.year(), day->month(), 1).addDays(day->day() - 1) > m_today)
        --years;
    return std::max(years, 0);
}

void LivingPersons::estimateBirths()
{
    // At least how many years ago each book person was born (-1 when nothing
    // tells): by its own birth or christening, and then by its families, as
    // parents are at least 15 years older than their children and their
    // wedding, husband and wife are born within 40 years of each other, and
    // children are born at most 60 years after their parents. Families are
    // settled from the deepest generation up and back down, twice over.
    constexpr qint32 ParentAge = 15;
    constexpr qint32 SpouseGap = 40;
    constexpr qint32 LastChildAge = 60;
    const std::vector<PersonRecord> &persons = m_tables.BookPersons;
    m_bornYearsAgo.assign(persons.size(), -1);
    m_dated.assign(persons.size(), false);
    for (size_t i = 0; i < persons.size(); ++i) {
        m_bornYearsAgo[i] = fullYearsSince(ownBirth(persons[i]));
        m_dated[i] = m_bornYearsAgo[i] >= 0;
    }

    // The families of the descendants, from the first generation down, each once.
    std::vector<qint32> families;
    std::vector<bool> seen(m_tables.BookFamilies.size(), false);
    for (qint32 j = 1; j <= m_tables.Q(); ++j) {
        const QList<qint32> own = m_tables.ownFamilies(m_tables.BookQueue[size_t(j)].Id);
        for (qint32 f : own) {
            if (f >= 0 && !seen[size_t(f)]) {
                seen[size_t(f)] = true;
                families.push_back(f);
            }
        }
    }
    auto weddingYears = [this](const QString &date, const QString &qualifier) {
        return trimSpaces(qualifier) == u"po"_s ? -1 : fullYearsSince(latestDay(date));
    };
    auto raise = [this](qint32 index, qint32 years) {
        if (index >= 0 && years >= 0)
            m_bornYearsAgo[size_t(index)] = std::max(m_bornYearsAgo[size_t(index)], years);
    };
    auto known = [this](qint32 index) { return index >= 0 ? m_bornYearsAgo[size_t(index)] : -1; };
    // Each family's members and wedding, looked up once.
    struct Members {
        qint32 husband;
        qint32 wife;
        qint32 wedding;
        std::vector<qint32> children;
    };
    std::vector<Members> members;
    members.reserve(families.size());
    for (qint32 f : families) {
        const FamilyRecord &F = m_tables.BookFamilies[size_t(f)];
        Members m{F.HusbandId.isEmpty() ? -1 : m_lookups.ZnajdzO(F.HusbandId, false),
                  F.WifeId.isEmpty() ? -1 : m_lookups.ZnajdzO(F.WifeId, false),
                  std::max(weddingYears(F.MarriageDate, F.MarriageDateQualifier),
                           weddingYears(F.CivilDate, F.CivilDateQualifier)), {}};
        for (const QString &child : childIdParts(F.ChildIds)) {
            if (!child.isEmpty())
                m.children.push_back(m_lookups.ZnajdzO(child, false));
        }
        members.push_back(std::move(m));
    }
    // A family with a date of its own (a wedding, a birth of one of its
    // members) dates all of its members.
    std::vector<bool> ownDated = m_dated;
    auto dated = [&](qint32 index) { return index >= 0 && ownDated[size_t(index)]; };
    for (const Members &m : members) {
        bool family = m.wedding >= 0 || dated(m.husband) || dated(m.wife);
        for (qint32 c : m.children)
            family = family || dated(c);
        if (!family)
            continue;
        for (qint32 member : {m.husband, m.wife})
            if (member >= 0)
                m_dated[size_t(member)] = true;
        for (qint32 c : m.children)
            if (c >= 0)
                m_dated[size_t(c)] = true;
    }
    auto settle = [&](const Members &m) {
        qint32 parents = m.wedding;
        for (qint32 c : m.children)
            parents = std::max(parents, known(c));
        if (parents >= 0) {
            raise(m.husband, parents + ParentAge);
            raise(m.wife, parents + ParentAge);
        }
        raise(m.husband, known(m.wife) - SpouseGap);
        raise(m.wife, known(m.husband) - SpouseGap);
        const qint32 older = std::max(known(m.husband), known(m.wife));
        for (qint32 c : m.children)
            raise(c, older - LastChildAge);
    };
    for (int round = 0; round < 2; ++round) {
        for (auto m = members.rbegin(); m != members.rend(); ++m)
            settle(*m);
        for (const Members &m : members)
            settle(m);
    }
}

} // namespace potomnik
