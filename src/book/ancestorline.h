// The line of a descendant's ancestors back to the chosen one, written after
// the name at the head of its entry: "(rolnik, potomek Anny Kowalskiej,
// Piotra, Józefa) ".
#pragma once

#include "app/settings.h"
#include "book/bookformat.h"
#include "book/booktables.h"
#include "book/bookwords.h"
#include "book/walkplan.h"

#include <QHash>
#include <QString>

namespace potomnik {

class AncestorLine {
public:
    AncestorLine(const BookTables &tables, const AppSettings &settings, const BookWords &words,
                 const BookFormat &format, const WalkPlan &plan);

    // The line with the person's occupation, in the format (each ancestor's
    // name a link to where it is told, where the format makes such links),
    // with a trailing space; empty when there is nothing to say.
    QString Przodkowie(const QString &id) const;

private:
    // The parent through whom the person descends: of the parents in the book,
    // the one collected first; empty when none.
    QString parentInBook(const QString &id) const;
    // A parent's name in the line of ancestors, in the format: given names
    // alone when the surname is the ancestor's.
    QString ancestorPhrase(const QString &parentId) const;
    // The names of the line, nearest first, joined by ", ".
    QString ancestorNames(const QString &id) const;

    const BookTables &m_tables;
    const AppSettings &m_settings;
    const BookWords &m_words;
    const BookFormat &m_format;
    const WalkPlan &m_plan;
    // The line of ancestors of each person asked for (data without cycles).
    mutable QHash<QString, QString> m_lines;
};

} // namespace potomnik
