/*
 * Numbers distinct texts in order of first citation: the list keeps the printed order and the hash
 * finds repeats.
 */
#include "book/sourcenotes.h"

using namespace Qt::StringLiterals;

namespace potomnik {

void SourceNotes::reset()
{
    m_entries = QStringList{QString()};
    m_numbers.clear();
}

qint32 SourceNotes::SourceNoteNumber(const QString &text)
{
    if (m_entries.first().isEmpty())
        m_entries.first() = u"1"_s;
    const auto it = m_numbers.constFind(text);
    if (it != m_numbers.cend())
        return *it;
    // Taken before appending, so the first new text after the marker gets 1.
    const qint32 number = qint32(m_entries.size());
    m_entries.append(text);
    m_numbers.insert(text, number);
    return number;
}

} // namespace potomnik
