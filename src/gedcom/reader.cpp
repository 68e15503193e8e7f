#include "gedcom/reader.h"

#include "app/logfile.h"
#include "app/userinterface.h"
#include "gedcom/dates.h"
#include "gedcom/lines.h"
#include "gedcom/sharedvalues.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QStringBuilder>
#include <QThread>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

constexpr int MaxLevel = 10;

// ---------------------------------------------------------------------------
// Lines

QString text(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes);
}

// The value without its first and last character.
QString withoutAt(QByteArrayView v)
{
    if (v.size() >= 2 && uchar(v.front()) < 0x80 && uchar(v.back()) < 0x80)
        return QString::fromUtf8(v.sliced(1, v.size() - 2));
    const QString s = QString::fromUtf8(v);
    return s.size() >= 2 ? s.sliced(1, s.size() - 2) : QString();
}

void appendLine(QString &field, QByteArrayView v)
{
    field += u"\r\n"_s;
    field += text(v);
}

// Runs work(k) for k = 0 .. count-1, each on its own thread but the first,
// which runs on the calling thread. When work fails, the failure of the lowest
// k is thrown again once every thread has finished.
template <class Work>
void inParallel(size_t count, Work work)
{
    std::vector<std::exception_ptr> failures(count);
    const auto guarded = [&](size_t k) {
        try {
            work(k);
        } catch (...) {
            failures[k] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (size_t k = 1; k < count; ++k) {
        try {
            threads.emplace_back(guarded, k);
        } catch (const std::system_error &) {
            guarded(k); // no thread to be had: the work is done here
        }
    }
    guarded(0);
    for (std::thread &t : threads)
        t.join();
    for (const std::exception_ptr &failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

// ---------------------------------------------------------------------------
// Tag paths

class Reader;
using ValueRule = void (*)(Reader &, QByteArrayView value);
using BareRule = void (*)(Reader &, int level);

constexpr int NoNode = -1;      // the stack entry is empty
constexpr int UnknownNode = -2; // a path that no rule lies under

// A tag below a node, with its first eight bytes packed into a number so that
// most tags are told apart without a byte comparison.
struct TagChild {
    quint64 head = 0;
    qsizetype length = 0;
    QByteArray tag;
    int node = NoNode;
};

quint64 tagHead(QByteArrayView tag)
{
    quint64 head = 0;
    const qsizetype n = std::min<qsizetype>(tag.size(), 8);
    for (qsizetype i = 0; i < n; ++i)
        head |= quint64(quint8(tag[i])) << (8 * i);
    return head;
}

struct PathNode {
    QByteArray tag;
    std::vector<TagChild> children;
    ValueRule onValue = nullptr;
    BareRule onBare = nullptr;
};

enum class RecordType { Person, Family, Marriage, Picture, MultimediaObject, Place, Source };

// The known tag paths as a tree, with the rule of each path.
class PathTree {
public:
    PathTree();

    int recordNode(QByteArrayView type) const
    {
        for (const auto &[t, node] : m_roots)
            if (t == type)
                return node;
        return NoNode;
    }

    int child(int parent, QByteArrayView tag) const
    {
        const quint64 head = tagHead(tag);
        for (const TagChild &c : m_nodes[size_t(parent)].children) {
            if (c.head == head && c.length == tag.size()
                && (c.length <= 8 || std::memcmp(c.tag.data() + 8, tag.data() + 8, size_t(c.length - 8)) == 0))
                return c.node;
        }
        return UnknownNode;
    }

    // The node of a whole path written out with "->".
    int byPath(const QByteArray &path) const { return m_byPath.value(path, UnknownNode); }

    const PathNode &node(int n) const { return m_nodes[size_t(n)]; }
    RecordType recordOf(int rootNode) const { return m_recordOf.value(rootNode); }

private:
    int add(const char *path);
    void onValue(std::initializer_list<const char *> paths, ValueRule rule);
    void onBare(const char *path, BareRule rule);

    std::vector<PathNode> m_nodes;
    std::vector<std::pair<QByteArray, int>> m_roots;
    QHash<QByteArray, int> m_byPath;
    QHash<int, RecordType> m_recordOf;
};

// ---------------------------------------------------------------------------
// The reader

// A run of whole records that one thread reads: it begins at a level-0 line
// (or at the start of the text), where no state of the lines before matters
// but the count of given-name parts (see Reader::nameRule).
struct Chunk {
    qsizetype begin = 0; // offset of its first line in the text
    qsizetype end = 0;   // offset of the first line of the next chunk
    qsizetype firstLine = 0;
    qsizetype persons = 0;  // person records it creates
    qsizetype families = 0; // family records it creates
    qsizetype others = 0;   // records of other kinds, read or not
    bool header = false;    // whether it holds a level-0 HEAD line
    qsizetype personBase = 0; // index of its first person in Persons
    qsizetype familyBase = 0;
};

// What one chunk read besides its persons and families, which go straight to
// their places in the tables.
struct ChunkOutput {
    std::vector<MarriageRecord> Marriages;
    std::vector<PlaceRecord> Places;
    std::vector<PictureRecord> Pictures;
    std::vector<SourceRecord> Sources;
    qsizetype personsMade = 0;
    qsizetype familiesMade = 0;
    // Lines whose progress is still to be shown (read away from the window).
    std::vector<qsizetype> progressLines;
    int givenNamePartsAtEnd = -1;
    bool needsEarlierNames = false;
    std::exception_ptr failure;
    int failureStep = StepMainPass;
};

constexpr int NoGivenNameSplit = -1; // no NAME value split yet
constexpr int UnknownGivenNames = -2; // not known before the chunk before is read

const PathTree &pathTree();

class Reader {
public:
    Reader(Genealogy &g, ChunkOutput &out, const DecodedGedcom &decoded, const Chunk &chunk,
           qsizetype lineCount, int givenNameParts, UserInterface *ui)
        : m_tree(pathTree()), m_g(g), m_out(out), m_ui(ui), m_cursor(decoded.text, decoded.separator, chunk.begin),
          m_chunk(chunk), m_lineCount(lineCount), m_nextIndex(chunk.firstLine),
          m_person(chunk.personBase - 1), m_family(chunk.familyBase - 1),
          m_givenNameParts(givenNameParts)
    {
        static const QList<QString> dialects = {u"BROSKEEP"_s, u"AHN"_s, u"DG"_s,
                                                u"GENJ"_s, u"MOIKREWNI"_s, u"MYHERITAGE"_s};
        m_portraitAlwaysPrimary = dialects.contains(decoded.sourceSystem);
        m_stack.fill(NoNode);
    }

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

    // Parts of the latest split of a NAME value's given names.
    int m_givenNameParts;
};

const PathTree &pathTree()
{
    static const PathTree tree;
    return tree;
}

void Reader::run()
{
    // What was made counts also when a line fails: the tables keep it.
    const auto counted = qScopeGuard([this] {
        m_out.personsMade = m_person - (m_chunk.personBase - 1);
        m_out.familiesMade = m_family - (m_chunk.familyBase - 1);
        m_out.givenNamePartsAtEnd = m_givenNameParts;
    });
    while (!m_stopped && !m_cursor.atEnd() && m_cursor.position() < m_chunk.end) {
        const qsizetype index = m_nextIndex++;
        handleLine(m_cursor.next(), index);
    }
}

void showLoadingProgress(UserInterface &ui, qsizetype index, qsizetype lineCount)
{
    const float fraction = lineCount > 1 ? float(double(index) / double(lineCount - 1)) : 0.0f;
    ui.PokazPostep(fraction, u"Wczytywanie pliku GEDCOM: "_s, true);
    ui.letEventsRun();
}

void Reader::endOfLine(qsizetype index)
{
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
    for (int i = 0; i < level; ++i) {
        path += m_stackTag[size_t(i)];
        path += "->";
    }
    path += tag;
    return m_tree.byPath(path);
}

void Reader::handleLine(QByteArrayView line, qsizetype index)
{
    if (line.size() < 2) {
        endOfLine(index);
        return;
    }
    const SplitLine s = splitLine(line, true);
    const std::optional<long long> level = numericLevel(s.level);
    if (!level)
        return;
    const QByteArrayView value = s.parts == 3 ? s.value : QByteArrayView();

    if (*level <= MaxLevel)
        for (long long i = *level; i <= MaxLevel; ++i)
            m_stack[size_t(i)] = NoNode;

    if (*level == 0) {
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
    m_previous = m_nameValue ? *m_nameValue : value;
    m_nameValue.reset();
}

void Reader::createRecord(int rootNode, QByteArrayView idPart)
{
    switch (m_tree.recordOf(rootNode)) {
    case RecordType::Person:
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

bool isJpegForm(QByteArrayView form)
{
    const QString f = text(form).toLower();
    return f == u"jpg"_s || f == u"jpeg"_s;
}

void Reader::recordMultimediaScan(QByteArrayView idPart)
{
    QByteArrayView form, file;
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
            form = s.value;
        }
    });
    const bool isPrimary = m_portraitAlwaysPrimary || is(primary, "Y");
    if (isJpegForm(form) && !file.isEmpty() && isPrimary)
        person().Portrait = text(file);
}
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
    // the surname when a level-2 line with a value follows.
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

// ---------------------------------------------------------------------------
// The rules

void Reader::dateRule(QByteArrayView v, QString &qualifier, QString &date)
{
    QByteArrayView rest;
    const QString found = dateQualifier(v, &rest);
    if (!found.isEmpty())
        qualifier = found;
    date = normalisedDate(rest);
}
void deathDateRule(Reader &r, QByteArrayView v)
{
    PersonRecord &p = r.person();
    QString normalised;
    r.dateRule(v, p.DeathDateQualifier, normalised);
    QByteArrayView rest;
    dateQualifier(v, &rest);
    if (is(rest, "?"))
        p.Died = u"Y"_s;
    else
        p.DeathDate = normalised;
}

QString resolvedPictureIds(const QString &ids)
{
    QString out;
    for (QStringView part : QStringView(ids).split(u',')) {
        QString piece = trimSpaces(part).toString();
        if (piece.startsWith(u'@'))
            piece = piece.size() >= 2 ? piece.sliced(1, piece.size() - 2) : QString();
        out += piece;
        out += u',';
    }
    return out;
}

void splitPosition(QByteArrayView v, QString &x, QString &y)
{
    const QString s = text(v);
    const QList<QStringView> parts = QStringView(s).split(u',');
    x = parts.value(0).toString();
    y = parts.size() > 1 ? parts[1].toString() : QString();
}

int PathTree::add(const char *path)
{
    const QList<QByteArray> tags = QByteArray(path).split('>');
    // Paths are written "A->B->C"; splitting at ">" leaves a "-" on each part
    // but the last.
    int node = NoNode;
    QByteArray full;
    for (qsizetype i = 0; i < tags.size(); ++i) {
        QByteArray tag = tags[i];
        if (i + 1 < tags.size())
            tag.chop(1);
        full += (i ? "->" : "") + tag;
        int next = NoNode;
        if (node == NoNode) {
            for (const auto &[t, n] : m_roots)
                if (t == tag)
                    next = n;
        } else {
            next = child(node, tag);
        }
        if (next < 0) {
            next = int(m_nodes.size());
            m_nodes.push_back({tag, {}, nullptr, nullptr});
            if (node == NoNode)
                m_roots.emplace_back(tag, next);
            else
                m_nodes[size_t(node)].children.push_back({tagHead(tag), tag.size(), tag, next});
            m_byPath.insert(full, next);
        }
        node = next;
    }
    return node;
}

void PathTree::onValue(std::initializer_list<const char *> paths, ValueRule rule)
{
    for (const char *p : paths) {
        const int n = add(p);
        // The first rule written for a path decides.
        if (!m_nodes[size_t(n)].onValue)
            m_nodes[size_t(n)].onValue = rule;
    }
}

void PathTree::onBare(const char *path, BareRule rule)
{
    m_nodes[size_t(add(path))].onBare = rule;
}

#define RULE(body) [](Reader &r, QByteArrayView v) { body; }
#define P r.person()
#define F r.family()

PathTree::PathTree()
{
    m_recordOf.insert(add("INDI"), RecordType::Person);
    m_recordOf.insert(add("FAM"), RecordType::Family);
    m_recordOf.insert(add("Marriage"), RecordType::Marriage);
    m_recordOf.insert(add("Picture"), RecordType::Picture);
    m_recordOf.insert(add("OBJE"), RecordType::MultimediaObject);
    m_recordOf.insert(add("PLAC"), RecordType::Place);
    m_recordOf.insert(add("SOUR"), RecordType::Source);

    // Persons.
    onValue({"INDI->NAME"}, RULE(r.nameRule(v)));
    onValue({"INDI->NAME->GIVN"}, RULE(if (P.FirstName.isEmpty()) P.FirstName = r.shared(v)));
    onValue({"INDI->NAME->MIDDLE"}, RULE(if (P.OtherNames.isEmpty()) P.OtherNames = r.shared(v)));
    onValue({"INDI->NAME->SURN"}, RULE(if (P.Surname.isEmpty()) P.Surname = r.shared(v)));
    onValue({"INDI->NAME->LAST2"}, RULE(if (P.SecondSurname.isEmpty()) P.SecondSurname = r.shared(v)));
    onValue({"INDI->NAME->TYPE"}, RULE(r.maidenRule(v)));
    onValue({"INDI->OBJE"}, RULE(if (P.Portrait.isEmpty()) P.Portrait = withoutAt(v)));
    onValue({"INDI->PICTURES"}, RULE(P.PictureIds = text(v)));
    onValue({"INDI->PICTURES->CONC"}, RULE(P.PictureIds += text(v)));
    onValue({"INDI->PICTURES->PRIMARY"}, RULE(P.Portrait = withoutAt(v);
                                               P.PictureIds = resolvedPictureIds(P.PictureIds)));
    onValue({"INDI->CONTACTS"}, RULE(P.Contacts = text(v)));
    onValue({"INDI->POSITION"}, RULE(splitPosition(v, P.PositionX, P.PositionY)));
    onValue({"INDI->SEX"}, RULE(P.Sex = r.shared(v)));
    onValue({"INDI->POKAZ"}, RULE(P.Show = r.shared(v)));
    onValue({"INDI->OCCU"}, RULE(P.Occupation = r.shared(v)));
    onValue({"INDI->BIRT->DATE"}, RULE(r.dateRule(v, P.BirthDateQualifier, P.BirthDate)));
    onValue({"INDI->BIRT->SOURCE", "INDI->BIRT->SOUR"}, RULE(P.BirthSource = r.sharedWithoutAt(v)));
    onValue({"INDI->BIRT->SOUR->PAGE"}, RULE(P.BirthSourcePage = text(v)));
    onValue({"INDI->BIRT->PLAC", "INDI->BIRT->PLACE"},
            RULE(P.BirthPlace = is(v, "???") ? QString() : r.shared(v)));
    onValue({"INDI->BIRT->PLAC->CONC", "INDI->BIRT->PLACE->CONC"}, RULE(P.BirthPlace += text(v)));
    onValue({"INDI->BIRT->BAPTISM->DATE", "INDI->BAPM->DATE", "INDI->CHR->DATE"},
            RULE(r.dateRule(v, P.ChristeningDateQualifier, P.ChristeningDate)));
    onValue({"INDI->BIRT->BAPTISM->SOURCE", "INDI->BIRT->BAPTISM->SOUR", "INDI->BAPM->SOURCE",
             "INDI->BAPM->SOUR", "INDI->CHR->SOURCE", "INDI->CHR->SOUR"},
            RULE(P.ChristeningSource = r.sharedWithoutAt(v)));
    onValue({"INDI->BIRT->BAPTISM->SOUR->PAGE", "INDI->BAPM->SOUR->PAGE", "INDI->CHR->SOUR->PAGE"},
            RULE(P.ChristeningSourcePage = text(v)));
    onValue({"INDI->BIRT->BAPTISM->PLAC", "INDI->BAPM->PLAC", "INDI->CHR->PLAC"},
            RULE(P.ChristeningPlace = r.shared(v)));
    onValue({"INDI->BIRT->BAPTISM->PLAC->CONC", "INDI->BAPM->PLAC->CONC", "INDI->CHR->PLAC->CONC"},
            RULE(P.ChristeningPlace += text(v)));
    onValue({"INDI->BIRT->BAPTISM->PRIEST", "INDI->BIRT->BAPTISM->OFFICIATOR", "INDI->BAPM->PRIEST",
             "INDI->CHR->PRIEST"},
            RULE(P.Priest = r.shared(v)));
    onValue({"INDI->BIRT->BAPTISM->GODFATHER"}, RULE(P.Godfather = r.shared(v)));
    onValue({"INDI->BIRT->BAPTISM->GODMOTHER"}, RULE(P.Godmother = r.shared(v)));
    onValue({"INDI->BAPM->NOTE"}, RULE(P.ChristeningNote = text(v)));
    onValue({"INDI->BAPM->NOTE->CONC"}, RULE(P.ChristeningNote += text(v)));
    onValue({"INDI->BAPM->NOTE->CONT"}, RULE(appendLine(P.ChristeningNote, v)));
    onValue({"INDI->FCOM->DATE"}, RULE(r.dateRule(v, P.CommunionDateQualifier, P.CommunionDate)));
    onValue({"INDI->FCOM->PLAC"}, RULE(P.CommunionPlace = r.shared(v)));
    onValue({"INDI->FCOM->PLAC->CONC"}, RULE(P.CommunionPlace += text(v)));
    onValue({"INDI->FCOM->NOTE"}, RULE(P.CommunionNote = text(v)));
    onValue({"INDI->FCOM->NOTE->CONC"}, RULE(P.CommunionNote += text(v)));
    onValue({"INDI->FCOM->NOTE->CONT"}, RULE(appendLine(P.CommunionNote, v)));
    onValue({"INDI->DEAT"}, RULE(P.Died = r.shared(v)));
    onValue({"INDI->DEAT->DATE"}, RULE(deathDateRule(r, v)));
    onValue({"INDI->DEAT->SOURCE", "INDI->DEAT->SOUR"}, RULE(P.DeathSource = r.sharedWithoutAt(v)));
    onValue({"INDI->DEAT->SOUR->PAGE"}, RULE(P.DeathSourcePage = text(v)));
    onValue({"INDI->DEAT->CAUSE"}, RULE(P.DeathCause = r.shared(v)));
    onValue({"INDI->DEAT->CAUSE->DESCRIPTION"}, RULE(P.DeathCauseDescription = text(v)));
    onValue({"INDI->DEAT->PLAC", "INDI->DEAT->PLACE"}, RULE(P.DeathPlace = r.shared(v)));
    onValue({"INDI->DEAT->PLAC->CONC", "INDI->DEAT->PLACE->CONC"}, RULE(P.DeathPlace += text(v)));
    onValue({"INDI->DEAT->DISPOSITION->PLAC", "INDI->BURI->PLAC"}, RULE(P.BurialPlace = r.shared(v)));
    onValue({"INDI->DEAT->DISPOSITION->PLAC->CONC", "INDI->BURI->PLAC->CONC"},
            RULE(P.BurialPlace += text(v)));
    onValue({"INDI->BURI->DATE"}, RULE(r.dateRule(v, P.BurialDateQualifier, P.BurialDate)));
    onValue({"INDI->BURI->SOURCE", "INDI->BURI->SOUR"}, RULE(P.BurialSource = r.sharedWithoutAt(v)));
    onValue({"INDI->BURI->SOUR->PAGE"}, RULE(P.BurialSourcePage = text(v)));
    onValue({"INDI->BURI->NOTE"}, RULE(P.BurialNote = text(v)));
    onValue({"INDI->BURI->NOTE->CONC"}, RULE(P.BurialNote += text(v)));
    onValue({"INDI->BURI->NOTE->CONT"}, RULE(appendLine(P.BurialNote, v)));
    onValue({"INDI->NOTE"}, RULE(P.Note = text(v)));
    onValue({"INDI->NOTE->CONC"}, RULE(P.Note += text(v)));
    onValue({"INDI->NOTE->CONT"}, RULE(appendLine(P.Note, v)));
    onValue({"INDI->FAMS"}, RULE(P.SpouseFamilyId = text(v)));
    onValue({"INDI->FAMC"}, RULE(P.ChildFamilyId = text(v)));
    onBare("INDI->DEAT", [](Reader &r, int) { r.person().Died = u"Y"_s; });
    onBare("INDI->OBJE", [](Reader &r, int level) { r.personMultimediaScan(level); });

    // Families.
    onValue({"FAM->LABEL"}, RULE(F.Label = text(v)));
    onValue({"FAM->POSITION->TOP->LEFT"}, RULE(splitPosition(v, F.TopLeftX, F.TopLeftY)));
    onValue({"FAM->POSITION->TOP->RIGHT"}, RULE(splitPosition(v, F.TopRightX, F.TopRightY)));
    onValue({"FAM->RELATION"}, RULE(F.Relation = r.shared(v)));
    onValue({"FAM->UNIONS"}, RULE(F.UnionIds = text(v).split(u','); F.HasUnions = true));
    onValue({"FAM->NOTE"}, RULE(F.Note = text(v)));
    onValue({"FAM->NOTE->CONC"}, RULE(F.Note += text(v)));
    onValue({"FAM->NOTE->CONT"}, RULE(appendLine(F.Note, v)));
    onValue({"FAM->MARR->DATE"}, RULE(r.dateRule(v, F.MarriageDateQualifier, F.MarriageDate)));
    onValue({"FAM->MARR->SOUR"}, RULE(F.MarriageSource = r.sharedWithoutAt(v)));
    onValue({"FAM->MARR->SOUR->PAGE"}, RULE(F.MarriageSourcePage = text(v)));
    onValue({"FAM->MARR->PLAC", "FAM->MARR->PLACE"}, RULE(F.MarriagePlace = r.shared(v)));
    onValue({"FAM->MARR->PLAC->CONC", "FAM->MARR->PLACE->CONC"}, RULE(F.MarriagePlace += text(v)));
    onValue({"FAM->MARR->CIVIL->DATE"}, RULE(r.dateRule(v, F.CivilDateQualifier, F.CivilDate)));
    onValue({"FAM->MARR->CIVIL->PLAC"}, RULE(F.CivilPlace = r.shared(v)));
    onValue({"FAM->MARR->CIVIL->PLAC->CONC"}, RULE(F.CivilPlace += text(v)));
    onValue({"FAM->POKAZ"}, RULE(F.Show = r.shared(v)));
    onValue({"FAM->HUSB"}, RULE(F.HusbandId = withoutAt(v)));
    onValue({"FAM->WIFE"}, RULE(F.WifeId = withoutAt(v)));
    onValue({"FAM->CHIL"}, RULE(F.ChildIds += withoutAt(v); F.ChildIds += u','));

    // Separate marriage records.
    onValue({"Marriage->TYPE"}, RULE(r.marriage().MarriageType = r.shared(v)));
    onValue({"Marriage->DATE"}, RULE(r.marriage().Date = r.normalisedDate(v)));
    onValue({"Marriage->PLAC"}, RULE(r.marriage().Place = r.shared(v)));
    onValue({"Marriage->PLAC->CONC"}, RULE(r.marriage().Place += text(v)));
    onValue({"Marriage->WITNESSES"}, RULE(r.marriage().Witnesses = text(v)));
    onValue({"Marriage->WITNESSES->CONC"}, RULE(r.marriage().Witnesses += text(v)));
    onValue({"Marriage->WITNESSES->CONT"}, RULE(appendLine(r.marriage().Witnesses, v)));
    onValue({"Marriage->SOURCE"}, RULE(r.marriage().Source = r.sharedWithoutAt(v)));
    onValue({"Marriage->NOTE"}, RULE(r.marriage().Note = text(v)));
    onValue({"Marriage->NOTE->CONC"}, RULE(r.marriage().Note += text(v)));
    onValue({"Marriage->NOTE->CONT"}, RULE(appendLine(r.marriage().Note, v)));

    // Places.
    onValue({"PLAC->CATEGORY"}, RULE(r.place().Category = text(v)));
    onValue({"PLAC->NAME"}, RULE(r.place().Name = text(v)));
    onValue({"PLAC->NAME->CONC"}, RULE(r.place().Name += text(v)));
    onValue({"PLAC->NAME->CONT"}, RULE(appendLine(r.place().Name, v)));
    onValue({"PLAC->DESCRIPTION"}, RULE(r.place().Description = text(v)));
    onValue({"PLAC->LATITUDE"}, RULE(r.place().Latitude = text(v)));
    onValue({"PLAC->LONGITUDE"}, RULE(r.place().Longitude = text(v)));
    onValue({"PLAC->STREET"}, RULE(r.place().Street = text(v)));
    onValue({"PLAC->CITY"}, RULE(r.place().City = text(v)));
    onValue({"PLAC->STATE"}, RULE(r.place().State = text(v)));
    onValue({"PLAC->COUNTRY"}, RULE(r.place().Country = text(v)));
    onValue({"PLAC->POSTAL_CODE"}, RULE(r.place().PostalCode = text(v)));
    onValue({"PLAC->NOTE"}, RULE(r.place().Note = text(v)));
    onValue({"PLAC->NOTE->CONC"}, RULE(r.place().Note += text(v)));
    onValue({"PLAC->NOTE->CONT"}, RULE(appendLine(r.place().Note, v)));

    // Picture records.
    onValue({"Picture->PATH"}, RULE(r.picture().Path = text(v)));
    onValue({"Picture->PATH->CONC"}, RULE(r.picture().Path += text(v)));
    onValue({"Picture->PATH->RELATIVE"}, RULE(r.picture().RelativePath = text(v)));
    onValue({"Picture->PATH->RELATIVE->CONC"}, RULE(r.picture().RelativePath += text(v)));
    onValue({"Picture->TYP"}, RULE(r.picture().PictureType = r.shared(v)));
    onValue({"Picture->NAME"}, RULE(r.picture().Name = text(v)));
    onValue({"Picture->DESCRIPTION"}, RULE(r.picture().Description = text(v)));
    onValue({"Picture->DESCRIPTION->CONC"}, RULE(r.picture().Description += text(v)));
    onValue({"Picture->DESCRIPTION->CONT"}, RULE(appendLine(r.picture().Description, v)));

    // Sources.
    onValue({"SOUR->TITL"}, RULE(r.source().Title = text(v)));
    onValue({"SOUR->TITL->CONC"}, RULE(r.source().Title += text(v)));
}

#undef RULE
#undef P
#undef F

// ---------------------------------------------------------------------------
// Linking

using IdIndex = BytesMap<qsizetype>;

QByteArrayView key(const QString &s)
{
    return IdIndex::bytesOf(s);
}

// First index of each id, as a scan from index 0 would find it.
template <class Record, class Keep>
IdIndex firstById(const std::vector<Record> &table, Keep keep)
{
    IdIndex index;
    for (size_t i = 0; i < table.size(); ++i) {
        if (keep(table[i]))
            index.insertFirst(key(table[i].Id), qsizetype(i));
    }
    return index;
}

class SourceTexts {
public:
    explicit SourceTexts(const std::vector<SourceRecord> &sources)
        : m_sources(sources), m_index(firstById(sources, [](const SourceRecord &) { return true; }))
    {
    }

    // An id that names a source record becomes its title, with " - " and the
    // page when a page is given; any other id stays as it is.
    void resolve(QString &source, const QString &page) const
    {
        if (source.isEmpty())
            return;
        const qsizetype *found = m_index.find(key(source));
        if (!found)
            return;
        const QString &title = m_sources[size_t(*found)].Title;
        if (page.isEmpty()) {
            source = title;
            return;
        }
        source = title % u" - " % page;
    }

private:
    const std::vector<SourceRecord> &m_sources;
    IdIndex m_index;
};

// The part of a table that the k-th of n threads links.
template <class Record>
std::pair<size_t, size_t> share(const std::vector<Record> &table, size_t k, size_t n)
{
    return {table.size() * k / n, table.size() * (k + 1) / n};
}

void linkFamilies(Genealogy &g, const SourceTexts &sources, size_t threads)
{
    const IdIndex datedMarriages =
        firstById(g.Marriages, [](const MarriageRecord &m) { return !m.Date.isEmpty(); });
    inParallel(threads, [&](size_t k) {
    const auto [from, to] = share(g.Families, k, threads);
    for (size_t i = from; i < to; ++i) {
        FamilyRecord &f = g.Families[i];
        if (f.MarriageDate.isEmpty() && f.CivilDate.isEmpty() && f.HasUnions) {
            for (const QString &part : f.UnionIds) {
                if (part.isEmpty())
                    continue;
                const QStringView trimmed = trimSpaces(part);
                const QString id = trimmed.size() >= 2 ? trimmed.sliced(1, trimmed.size() - 2).toString() : QString();
                const qsizetype *found = datedMarriages.find(key(id));
                if (!found)
                    continue;
                f.MarriageDate = g.Marriages[size_t(*found)].Date;
                f.MarriagePlace = g.Marriages[size_t(*found)].Place;
            }
        }
        sources.resolve(f.MarriageSource, f.MarriageSourcePage);
        sources.resolve(f.CivilSource, f.CivilSourcePage);
    }
    });
}

void linkPersons(Genealogy &g, const SourceTexts &sources, size_t threads)
{
    const IdIndex pictures = firstById(g.Pictures, [](const PictureRecord &) { return true; });
    inParallel(threads, [&](size_t k) {
    const auto [from, to] = share(g.Persons, k, threads);
    for (size_t i = from; i < to; ++i) {
        PersonRecord &p = g.Persons[i];
        if (p.DeathPlace == u"zmarł"_s || p.DeathPlace == u"zmarła"_s || p.DeathPlace == u"???"_s) {
            p.DeathPlace.clear();
            p.Died = u"Y"_s;
        }
        if (!p.Portrait.isEmpty()) {
            if (const qsizetype *found = pictures.find(key(p.Portrait))) {
                const PictureRecord &pic = g.Pictures[size_t(*found)];
                const bool portrait = pic.PictureType.isEmpty() || pic.PictureType == u"portret"_s;
                p.Portrait = portrait ? pic.Path : u"-puste-"_s;
            }
        }
        sources.resolve(p.BirthSource, p.BirthSourcePage);
        sources.resolve(p.ChristeningSource, p.ChristeningSourcePage);
        sources.resolve(p.DeathSource, p.DeathSourcePage);
        sources.resolve(p.BurialSource, p.BurialSourcePage);
    }
    });
}

enum class LevelZero { None, Other, Header, Person, Family, OtherRecord };

// What a line does when the main pass handles it at level 0.
LevelZero levelZeroKind(QByteArrayView line)
{
    if (line.size() < 2 || line[0] != '0') // a level 0 is written with zeros only
        return LevelZero::None;
    const SplitLine s = splitLine(line, true);
    const std::optional<long long> level = numericLevel(s.level);
    if (!level || *level != 0)
        return LevelZero::None;
    if (s.parts == 3 && is(s.value, "INDI"))
        return LevelZero::Person;
    if (s.parts == 3 && is(s.value, "FAM"))
        return LevelZero::Family;
    // Records the reader keeps, and any other record with a cross-reference
    // id (notes, submitters, repositories).
    const bool crossReference = s.tag.size() >= 2 && s.tag.front() == '@' && s.tag.back() == '@';
    if (s.parts == 3 && (crossReference || pathTree().recordNode(s.value) != NoNode))
        return LevelZero::OtherRecord;
    if (s.parts == 2 && s.tag.size() == 4 && qstrnicmp(s.tag.data(), "HEAD", 4) == 0)
        return LevelZero::Header;
    return LevelZero::Other;
}

// Eight bytes at a time: a byte with its high bit set for each byte of the
// word that equals c.
inline quint64 bytesEqual(quint64 word, char c)
{
    constexpr quint64 low7 = 0x7F7F7F7F7F7F7F7FULL;
    const quint64 x = word ^ (0x0101010101010101ULL * quint8(c));
    return ~(((x & low7) + low7) | x | low7);
}

// The number of bytes marked by bytesEqual.
inline int markedBytes(quint64 marks)
{
    return int(((marks >> 7) * 0x0101010101010101ULL) >> 56);
}

inline quint64 wordAt(const char *p)
{
    quint64 w;
    std::memcpy(&w, p, 8);
    return w; // byte j of the text is bits 8j..8j+7 (little-endian)
}

// Marks the bytes of a word that end a separator: the LF (or CR) of a
// one-byte separator, or the LF of CR LF. carry holds the mark of the CR in
// the last byte of the word before.
template <bool CrLf>
inline quint64 separatorEnds(quint64 word, char last, quint64 &carry)
{
    const quint64 ends = bytesEqual(word, last);
    if constexpr (!CrLf) {
        return ends;
    } else {
        const quint64 cr = bytesEqual(word, '\r');
        const quint64 result = ends & ((cr << 8) | carry);
        carry = cr >> 56;
        return result;
    }
}

inline bool endsSeparator(const char *p, qsizetype i, qsizetype begin, QByteArrayView sep)
{
    return p[i] == sep.back() && (sep.size() == 1 || (i > begin && p[i - 1] == '\r'));
}

// Counts, over the lines from begin up to the line starting at end, the lines
// and (through use) the lines whose first byte is "0": only those can be of
// level 0. A line starts at begin and after every separator.
template <bool CrLf, class Use>
qsizetype scanLineStarts(QByteArrayView text, QByteArrayView sep, qsizetype begin, qsizetype end,
                         Use use)
{
    const char *p = text.data();
    const qsizetype size = text.size();
    if (begin < size && p[begin] == '0')
        use(begin);
    // The separators that end at i in [begin, stop) start the lines i + 1.
    const qsizetype stop = std::min(end - 1, size);
    const char last = sep.back();
    qsizetype lines = 1, i = begin;
    quint64 carry = 0;
    for (; i + 9 <= stop && i + 9 <= size; i += 8) {
        const quint64 ends = separatorEnds<CrLf>(wordAt(p + i), last, carry);
        if (!ends)
            continue;
        lines += markedBytes(ends);
        for (quint64 hits = ends & (bytesEqual(wordAt(p + i + 1), '0')); hits; hits &= hits - 1)
            use(i + std::countr_zero(hits) / 8 + 1);
    }
    for (; i < stop; ++i) {
        if (!endsSeparator(p, i, begin, sep))
            continue;
        ++lines;
        if (i + 1 < size && p[i + 1] == '0')
            use(i + 1);
    }
    return lines;
}

// Splits the text into runs of whole records for the reading threads and
// counts the lines and the person and family records of each.
std::vector<Chunk> planChunks(const DecodedGedcom &d, int wanted, qsizetype &lineCount)
{
    const QByteArrayView text = d.text;
    std::vector<Chunk> chunks(1);
    if (!d.separator.isEmpty()) {
        for (int k = 1; k < wanted; ++k) {
            qsizetype pos = std::max(text.size() * k / wanted, chunks.back().begin + 1);
            while ((pos = findSeparator(text, d.separator, pos)) >= 0) {
                pos += d.separator.size();
                if (levelZeroKind(LineCursor(text, d.separator, pos).peek()) != LevelZero::None) {
                    chunks.back().end = pos;
                    chunks.emplace_back().begin = pos;
                    break;
                }
            }
            if (pos < 0)
                break;
        }
    }
    chunks.back().end = std::numeric_limits<qsizetype>::max();

    std::vector<qsizetype> lines(chunks.size());
    inParallel(chunks.size(), [&](size_t k) {
        Chunk &chunk = chunks[k];
        const qsizetype end = std::min(chunk.end, text.size() + 1);
        const auto count = [&](qsizetype start) {
            switch (levelZeroKind(LineCursor(text, d.separator, start).peek())) {
            case LevelZero::Person:
                ++chunk.persons;
                break;
            case LevelZero::Family:
                ++chunk.families;
                break;
            case LevelZero::OtherRecord:
                ++chunk.others;
                break;
            case LevelZero::Header:
                chunk.header = true;
                break;
            default:
                break;
            }
        };
        if (text.isEmpty())
            lines[k] = 0;
        else if (d.separator.isEmpty())
            lines[k] = 1, count(0);
        else if (d.separator.size() == 2)
            lines[k] = scanLineStarts<true>(text, d.separator, chunk.begin, end, count);
        else
            lines[k] = scanLineStarts<false>(text, d.separator, chunk.begin, end, count);
    });

    lineCount = 0;
    qsizetype persons = 1, families = 1; // after the empty element 0
    for (size_t k = 0; k < chunks.size(); ++k) {
        chunks[k].firstLine = lineCount;
        chunks[k].personBase = persons;
        chunks[k].familyBase = families;
        lineCount += lines[k];
        persons += chunks[k].persons;
        families += chunks[k].families;
    }
    return chunks;
}

// The system's first touch of each memory page of a new large block is slow;
// taken by several threads at once, those page faults cost less time.
void prefault(const void *data, size_t bytes, size_t threads)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    constexpr uintptr_t page = 4096;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(page - 1);
    if (threads > 1 && end > begin + threads * page) {
        const uintptr_t pages = (end - begin) / page;
        inParallel(threads, [&](size_t k) {
            const uintptr_t from = begin + pages * k / threads * page;
            const uintptr_t to = begin + pages * (k + 1) / threads * page;
            madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE);
        });
    }
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
    Q_UNUSED(threads);
#endif
}

// Resizes a large table whose pages are touched by all threads first.
template <class Record>
void makeRoom(std::vector<Record> &table, size_t size, size_t threads)
{
    table.reserve(size);
    prefault(table.data(), size * sizeof(Record), threads);
    table.resize(size);
}

template <class Record>
void append(std::vector<Record> &table, std::vector<Record> &part)
{
    table.insert(table.end(), std::make_move_iterator(part.begin()),
                 std::make_move_iterator(part.end()));
    part.clear();
}

int threadsFor(qsizetype bytes, const ReadingOptions &options)
{
    int threads = options.threads > 0 ? options.threads : QThread::idealThreadCount();
    threads = std::clamp(threads, 1, 8);
    if (options.minBytesPerThread > 0)
        threads = int(std::min<qsizetype>(threads, std::max<qsizetype>(1, bytes / options.minBytesPerThread)));
    return threads;
}

// The main pass over the lines, in as many threads as the file is worth.
// Whatever the threads, the tables and the progress shown come out as one
// pass from the first line to the last would leave them. Returns the failure
// of the earliest chunk that failed, with its step; the tables then hold what
// was read before it.
std::exception_ptr mainPass(Genealogy &g, const DecodedGedcom &decoded,
                            const std::vector<Chunk> &chunks, qsizetype lineCount,
                            UserInterface &ui, int &failedStep)
{
    makeRoom(g.Persons, size_t(chunks.back().personBase + chunks.back().persons), chunks.size());
    makeRoom(g.Families, size_t(chunks.back().familyBase + chunks.back().families), chunks.size());

    std::vector<ChunkOutput> outputs(chunks.size());
    const auto read = [&](size_t k, int givenNameParts, UserInterface *shownOn) {
        try {
            Reader reader(g, outputs[k], decoded, chunks[k], lineCount, givenNameParts, shownOn);
            reader.run();
        } catch (...) {
            outputs[k].failure = std::current_exception();
        }
    };
    inParallel(chunks.size(), [&](size_t k) {
        if (k == 0)
            read(0, NoGivenNameSplit, &ui);
        else
            read(k, UnknownGivenNames, nullptr);
    });

    size_t last = 0; // the last chunk whose records count
    // The given-name count at the end of the chunks handled so far. A chunk
    // without a NAME split of its own hands on the count it began with, which
    // for a chunk read without the one before is not known: the count then
    // stays the one of the chunks before it.
    int givenNameParts = outputs[0].givenNamePartsAtEnd;
    for (size_t k = 1; k < chunks.size() && !outputs[k - 1].failure; ++k) {
        last = k;
        if (outputs[k].needsEarlierNames && !outputs[k].failure) {
            for (qsizetype i = 0; i < outputs[k].personsMade; ++i)
                g.Persons[size_t(chunks[k].personBase + i)] = PersonRecord{};
            for (qsizetype i = 0; i < outputs[k].familiesMade; ++i)
                g.Families[size_t(chunks[k].familyBase + i)] = FamilyRecord{};
            outputs[k] = ChunkOutput{};
            read(k, givenNameParts, &ui);
            if (outputs[k].needsEarlierNames)
                throw std::logic_error("a chunk read again stopped again");
        } else {
            for (qsizetype index : outputs[k].progressLines)
                showLoadingProgress(ui, index, lineCount);
        }
        if (outputs[k].givenNamePartsAtEnd != UnknownGivenNames)
            givenNameParts = outputs[k].givenNamePartsAtEnd;
    }

    g.Persons.resize(size_t(chunks[last].personBase + outputs[last].personsMade));
    g.Families.resize(size_t(chunks[last].familyBase + outputs[last].familiesMade));
    for (size_t k = 0; k <= last; ++k) {
        append(g.Marriages, outputs[k].Marriages);
        append(g.Places, outputs[k].Places);
        append(g.Pictures, outputs[k].Pictures);
        append(g.Sources, outputs[k].Sources);
        if (!outputs[k].failure && k < last
            && (outputs[k].personsMade != chunks[k].persons
                || outputs[k].familiesMade != chunks[k].families)) {
            throw std::logic_error("records lost between chunks");
        }
    }
    failedStep = outputs[last].failureStep;
    return outputs[last].failure;
}

// Whether the text has a level-0 HEAD line or a record: without either it
// is no GEDCOM file (an empty file, a picture or a document chosen by mistake).
bool looksLikeGedcom(const std::vector<Chunk> &chunks)
{
    return std::any_of(chunks.begin(), chunks.end(), [](const Chunk &c) {
        return c.header || c.persons > 0 || c.families > 0 || c.others > 0;
    });
}

// Reads the file's bytes, which it lets go of as soon as the lines are read.
// The file's name, when there is one, goes into the message of a file that is
// no GEDCOM file.
LoadResult readDecoded(QByteArray bytes, Genealogy &g, UserInterface &ui,
                       const ReadingOptions &options, LoadResult result, const QString &fileName)
{
    int step = StepDecode;
    try {
        DecodedGedcom decoded = decodeGedcom(bytes);
        result.encoding = decoded.encoding;
        result.sourceSystem = decoded.sourceSystem;
        const std::vector<Chunk> chunks =
            planChunks(decoded, threadsFor(decoded.text.size(), options), result.lineCount);
        if (!looksLikeGedcom(chunks)) {
            // The tables of the file loaded before stay as they are.
            result.ok = false;
            result.errorNumber = ErrorNotGedcom;
            result.errorDescription =
                (fileName.isEmpty() ? u"Dane nie są plikiem GEDCOM"_s
                                    : u"Plik '"_s + fileName + u"' nie jest plikiem GEDCOM"_s)
                + u": nie ma w nim nagłówka HEAD ani żadnego rekordu"_s;
            result.step = step;
            return result;
        }

        step = StepReset;
        g.reset();

        step = StepMainPass;
        if (const std::exception_ptr failure =
                mainPass(g, decoded, chunks, result.lineCount, ui, step)) {
            std::rethrow_exception(failure);
        }
        bytes = QByteArray();
        decoded.text = QByteArray();

        step = StepLinkFamilies;
        const SourceTexts sources(g.Sources);
        linkFamilies(g, sources, chunks.size());
        step = StepLinkPersons;
        linkPersons(g, sources, chunks.size());
        g.index.clear();
        return result;
    } catch (const std::bad_alloc &) {
        result.ok = false;
        result.errorNumber = ErrorOutOfMemory;
        result.errorDescription = u"Za mało pamięci"_s;
    } catch (const std::exception &e) {
        result.ok = false;
        result.errorNumber = ErrorUnexpected;
        result.errorDescription = QString::fromLocal8Bit(e.what());
    }
    result.step = step;
    g.index.clear();
    return result;
}

} // namespace

QString LoadResult::errorReport() const
{
    return u"Wystąpił błąd krytyczny\r\n"_s + QString::number(errorNumber) + u' ' + errorDescription
        + u"\r\nNumer linii: "_s + QString::number(step);
}

LoadResult loadChosenFile(const QString &path, Genealogy &g, UserInterface &ui, const LogFile *log)
{
    if (log)
        log->append(u"wybrano sciezke "_s + path);
    return WczytajGedcom(path, g, ui, log);
}

LoadResult readGedcomBytes(const QByteArray &bytes, Genealogy &g, UserInterface &ui,
                           const ReadingOptions &options)
{
    LoadResult result;
    result.fileLength = bytes.size();
    return readDecoded(bytes, g, ui, options, result, QString());
}

LoadResult WczytajGedcom(const QString &path, Genealogy &g, UserInterface &ui, const LogFile *log,
                         const ReadingOptions &options)
{
    ui.PokazPostep(0.0f, u"Rozpoczęto wczytywanie pliku GEDCOM"_s, false);
    if (log)
        log->append(u"Rozpoczęto wczytywanie pliku GEDCOM"_s + path);

    LoadResult result;
    const auto fail = [&](int number, const QString &description, int step) {
        result.ok = false;
        result.errorNumber = number;
        result.errorDescription = description;
        result.step = step;
        ui.PokazPostep(100.0f, u"Wystąpił błąd wczytywania danych"_s, false);
        return result;
    };

    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return fail(ErrorFileNotFound, u"Nie znaleziono pliku"_s, StepMeasure);
    result.fileLength = info.size();
    if (log)
        log->append(u"dlugosc pliku: "_s + QString::number(result.fileLength));

    QByteArray bytes;
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(ErrorFileAccess, u"Błąd dostępu do pliku: "_s + file.errorString(), StepRead);
        // Read into a block of the measured size, then whatever the file
        // gained meanwhile.
        bytes = QByteArray(result.fileLength, Qt::Uninitialized);
        prefault(bytes.constData(), size_t(bytes.size()),
                 size_t(threadsFor(result.fileLength, options)));
        const qint64 got = file.read(bytes.data(), bytes.size());
        bytes.resize(qMax<qint64>(got, 0));
        if (got >= 0 && !file.atEnd())
            bytes += file.readAll();
        if (got < 0 || file.error() != QFileDevice::NoError)
            return fail(ErrorFileAccess, u"Błąd odczytu pliku: "_s + file.errorString(), StepRead);
    } catch (const std::bad_alloc &) {
        return fail(ErrorOutOfMemory, u"Za mało pamięci"_s, StepRead);
    }

    result = readDecoded(std::move(bytes), g, ui, options, result, info.fileName());
    if (!result.ok)
        return fail(result.errorNumber, result.errorDescription, result.step);
    ui.PokazPostep(100.0f, u"Plik '"_s + info.fileName() + u"' załadowano z powodzeniem"_s, false);
    return result;
}

} // namespace potomnik
