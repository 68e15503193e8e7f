// The tag paths that the reader knows, as a tree with the rule of each path.
// Internal to the reader; the rules themselves are in pathrules.cpp.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace potomnik::reading {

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

inline quint64 tagHead(QByteArrayView tag)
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


// The tree of the program: built on first use, never changed afterwards.
const PathTree &pathTree();

} // namespace potomnik::reading
