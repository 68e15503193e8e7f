// Places in the locative: "w Krakowie", "w Nowym Sączu", "we Wrocławiu". The
// forms come from the user's place dictionary (SlownikM.odm), then from the
// built-in table generated from the PoliMorf dictionary, then from the words
// of a name of several words (an adjective agreeing with its noun), then from
// ending rules that hold without exception in that dictionary. A place none of
// them knows gets no form: the book then writes "w miejscowości X", never a
// guessed one.
#pragma once

#include "app/programfolder.h"
#include "language/declension.h"
#include "language/places.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

namespace potomnik {

// The grammatical class of a noun of the table: masculine, feminine or neuter
// singular, or plural (a name without a singular, such as Kielce).
enum class PlaceClass : char { Masculine = 'm', Feminine = 'f', Neuter = 'n', Plural = 'p',
                               Unknown = 'x' };

// The built-in data: nouns with their locative, adjectives declined by rule
// and the ending rules (placetable.txt, made by tools/odmiana/build_place_table.py).
class PlaceTable {
public:
    struct Noun {
        PlaceClass cls = PlaceClass::Unknown;
        QString locative;   // empty for a name whose readings disagree
        bool ambiguous() const { return locative.isEmpty(); }
    };
    struct Rule {
        PlaceClass cls = PlaceClass::Unknown;
        QString ending;     // small letters
        QString replacement;
    };

    PlaceTable() = default;
    // Reads the table's text (the format of placetable.txt).
    static PlaceTable fromText(QStringView text);
    // The table built into the program, read on first use.
    static const PlaceTable &builtIn();

    // A noun by its nominative exactly as written; common nouns are written in
    // small letters.
    const Noun *noun(const QString &nominative) const;
    // Whether an adjective (its masculine nominative in small letters) is
    // declined by rule.
    bool isAdjective(const QString &lemma) const { return m_adjectives.contains(lemma); }
    // The rule of the longest ending of the word (letter case aside), if any.
    const Rule *rule(QStringView word) const;

    qsizetype nounCount() const { return m_nouns.size(); }
    qsizetype ruleCount() const { return m_rules.size(); }
    qsizetype adjectiveCount() const { return m_adjectives.size(); }

    // Leaves out the nouns of these nominatives: the evaluation measures the
    // rules on names the table does not hold.
    void withhold(const QSet<QString> &nominatives);

private:
    QHash<QString, Noun> m_nouns;
    QSet<QString> m_adjectives;
    QHash<QString, Rule> m_rules;
};

// Where the locative of a place came from.
enum class LocativeSource {
    None,           // no form: "w miejscowości X"
    UserDictionary, // a row of SlownikM.odm
    Table,          // the built-in table
    Composed,       // the words of a name of several words
    Rule,           // an ending rule
};

struct PlaceLocative {
    QString preposition; // "w", "we" or, from the user's dictionary, "na"
    QString form;        // "Krakowie"
    LocativeSource source = LocativeSource::None;
    // The row of the user's dictionary (from 0), or the ending of the rule.
    qsizetype row = -1;
    QString ending;
    // The name was written in capitals and declined as if in small letters.
    bool capitals = false;

    QString phrase() const { return preposition + u' ' + form; }
};

// "we" before a word that begins with w or f and a consonant (we Wrocławiu,
// we Fromborku) and before Lw (we Lwowie); "w" otherwise.
QString prepositionBefore(QStringView form);

class PlaceDeclension {
public:
    static constexpr const char16_t *File = u"SlownikM.odm";

    // The built-in table and an empty user dictionary.
    explicit PlaceDeclension(ProgramFolder folder, const PlaceTable &table = PlaceTable::builtIn());

    // Empties the user's dictionary and reads it again from SlownikM.odm in
    // the program folder (the format of SlownikI.odm; the key is Mianownik,
    // the whole name of the place as the file writes its town, the form is
    // Miejscownik, which may begin with its preposition: "na Helu").
    void LoadUserPlaces();
    // Never empty: an absent file gives one empty entry.
    const std::vector<DeclensionEntry> &UserPlaces() const { return m_user; }
    void setUserPlaces(std::vector<DeclensionEntry> entries);
    QString userPlacesPath() const;

    // The locative of a town as the file writes it ("Nowy Sącz"); nullopt
    // when no source knows it.
    std::optional<PlaceLocative> locative(const QString &town) const;

private:
    std::optional<PlaceLocative> fromTable(const QString &town) const;
    std::optional<PlaceLocative> declined(const QString &town) const;

    ProgramFolder m_folder;
    const PlaceTable *m_table;
    std::vector<DeclensionEntry> m_user;
    QHash<QString, qsizetype> m_userIndex;
};

// How the book writes places.
struct PlaceStyle {
    // The locative ("w Krakowie"); without it the nominative after
    // "w miejscowości".
    bool locative = false;
    // The header's PLAC/FORM of the file.
    PlaceForm form;
};

// The place of a path in a sentence, with its preposition: "w miejscowości
// Kraków", "w Krakowie", "w Imielnie (kościół św. Mikołaja)", "w Irlandii".
// Empty for a path that names nothing.
QString placeInSentence(const Place &place, const PlaceStyle &style,
                        const PlaceDeclension &declension);

} // namespace potomnik
