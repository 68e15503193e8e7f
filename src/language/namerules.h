// The second layer of name declension: rules for the regular patterns of
// Polish surnames and given names, and a list of exceptions. The layer answers
// for the names that the user's dictionaries and the built-in tables (the 400
// first names, the 89 surname endings) leave without a form; the few cases in
// which it answers before the 89 endings are marked in namerules_data.cpp.
//
// Its data are separate from the built-in tables: the dictionary editor never
// shows them, and they do not change while the program runs.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <span>

namespace potomnik {

enum class NameSex { Man, Woman };

// One rule: a word ending in Ending (small letters) gets the genitive and the
// accusative by replacing that ending with Dopelniacz or Biernik. A rule with
// MinSyllables or MaxSyllables (0: no limit) applies only to words with that
// many syllables; a mobile e, for instance, drops only after another syllable
// (Marzec → Marca, but Stec → Steca).
struct NameRuleRow {
    const char16_t *Ending;
    const char16_t *Dopelniacz;
    const char16_t *Biernik;
    quint8 MinSyllables = 0;
    quint8 MaxSyllables = 0;
};

// One exception: the whole name as written and its two forms.
struct NameExceptionRow {
    const char16_t *Mianownik;
    const char16_t *Dopelniacz;
    const char16_t *Biernik;
};

// The data of the layer (namerules_data.cpp). A table of rules is made of
// several groups; within one table an ending stands once.
struct NameRuleData {
    std::span<const NameExceptionRow> surnameExceptions[2];
    // Endings whose built-in form is wrong Polish: asked before the 89 endings.
    std::span<const std::span<const NameRuleRow>> surnameCorrections[2];
    std::span<const std::span<const NameRuleRow>> surnameRules[2];
    std::span<const NameExceptionRow> firstNameExceptions[2];
    std::span<const std::span<const NameRuleRow>> firstNameRules[2];
};
const NameRuleData &builtInNameRuleData();

// Syllables of a word: its groups of vowels (a, e, i, o, u, y, ą, ę, ó).
int syllableCount(QStringView word);

// What the layer answers for one word.
struct NameRuleAnswer {
    QString Dopelniacz;
    QString Biernik;
    // Empty for an exception; else the ending of the rule that applied.
    QString Ending;
    bool isException() const { return Ending.isEmpty(); }
};

// The rules of one kind of name, found by the longest ending that applies.
class NameRuleIndex {
public:
    void rebuild(std::span<const std::span<const NameRuleRow>> groups);
    // The longest ending of word that has a rule applying to it, with that rule.
    const NameRuleRow *find(const QString &word) const;

private:
    QHash<QString, QList<const NameRuleRow *>> m_rows;
    QList<qsizetype> m_lengths; // distinct ending lengths, longest first
};

class NameRules {
public:
    // Builds the indexes of the built-in data (or of other data, for tests).
    void load(const NameRuleData &data = builtInNameRuleData());

    // The exceptions and the corrections: asked before the 89 surname endings.
    std::optional<NameRuleAnswer> surnameBeforeBuiltIn(const QString &word, NameSex sex) const;
    // The rules asked when no built-in ending applied.
    std::optional<NameRuleAnswer> surname(const QString &word, NameSex sex) const;
    // Exceptions, then rules, for a given name outside the first-name tables.
    std::optional<NameRuleAnswer> firstName(const QString &word, NameSex sex) const;

private:
    struct Kind {
        QHash<QString, NameExceptionRow> exceptions;
        NameRuleIndex corrections;
        NameRuleIndex rules;
    };
    static std::optional<NameRuleAnswer> byRule(const NameRuleIndex &index, const QString &word);

    Kind m_surnames[2];
    Kind m_firstNames[2];
};

} // namespace potomnik
