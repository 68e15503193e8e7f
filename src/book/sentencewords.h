// The program's own words in the sentences of the book that agree with the
// sex of whom they tell, and the first letter of a piece raised or lowered as
// its place in a sentence asks.
#pragma once

#include <QString>

namespace potomnik {

// The three forms of a word by the sex of whom it tells: man, woman, other.
struct SexForms {
    const char16_t *man;
    const char16_t *woman;
    const char16_t *other;

    QString of(const QString &sex) const
    {
        if (sex == QStringView(u"M"))
            return QString::fromUtf16(man);
        if (sex == QStringView(u"F"))
            return QString::fromUtf16(woman);
        return QString::fromUtf16(other);
    }
};

inline constexpr SexForms BornFull{u"urodził się", u"urodziła się", u"urodziło się"};
inline constexpr SexForms BornShort{u"urodzonego", u"urodzoną", u"urodzone"};
inline constexpr SexForms Christened{u"został ochrzczony", u"została ochrzczona",
                                     u"zostało ochrzczone"};
inline constexpr SexForms Died{u"Zmarł", u"Zmarła", u"Zmarło"};
inline constexpr SexForms Buried{u"pochowany został", u"pochowana została",
                                 u"pochowane zostało"};
inline constexpr SexForms ChildLabel{u"Syn ", u"Córka ", u"Dziecko "};

// Marriage forms follow the spouse's sex: a wife makes the person the husband.
inline constexpr SexForms Married{u"poślubiła", u"poślubił", u"poślubiło"};
inline constexpr SexForms ChildOf{u"syna", u"córkę", u"dziecko"};
inline constexpr SexForms Contracted{u"zawarła", u"zawarł", u"zawarło"};
// A marriage without a known spouse follows the person's own sex.
inline constexpr SexForms ContractedBy{u"zawarł", u"zawarła", u"zawarło"};
inline constexpr SexForms MarriedBy{u"poślubił", u"poślubiła", u"poślubiło"};

inline QString capitalised(QString s)
{
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

inline QString lowered(QString s)
{
    if (!s.isEmpty())
        s[0] = s[0].toLower();
    return s;
}

// The text ended with a full stop, unless it ends with one already (a name
// such as "Jr." or "N.N.", a place such as "U.S.A.").
inline QString withStop(const QString &s)
{
    return s.endsWith(u'.') ? s : s + u'.';
}

// A name phrase with the bracket it ends with taken apart, so that what else
// is said of the person in brackets (occupation, line of ancestors) joins it
// in one: "Annę Nowak (Sikorską)" gives "Annę Nowak" and "Sikorską". Without
// such a bracket, the phrase and nothing.
struct BracketedName {
    QString outside;
    QString inside;
};

inline BracketedName lastBracket(const QString &phrase)
{
    if (!phrase.endsWith(u')'))
        return {phrase, {}};
    int depth = 0;
    for (qsizetype i = phrase.size() - 1; i > 0; --i) {
        if (phrase[i] == u')')
            ++depth;
        else if (phrase[i] == u'(' && --depth == 0) {
            if (phrase[i - 1] != u' ')
                break;
            const QString inside = phrase.mid(i + 1, phrase.size() - i - 2).trimmed();
            if (inside.isEmpty())
                break;
            return {phrase.left(i - 1), inside};
        }
    }
    return {phrase, {}};
}

} // namespace potomnik
