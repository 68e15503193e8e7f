// Who of the book's persons is living: no death or burial recorded and not
// born more than 110 years ago, as the person's own dates tell or, without
// them, the dates of its family. Worked out once, before the book is written.
#pragma once

#include "book/booktables.h"

#include <QDate>

#include <optional>
#include <vector>

namespace potomnik {

class LivingPersons {
public:
    LivingPersons(const BookTables &tables, const Lookups &lookups, QDate today);

    // Whether the person counts as living: no death or burial recorded, and
    // not born more than 110 years before today, as its birth or christening
    // tells, or its children's births and its weddings (a parent is at least
    // 15 years older than its child and than its wedding).
    bool isLiving(const PersonRecord &p) const;
    // Whether the person is known to be living, as the statistics count the
    // living: living as above, and dated by its own birth or christening or by
    // a date of a family it belongs to (a wedding, the birth of a spouse,
    // parent, child or sibling). Unknown is not living here, though it is
    // still hidden when the living are.
    bool isKnownLiving(const PersonRecord &p) const;

private:
    // The last day the person's birth (or christening) date can mean; nothing
    // without one, or when it only says the birth came after it.
    std::optional<QDate> ownBirth(const PersonRecord &p) const;
    // The whole years from the day to today; -1 without a day.
    qint32 fullYearsSince(const std::optional<QDate> &day) const;
    void estimateBirths();

    const BookTables &m_tables;
    const Lookups &m_lookups;
    QDate m_today;
    // At least how many years ago each book person was born; -1 unknown.
    std::vector<qint32> m_bornYearsAgo;
    // Whether its own or its family's dates tell anything of its birth.
    std::vector<bool> m_dated;
};

} // namespace potomnik
