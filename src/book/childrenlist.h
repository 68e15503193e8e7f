// The list of the children of one family: a private entry, a cross reference
// to a child told in an entry of its own, or the whole life and marriages of
// a child told right there.
#pragma once

#include "book/bookformat.h"
#include "book/booktables.h"
#include "book/bookwords.h"
#include "book/persondescription.h"
#include "book/walkplan.h"

#include <QString>

namespace potomnik {

class MarriageDescription;

class ChildrenList {
public:
    ChildrenList(const BookTables &tables, const Lookups &lookups, BookFormat &format,
                 BookWords &words, const WalkPlan &plan, PersonDescription &person,
                 MarriageDescription &marriages);

    // The children list of one family (its ChildIds).
    QString DajDzieci(const QString &DzieciNum);

private:
    const BookTables &m_tables;
    const Lookups &m_lookups;
    BookFormat &m_format;
    BookWords &m_words;
    const WalkPlan &m_plan;
    PersonDescription &m_person;
    MarriageDescription &m_marriages;
};

} // namespace potomnik
