// A person's marriages as Polish sentences: the wedding, the spouse with its
// parents and its own life, and the children of each marriage.
#pragma once

#include "app/settings.h"
#include "book/bookformat.h"
#include "book/booktables.h"
#include "book/bookwords.h"
#include "book/persondescription.h"
#include "book/walkplan.h"

#include <QList>
#include <QString>

#include <vector>

namespace potomnik {

class ChildrenList;

class MarriageDescription {
public:
    // The children lists are told by children, whose inline children are
    // told with their own marriages here again.
    MarriageDescription(const BookTables &tables, const AppSettings &settings, BookFormat &format,
                        BookWords &words, const WalkPlan &plan, PersonDescription &person,
                        ChildrenList &children);

    // The person's marriages, each with its children (full: its own entry,
    // else a child told in a children list).
    QString OpisMalzRTF(const QString &ID, bool Pelne);

private:
    // The person's families in the order of their weddings; an undated one
    // keeps its place after the one before it in the file.
    std::vector<qint32> inWeddingOrder(const QList<qint32> &families) const;

    const BookTables &m_tables;
    const AppSettings &m_settings;
    BookFormat &m_format;
    BookWords &m_words;
    const WalkPlan &m_plan;
    PersonDescription &m_person;
    ChildrenList &m_children;
};

} // namespace potomnik
