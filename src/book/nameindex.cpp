#include "book/nameindex.h"

#include "gedcom/personlist.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// The heading letter of a name: its first letter in upper case, an accented
// letter that is not one of the Polish alphabet under its base letter; empty
// when the name does not begin with a letter.
QString initialOf(const QString &name)
{
    if (name.isEmpty())
        return {};
    const char32_t first = name.at(0).isHighSurrogate() && name.size() > 1
        ? QChar::surrogateToUcs4(name.at(0), name.at(1))
        : name.at(0).unicode();
    if (!QChar::isLetter(first))
        return {};
    QString letter = QString::fromUcs4(&first, 1).toUpper();
    if (u"ĄĆĘŁŃÓŚŹŻ"_s.contains(letter))
        return letter;
    const QString base = letter.normalized(QString::NormalizationForm_D);
    return base.isEmpty() ? letter : base.left(base.at(0).isHighSurrogate() ? 2 : 1);
}

} // namespace

void NameIndex::add(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    const auto found = m_slots.constFind(trimmed);
    if (found == m_slots.cend()) {
        m_slots.insert(trimmed, m_lines.size());
        m_lines.push_back({trimmed, {m_entry}});
        return;
    }
    std::vector<qint32> &entries = m_lines[*found].entries;
    // Entries are written in the order of the book, mostly ascending.
    if (entries.back() != m_entry)
        entries.push_back(m_entry);
}

std::vector<NameIndex::Letter> NameIndex::letters() const
{
    QStringList names;
    names.reserve(qsizetype(m_lines.size()));
    for (const Line &line : m_lines)
        names.append(line.name);
    std::vector<Letter> letters;
    for (qsizetype i : polishOrder(names)) {
        Line line = m_lines[size_t(i)];
        std::sort(line.entries.begin(), line.entries.end());
        line.entries.erase(std::unique(line.entries.begin(), line.entries.end()),
                           line.entries.end());
        const QString letter = initialOf(line.name);
        if (letters.empty() || letters.back().letter != letter)
            letters.push_back({letter, {}});
        letters.back().lines.push_back(std::move(line));
    }
    return letters;
}

} // namespace potomnik
