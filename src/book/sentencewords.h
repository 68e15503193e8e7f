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

} // namespace potomnik
