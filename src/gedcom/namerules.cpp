// The rules of a person's NAME lines: the given names, surname and coat of
// arms of the first NAME, a maiden name written as a later NAME, and TYPE
// maiden.

#include "gedcom/linereader.h"

namespace potomnik::reading {

// The name is taken apart on its UTF-8 bytes: the characters that matter
// ("/", " ", "h.") are ASCII, so the pieces are the same as on the text.
void Reader::nameRule(QByteArrayView rawValue)
{
    const QByteArrayView value = trimSpaces(rawValue);
    m_nameValue = value;
    PersonRecord &p = person();
    if (!value.isEmpty() && p.FirstName.isEmpty() && p.OtherNames.isEmpty() && p.Surname.isEmpty()) {
        const qsizetype first = value.indexOf('/');
        const qsizetype last = value.lastIndexOf('/');
        const QByteArrayView given = first < 0 ? value : value.first(first);
        if (given.isEmpty()) {
            m_givenNameParts = 0;
        } else {
            const qsizetype space = given.indexOf(' ');
            if (space < 0) {
                p.FirstName = shared(given);
                m_givenNameParts = 1;
            } else {
                p.FirstName = shared(given.first(space));
                p.OtherNames = shared(given.sliced(space + 1));
                m_givenNameParts = 2;
            }
        }
        if (first >= 0) {
            const QByteArrayView surname =
                last > first ? value.sliced(first + 1, last - first - 1) : QByteArrayView();
            const qsizetype arms = surname.indexOf("h.");
            if (arms >= 0) {
                p.CoatOfArms = text(trimSpaces(surname.sliced(arms + 2)));
                // The surname ends before the character in front of "h.".
                qsizetype end = arms - 1;
                while (end > 0 && (uchar(surname[end]) & 0xC0) == 0x80)
                    --end;
                p.Surname = end > 0 ? shared(trimSpaces(surname.first(end))) : QString();
            } else {
                p.Surname = shared(surname);
            }
        }
        return;
    }
    // A later NAME: a maiden name written as a second NAME takes the place of
    // the surname when a level-2 line with a value follows and the given names
    // of the latest split were one word. That split may be an earlier
    // person's: the count goes on from one person to the next.
    if (m_cursor.atEnd())
        return;
    const QByteArrayView next = m_cursor.peek();
    if (next.size() < 2)
        return;
    const SplitLine s = splitLine(next, true);
    const std::optional<long long> level = numericLevel(s.level);
    if (level && *level == 2 && s.parts == 3 && m_givenNameParts == UnknownGivenNames) {
        // The count was left by a person of the chunk before: read this chunk
        // again once that one is done.
        m_out.needsEarlierNames = true;
        m_stopped = true;
        return;
    }
    if (level && *level == 2 && s.parts == 3 && m_givenNameParts == 1) {
        p.Surname = shared(value);
        consume();
    }
}

void Reader::maidenRule(QByteArrayView value)
{
    if (is(value, "maiden"))
        person().Surname = previousValue();
}

} // namespace potomnik::reading
