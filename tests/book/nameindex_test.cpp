// The name index of a book: names in Polish order under their initials, each
// with the entries that tell it.

#include "book/nameindex.h"

#include <gtest/gtest.h>

using namespace potomnik;
using namespace Qt::StringLiterals;

namespace {

// The index as text: "[letter]" and then "name: 1, 2" lines.
QStringList shown(const NameIndex &index)
{
    QStringList lines;
    for (const NameIndex::Letter &letter : index.letters()) {
        lines.append(u'[' + letter.letter + u']');
        for (const NameIndex::Line &line : letter.lines) {
            QStringList entries;
            for (qint32 e : line.entries)
                entries.append(QString::number(e));
            lines.append(line.name + u": "_s + entries.join(u", "_s));
        }
    }
    return lines;
}

TEST(NameIndex, NamesInPolishOrderUnderTheirInitialsWithTheirEntries)
{
    NameIndex index;
    const struct {
        qint32 entry;
        QStringList names;
    } entries[] = {
        {1, {u"Łukasiewicz Jan"_s, u"Lis Wanda"_s, u"Zając Ewa"_s, u"Łukasiewicz Jan"_s}},
        {3, {u"Lis Wanda"_s, u"Źrebiec Ola"_s, u"Żak Piotr"_s, u"Émile Zola"_s}},
        // A later entry may tell a name of an earlier one again.
        {2, {u"Lis Wanda"_s, u"  Śliwa Anna "_s, u"Sowa Adam"_s, u"Eder Max"_s}},
        {4, {u" "_s, QString(), u"<nieznany> Jan"_s, u"Ольга Шевченко"_s}},
    };
    for (const auto &e : entries) {
        index.enterEntry(e.entry);
        for (const QString &name : e.names)
            index.add(name);
    }
    EXPECT_EQ(shown(index),
              (QStringList{u"[]"_s, u"<nieznany> Jan: 4"_s,
                           u"[E]"_s, u"Eder Max: 2"_s, u"Émile Zola: 3"_s,
                           u"[L]"_s, u"Lis Wanda: 1, 2, 3"_s,
                           u"[Ł]"_s, u"Łukasiewicz Jan: 1"_s,
                           u"[S]"_s, u"Sowa Adam: 2"_s,
                           u"[Ś]"_s, u"Śliwa Anna: 2"_s,
                           u"[Z]"_s, u"Zając Ewa: 1"_s,
                           u"[Ź]"_s, u"Źrebiec Ola: 3"_s,
                           u"[Ż]"_s, u"Żak Piotr: 3"_s,
                           u"[О]"_s, u"Ольга Шевченко: 4"_s}));
}

TEST(NameIndex, AnEmptyIndex)
{
    NameIndex index;
    index.enterEntry(1);
    index.add(u"   "_s);
    EXPECT_TRUE(index.isEmpty());
    EXPECT_TRUE(index.letters().empty());
}

} // namespace
