#include "language/namerules.h"

#include <algorithm>

namespace potomnik {

namespace {

bool isVowel(QChar c)
{
    return QStringView(u"aeiouyąęóéáíúàèëöüä").contains(c.toLower());
}

bool syllablesFit(const NameRuleRow &row, int syllables)
{
    return (row.MinSyllables == 0 || syllables >= row.MinSyllables)
        && (row.MaxSyllables == 0 || syllables <= row.MaxSyllables);
}

QHash<QString, NameExceptionRow> exceptionIndex(std::span<const NameExceptionRow> rows)
{
    QHash<QString, NameExceptionRow> index;
    index.reserve(qsizetype(rows.size()));
    for (const NameExceptionRow &row : rows) {
        const QString key = QString::fromUtf16(row.Mianownik);
        if (!index.contains(key))
            index.insert(key, row);
    }
    return index;
}

std::optional<NameRuleAnswer> byException(const QHash<QString, NameExceptionRow> &index,
                                          const QString &word)
{
    const auto it = index.constFind(word);
    if (it == index.cend())
        return std::nullopt;
    return NameRuleAnswer{QString::fromUtf16(it->Dopelniacz), QString::fromUtf16(it->Biernik), {}};
}

} // namespace

int syllableCount(QStringView word)
{
    int count = 0;
    bool inVowels = false;
    for (QChar c : word) {
        const bool vowel = isVowel(c);
        if (vowel && !inVowels)
            ++count;
        inVowels = vowel;
    }
    return count;
}

void NameRuleIndex::rebuild(std::span<const std::span<const NameRuleRow>> groups)
{
    m_rows.clear();
    m_lengths.clear();
    for (std::span<const NameRuleRow> group : groups) {
        for (const NameRuleRow &row : group) {
            const QString ending = QString::fromUtf16(row.Ending);
            m_rows[ending].append(&row);
            if (!m_lengths.contains(ending.size()))
                m_lengths.append(ending.size());
        }
    }
    std::sort(m_lengths.begin(), m_lengths.end(), std::greater<>());
}

const NameRuleRow *NameRuleIndex::find(const QString &word) const
{
    int syllables = -1;
    for (qsizetype n : m_lengths) {
        // At least one letter of the word stays before the ending.
        if (n >= word.size())
            continue;
        const auto it =
            m_rows.constFind(QString::fromRawData(word.constData() + word.size() - n, n));
        if (it == m_rows.cend())
            continue;
        if (syllables < 0)
            syllables = syllableCount(word);
        for (const NameRuleRow *row : *it) {
            if (syllablesFit(*row, syllables))
                return row;
        }
    }
    return nullptr;
}

void NameRules::load(const NameRuleData &data)
{
    for (int sex = 0; sex < 2; ++sex) {
        m_surnames[sex].exceptions = exceptionIndex(data.surnameExceptions[sex]);
        m_surnames[sex].corrections.rebuild(data.surnameCorrections[sex]);
        m_surnames[sex].rules.rebuild(data.surnameRules[sex]);
        m_firstNames[sex].exceptions = exceptionIndex(data.firstNameExceptions[sex]);
        m_firstNames[sex].rules.rebuild(data.firstNameRules[sex]);
    }
}

std::optional<NameRuleAnswer> NameRules::byRule(const NameRuleIndex &index, const QString &word)
{
    const NameRuleRow *row = index.find(word);
    if (!row)
        return std::nullopt;
    const QString ending = QString::fromUtf16(row->Ending);
    const QString stem = word.chopped(ending.size());
    return NameRuleAnswer{stem + QString::fromUtf16(row->Dopelniacz),
                          stem + QString::fromUtf16(row->Biernik), ending};
}

std::optional<NameRuleAnswer> NameRules::surnameBeforeBuiltIn(const QString &word,
                                                              NameSex sex) const
{
    const Kind &kind = m_surnames[int(sex)];
    if (auto answer = byException(kind.exceptions, word))
        return answer;
    return byRule(kind.corrections, word);
}

std::optional<NameRuleAnswer> NameRules::surname(const QString &word, NameSex sex) const
{
    return byRule(m_surnames[int(sex)].rules, word);
}

std::optional<NameRuleAnswer> NameRules::firstName(const QString &word, NameSex sex) const
{
    const Kind &kind = m_firstNames[int(sex)];
    if (auto answer = byException(kind.exceptions, word))
        return answer;
    return byRule(kind.rules, word);
}

} // namespace potomnik
