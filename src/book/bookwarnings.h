// The problems a book run goes past (a date that is no date, a photograph not
// found, a person recorded as its own descendant), each named once.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace potomnik {

// The problems a run goes past, each named once, in the order met.
class BookWarnings {
public:
    void add(const QString &text);
    const QStringList &list() const { return m_list; }

private:
    QStringList m_list;
    QSet<QString> m_seen;
};

} // namespace potomnik
