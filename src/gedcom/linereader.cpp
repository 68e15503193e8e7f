/*
 * Reads one chunk of a decoded GEDCOM text into the genealogy tables. run hands each line from the
 * chunk's start offset to handleLine. handleLine clears the level stack from the line's level
 * upward, finds the line's path node under its parent's node and calls that node's value or bare
 * rule. A level-0 line creates a record: persons and families fill slots counted beforehand, while
 * other records are appended to the chunk output. The multimedia scans read the deeper lines that
 * follow, so the main pass never sees those lines.
 */
#include "gedcom/linereader.h"

#include "app/userinterface.h"

#include <QList>
#include <QScopeGuard>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace potomnik::reading {

// The person and family indices start one below their bases, so the pre-increment in createRecord
// puts the first record at the base index.
Reader::Reader(Genealogy &g, ChunkOutput &out, const DecodedGedcom &decoded, const Chunk &chunk,
               qsizetype lineCount, int givenNameParts, UserInterface *ui)
    : m_tree(pathTree()), m_g(g), m_out(out), m_ui(ui), m_cursor(decoded.text, decoded.separator, chunk.begin),
      m_chunk(chunk), m_lineCount(lineCount), m_nextIndex(chunk.firstLine),
      m_person(chunk.personBase - 1), m_family(chunk.familyBase - 1),
      m_givenNameParts(givenNameParts)
{
    static const QList<QString> dialects = {u"BROSKEEP"_s, u"AHN"_s, u"DG"_s,
                                            u"GENJ"_s, u"MOIKREWNI"_s, u"MYHERITAGE"_s};
    // The header's SOUR value must equal one of these names exactly; such files get every JPEG
    // OBJE of a person taken as the portrait.
    m_portraitAlwaysPrimary = dialects.contains(decoded.sourceSystem);
    // With every slot set to NoNode, no deeper line matches until a level-0 line sets slot 0.
    m_stack.fill(NoNode);
}

void Reader::run()
{
    // What was made counts also when a line fails: the tables keep it.
    const auto counted = qScopeGuard([this] {
        // The counts are the increments past base minus one: with base 10 and m_person at 12,
        // three persons were made.
        m_out.personsMade = m_person - (m_chunk.personBase - 1);
        m_out.familiesMade = m_family - (m_chunk.familyBase - 1);
        m_out.givenNamePartsAtEnd = m_givenNameParts;
    });
    // A line that starts at or after the chunk's end offset belongs to the next chunk.
    while (!m_stopped && !m_cursor.atEnd() && m_cursor.position() < m_chunk.end) {
        const qsizetype index = m_nextIndex++;
        handleLine(m_cursor.next(), index);
    }
}

void showLoadingProgress(UserInterface &ui, qsizetype index, qsizetype lineCount)
{
    // Index 500 of 1001 lines gives 0.5; a text of one line or none gives 0.
    const float fraction = lineCount > 1 ? float(double(index) / double(lineCount - 1)) : 0.0f;
    ui.PokazPostep(fraction, u"Wczytywanie pliku GEDCOM: "_s, true);
    ui.letEventsRun();
}

void Reader::endOfLine(qsizetype index)
{
    // Lines consumed by a look-ahead skip their indices, so some multiples of 1000 never report.
    if (index % 1000 == 0) {
        if (m_ui)
            showLoadingProgress(*m_ui, index, m_lineCount);
        else
            m_out.progressLines.push_back(index);
    }
}

int Reader::childNode(int level, QByteArrayView tag)
{
    if (tag.isEmpty())
        return NoNode;
    bool plain = true;
    for (char c : tag)
        plain = plain && c != '-' && c != '>';
    const int parent = m_stack[size_t(level - 1)];
    if (plain)
        return parent == UnknownNode ? UnknownNode : m_tree.child(parent, tag);
    // A tag that holds "-" or ">" might spell a longer path: compare the path
    // as text.
    QByteArray path;
    // With slot tags INDI and BIRT, a level-2 tag X-Y is looked up as the path "INDI->BIRT->X-Y".
    for (int i = 0; i < level; ++i) {
        path += m_stackTag[size_t(i)];
        path += "->";
    }
    path += tag;
    return m_tree.byPath(path);
}

