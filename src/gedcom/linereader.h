// Reading the lines of one run of records: the level stack, the tag path of
// each line and the rule it leads to, the creation of records and the scans
// of multimedia lines. Internal to the reader.
#pragma once

#include "gedcom/dates.h"
#include "gedcom/decoding.h"
#include "gedcom/lines.h"
#include "gedcom/pathtree.h"
#include "gedcom/runs.h"
#include "gedcom/sharedvalues.h"
#include "gedcom/tables.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace potomnik {
class UserInterface;
}

namespace potomnik::reading {

constexpr int MaxLevel = 10;

inline QString text(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes);
}

// The value without its first and last character.
inline QString withoutAt(QByteArrayView v)
{
    if (v.size() >= 2 && uchar(v.front()) < 0x80 && uchar(v.back()) < 0x80)
        return QString::fromUtf8(v.sliced(1, v.size() - 2));
    const QString s = QString::fromUtf8(v);
    return s.size() >= 2 ? s.sliced(1, s.size() - 2) : QString();
}

inline void appendLine(QString &field, QByteArrayView v)
{
    field += QStringView(u"\r\n");
    field += text(v);
}

// Shows the progress of the main pass at this line and lets the window's
// events run.
void showLoadingProgress(UserInterface &ui, qsizetype index, qsizetype lineCount);

constexpr int NoGivenNameSplit = -1; // no NAME value split yet
constexpr int UnknownGivenNames = -2; // not known before the chunk before is read

class Reader {
public:
    // Reads the chunk starting with this given-name count, showing its
    // progress on ui (or keeping it in out when ui is null).
    Reader(Genealogy &g, ChunkOutput &out, const DecodedGedcom &decoded, const Chunk &chunk,
           qsizetype lineCount, int givenNameParts, UserInterface *ui);

    // Reads the chunk's lines; stops early only when it needs the chunk before.
    void run();

    PersonRecord &person() { return m_g.Persons[size_t(m_person)]; }
    FamilyRecord &family() { return m_g.Families[size_t(m_family)]; }
    MarriageRecord &marriage() { return m_out.Marriages.back(); }
    PlaceRecord &place() { return m_out.Places.back(); }
    PictureRecord &picture() { return m_out.Pictures.back(); }
    SourceRecord &source() { return m_out.Sources.back(); }

    // The value as text, shared with every earlier equal value of the file:
    // places, names, pages and the like repeat throughout a genealogy.
    QString shared(QByteArrayView v) { return m_shared.get(v, text); }
    QString sharedWithoutAt(QByteArrayView v) { return m_sharedWithoutAt.get(v, withoutAt); }
    static QString normalisedDate(QByteArrayView v) { return NormalizujDate(v); }
    void dateRule(QByteArrayView v, QString &qualifier, QString &date);

    // Rules that need more than one field or the surrounding lines.
    void nameRule(QByteArrayView value);
    void maidenRule(QByteArrayView value);
    void personMultimediaScan(int level);
    QString previousValue() const { return text(m_previous); }

private:
    void handleLine(QByteArrayView line, qsizetype index);
    void createRecord(int rootNode, QByteArrayView idPart);
    void recordMultimediaScan(QByteArrayView idPart);
    int childNode(int level, QByteArrayView tag);
    void endOfLine(qsizetype index);
    // Consumes the lines that follow while their level is above the given
    // one, handing each to use(level, parts). It stops at a shorter line, at a
    // line without a numeric level, and before the last line of the file,
    // which it never looks at; that line is read by the main pass as usual.
    template <class Use>
    void scanSubLines(long long above, Use use)
    {
        while (!m_cursor.atEnd() && !m_cursor.peekIsLast()) {
            const QByteArrayView line = m_cursor.peek();
            if (line.size() < 2)
                break;
            const SplitLine s = splitLine(line, false);
            const std::optional<long long> level = numericLevel(s.level);
            if (!level || *level <= above)
                break;
            consume();
            use(*level, s);
        }
    }
    // The next line for a look-ahead that consumes it.
    QByteArrayView consume()
    {
        ++m_nextIndex;
        return m_cursor.next();
    }

    const PathTree &m_tree;
    Genealogy &m_g;
    ChunkOutput &m_out;
    UserInterface *m_ui;
    LineCursor m_cursor;
    const Chunk &m_chunk;
    qsizetype m_lineCount;
    qsizetype m_nextIndex;
    qsizetype m_person; // the current person and family
    qsizetype m_family;
    bool m_portraitAlwaysPrimary = false;
    bool m_stopped = false;

    std::array<int, MaxLevel + 1> m_stack{};
    std::array<QByteArrayView, MaxLevel + 1> m_stackTag{};

    // The value of the last handled line that had one; a NAME line leaves its
    // trimmed value instead.
    QByteArrayView m_previous;
    std::optional<QByteArrayView> m_nameValue;
    // Values met so far, by their bytes in the file's text.
    SharedValues m_shared;
    SharedValues m_sharedWithoutAt;

    // Parts of the latest split of a NAME value's given names. It exists for
    // the later NAME lines of a person (see nameRule): a maiden name written as
    // a second NAME takes the place of the surname only when the given names
    // were one word. It is not reset when a new person begins, so a person
    // whose own NAME lines split nothing sees the count of an earlier person,
    // possibly one of the run before; that is why a run that needs it first
    // stops and is read again once the run before is done.
    int m_givenNameParts;
};

} // namespace potomnik::reading
