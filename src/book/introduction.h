// The introduction of the family book with its statistics: who the ancestor
// is, how many descendants of each generation and in-laws the book holds, how
// men and women compare, who of the family is living, and how many dates and
// photographs the book records.
#pragma once

#include "app/settings.h"
#include "book/bookformat.h"
#include "book/booktables.h"
#include "book/bookwords.h"
#include "book/livingpersons.h"
#include "book/walkplan.h"

#include <QDate>
#include <QString>

namespace potomnik {

class Introduction {
public:
    Introduction(const BookTables &tables, const AppSettings &settings, BookFormat &format,
                 BookWords &words, const LivingPersons &living, const WalkPlan &plan,
                 QDate today);

    // The introduction in the format. photographs: how many of the book's
    // persons have a photograph that goes into it.
    QString DajWstep(const BookQueueEntry &R, qint32 photographs);

private:
    const BookTables &m_tables;
    const AppSettings &m_settings;
    BookFormat &m_format;
    BookWords &m_words;
    const LivingPersons &m_living;
    const WalkPlan &m_plan;
    QDate m_today;
};

} // namespace potomnik