void Reader::handleLine(QByteArrayView line, qsizetype index)
{
    // Lines shorter than two bytes still count for progress but are not parsed.
    if (line.size() < 2) {
        endOfLine(index);
        return;
    }
    const SplitLine s = splitLine(line, true);
    const std::optional<long long> level = numericLevel(s.level);
    if (!level)
        return;
    const QByteArrayView value = s.parts == 3 ? s.value : QByteArrayView();

    // Clearing the stale deeper slots keeps a line from attaching to nodes of an earlier record.
    if (*level <= MaxLevel)
        for (long long i = *level; i <= MaxLevel; ++i)
            m_stack[size_t(i)] = NoNode;

    if (*level == 0) {
        // In "0 @I1@ INDI" the record kind comes from the value INDI, and the tag @I1@ becomes the
        // id.
        const int root = s.parts == 3 ? m_tree.recordNode(s.value) : NoNode;
        m_stack[0] = root;
        m_stackTag[0] = s.value;
        if (root != NoNode)
            createRecord(root, s.tag);
    } else if (*level <= MaxLevel && m_stack[size_t(*level - 1)] != NoNode) {
        const int lvl = int(*level);
        const int node = childNode(lvl, s.parts >= 2 ? s.tag : QByteArrayView());
        m_stack[size_t(lvl)] = node;
        m_stackTag[size_t(lvl)] = s.tag;
        if (node >= 0) {
            const PathNode &n = m_tree.node(node);
            if (s.parts == 3) {
                if (n.onValue)
                    n.onValue(*this, value);
            } else if (n.onBare) {
                n.onBare(*this, lvl);
            }
        }
    }

    endOfLine(index);
    // The value is kept only after the line's own rule has run, so that rule's previousValue still
    // returns the line before.
    m_previous = m_nameValue ? *m_nameValue : value;
    m_nameValue.reset();
}

void Reader::createRecord(int rootNode, QByteArrayView idPart)
{
    switch (m_tree.recordOf(rootNode)) {
    case RecordType::Person:
        // The slots were sized by an earlier count, and a further person would fall outside them.
        if (++m_person >= m_chunk.personBase + m_chunk.persons)
            throw std::logic_error("more persons than counted");
        person().Id = withoutAt(idPart);
        break;
    case RecordType::Family:
        if (++m_family >= m_chunk.familyBase + m_chunk.families)
            throw std::logic_error("more families than counted");
        family().Id = withoutAt(idPart);
        break;
    case RecordType::Marriage:
        m_out.Marriages.emplace_back().Id = withoutAt(idPart);
        break;
    case RecordType::Picture:
        m_out.Pictures.emplace_back().Id = withoutAt(idPart);
        break;
    case RecordType::Place:
        m_out.Places.emplace_back().Id = withoutAt(idPart);
        break;
    case RecordType::Source:
        m_out.Sources.emplace_back().Id = withoutAt(idPart);
        break;
    case RecordType::MultimediaObject:
        recordMultimediaScan(idPart);
        break;
    }
}

namespace {

bool isJpegForm(QByteArrayView form)
{
    const QString f = text(form).toLower();
    return f == u"jpg"_s || f == u"jpeg"_s;
}

} // namespace

void Reader::recordMultimediaScan(QByteArrayView idPart)
{
    QByteArrayView form, file;
    // This consumes every deeper line of the OBJE record, so the main pass skips them.
    scanSubLines(0, [&](long long level, const SplitLine &s) {
        if (level == 1 && s.parts == 3) {
            if (is(s.tag, "FORM"))
                form = s.value;
            else if (is(s.tag, "FILE"))
                file = s.value;
        }
    });
    if (isJpegForm(form) && !file.isEmpty()) {
        PictureRecord &p = m_out.Pictures.emplace_back();
        p.Id = withoutAt(idPart);
        p.Path = text(file);
    }
}

void Reader::personMultimediaScan(int objeLevel)
{
    // Once a portrait is set, the sub-lines of later OBJE lines are left to the main pass.
    if (!person().Portrait.isEmpty())
        return;
    QByteArrayView form, file, primary;
    scanSubLines(objeLevel, [&](long long level, const SplitLine &s) {
        if (s.parts != 3)
            return;
        if (level == 2) {
            if (is(s.tag, "FORM"))
                form = s.value;
            else if (is(s.tag, "FILE"))
                file = s.value;
            else if (is(s.tag, "_PRIM"))
                primary = s.value;
        } else if (level == 3 && is(s.tag, "FORM")) {
            // A FORM at level 3, under FILE, overrides one at level 2.
            form = s.value;
        }
    });
    const bool isPrimary = m_portraitAlwaysPrimary || is(primary, "Y");
    if (isJpegForm(form) && !file.isEmpty() && isPrimary)
        person().Portrait = text(file);
}

} // namespace potomnik::reading
