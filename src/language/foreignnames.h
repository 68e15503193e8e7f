// The third part of the built-in declension: given names and surnames of other
// languages, put into the genitive and the accusative as Polish grammar asks
// of foreign names (Page'a, Harry'ego, Romera, Bartoša, Nováková →
// Novákovej), where the Polish rules of the second part would give a form
// that it forbids for them (Pagego, Harrego, Romery, Bartoš, Novákovy).
//
// It sees only the letters of a word, never its language, and answers only
// where the letters tell: a name whose ending a Polish name could have is left
// to the Polish rules. The user's dictionaries and the rows of the built-in
// tables come first (a table row that leaves a man's name undeclined
// excepted, see NameDictionaries::declineFirstName).
#pragma once

#include "language/namerules.h"

#include <QHash>
#include <QString>

#include <optional>
#include <span>

namespace potomnik {

// The apostrophe set between a foreign name and a Polish ending (George'a,
// Harry'ego): the keyboard's ' (U+0027), the same sign that genealogies and
// the user's dictionaries write in the names themselves (O'Brien, Danny'ego),
// so that one book never mixes two signs.
inline constexpr char16_t Apostrophe = u'\'';

// Which rule of the foreign names gave a form.
enum class ForeignRule : quint8 {
    // A name of the list (Otto → Ottona is in the second part; here Abel →
    // Abla, Pavel → Pavla, Joe undeclined).
    Exception,
    // A silent final e: apostrophe and -a (George'a, Moore'a, Pierre'a).
    SilentE,
    // A pronounced final e: declined as an adjective (Goethego, Arnego).
    PronouncedE,
    // A stressed final é: +go (Andrégo).
    StressedE,
    // A final -ie read [i]: +go (Charliego).
    SpokenIe,
    // A final -y read [i]: apostrophe and -ego (Harry'ego, Kennedy'ego).
    SpokenY,
    // A vowel and y or i: y and i are consonants, +a (Stanleya, Nikolaia).
    VowelAndY,
    // A man's surname in -o: -a (Romero → Romera, Esposito → Esposita).
    EndingO,
    // A final vowel sound that French writes otherwise: undeclined
    // (Rousseau, Dubois, Mathieu).
    VowelSound,
    // A silent final -es or -gh: apostrophe and -a (Jacques'a, Hugh'a).
    SilentConsonant,
    // A consonant that Polish does not write: +a (Bartoš → Bartoša,
    // Zdeněk → Zdeňka).
    Consonant,
    // A Czech adjectival surname: Novotný → Novotnego, Krejčí → Krejčíego,
    // Nováková → Novákovej, Novotná → Novotnej.
    CzechAdjective,
    // A noun in -a that Polish spells otherwise: Luca → Luki, Lucę;
    // Nadija → Nadii; Joshua → Joshui.
    NounInA,
    // A woman's foreign name that does not end in -a: undeclined (Kenny).
    Undeclined,
};

// The rule in Polish words, for potomnik-cli odmien --zrodlo.
QString foreignRuleText(ForeignRule rule);

struct ForeignAnswer {
    QString Dopelniacz;
    QString Biernik;
    ForeignRule Rule;
};

// How a final consonant and e is read: silent (English, French) or
// pronounced (German, Italian, Spanish, Dutch, Scandinavian, Polish).
enum class FinalE : quint8 { Silent, Pronounced };

// One ending of the table that decides how a final e is read; the longest
// ending of a word that stands in the table decides.
struct FinalERow {
    const char16_t *Ending;
    FinalE Reading;
};

// One name of the lists.
struct ForeignExceptionRow {
    const char16_t *Mianownik;
    const char16_t *Dopelniacz;
    const char16_t *Biernik;
};

// The data of the rules (foreignnames_data.cpp).
struct ForeignNameData {
    std::span<const FinalERow> finalE;
    // Given names whose final e is pronounced (Dante, Arne, Jesse) or
    // silent (Jake, Serge), whatever their ending says.
    std::span<const FinalERow> givenNameFinalE;
    std::span<const ForeignExceptionRow> manExceptions;
};
const ForeignNameData &builtInForeignNameData();

class ForeignNames {
public:
    void load(const ForeignNameData &data = builtInForeignNameData());

    // The forms of a given name or a surname of a man or a woman, or nothing
    // when the word is not a foreign name that the rules know.
    // A surname after a particle (De Luca, van Dijk) is foreign for certain.
    std::optional<ForeignAnswer> firstName(const QString &word, NameSex sex) const;
    std::optional<ForeignAnswer> surname(const QString &word, NameSex sex,
                                         bool afterParticle = false) const;

    // How the final e of a word ending in a consonant and e is read.
    FinalE finalE(const QString &word, bool givenName) const;

private:
    std::optional<ForeignAnswer> man(const QString &word, bool givenName, bool afterParticle) const;
    std::optional<ForeignAnswer> woman(const QString &word, bool givenName,
                                       bool afterParticle) const;

    QHash<QString, FinalE> m_finalE;
    QHash<QString, FinalE> m_givenNameFinalE;
    QList<qsizetype> m_finalELengths; // longest first
    QHash<QString, ForeignExceptionRow> m_manExceptions;
};

} // namespace potomnik
