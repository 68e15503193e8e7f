#include "gedcom/pathtree.h"

#include <QList>

namespace potomnik::reading {

const PathTree &pathTree()
{
    static const PathTree tree;
    return tree;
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

} // namespace potomnik::reading
