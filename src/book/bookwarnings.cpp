/*
 * Keeps each warning text once, in the order first added.
 */
#include "book/bookwarnings.h"

namespace potomnik {

void BookWarnings::add(const QString &text)
{
    if (!m_seen.contains(text)) {
        m_seen.insert(text);
        m_list.append(text);
    }
}

} // namespace potomnik
