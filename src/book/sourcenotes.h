// The numbered source texts of one chapter of an RTF book: each distinct text
// cited since the last printed list gets a number, 1, 2, 3 in the order of its
// first citation.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace potomnik {

class SourceNotes {
public:
    SourceNotes() { reset(); }

    // Back to the resting state: one element, 0, holding empty text.
    void reset();

    // The number of the text (not empty; callers test first): the index of its
    // equal element among the texts, the text appended when it is new. Element
    // 0 becomes the marker "1" (some source is numbered); it is never a text, so
    // a source titled "1" gets a number of its own.
    qint32 SourceNoteNumber(const QString &text);

    // Whether some source was numbered since the last reset.
    bool cited() const { return !m_entries.first().isEmpty(); }
    // Element 0 is the marker; the texts are at 1..n.
    const QStringList &entries() const { return m_entries; }

private:
    QStringList m_entries;
    QHash<QString, qint32> m_numbers;
};

} // namespace potomnik
