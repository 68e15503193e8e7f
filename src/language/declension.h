// Declension of first names and surnames: the dictionary row, the built-in
// first names and surname endings, the user's two dictionaries (SlownikI.odm,
// SlownikN.odm) and the lookups that the name phrases use.
#pragma once

#include "app/programfolder.h"
#include "language/foreignnames.h"
#include "language/namerules.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace potomnik {

// One dictionary row: the sex of the name ("M" man, "K" woman) and its seven
// case forms. The book reads only Plec, Mianownik, Dopelniacz and Biernik.
struct DeclensionEntry {
    QString Plec;
    QString Mianownik;
    QString Dopelniacz;
    QString Celownik;
    QString Biernik;
    QString Narzednik;
    QString Miejscownik;
    QString Wolacz;

    friend bool operator==(const DeclensionEntry &, const DeclensionEntry &) = default;
};

// A row of a built-in table as constant data.
struct BuiltInNameRow {
    const char16_t *Plec;
    const char16_t *Mianownik;
    const char16_t *Dopelniacz;
    const char16_t *Biernik;
};

// The 400 built-in first names, row 1 at element 0.
std::span<const BuiltInNameRow> builtInFirstNameRows();
// The 89 built-in surname endings, row 0 at element 0, in the order of testing.
std::span<const BuiltInNameRow> builtInSurnameRuleRows();

// Reads a dictionary file (Windows-1250; lines end with CR LF, CR or LF). A line
// is taken when it is longer than five characters, does not begin with "#" and
// has at least eight ";"-separated fields; fields after the eighth are ignored,
// the first is put into upper case, the others are kept exactly. An absent or
// unreadable file, or one without any accepted line, gives one empty entry; a
// read that fails half-way keeps the lines accepted before the failure.
std::vector<DeclensionEntry> readDictionaryFile(const QString &path);

// Replaces the file with every entry in list order, empty ones included, as the
// eight fields joined by ";" and ended by CR LF, in Windows-1250 (characters the
// code page lacks become "?"). Each step that fails (opening, each line, the
// final close) is reported to onFailure with the system's description, and the
// writing goes on; the old file stays as it was unless every step succeeded.
// Returns true when nothing failed.
bool writeDictionaryFile(const QString &path, const std::vector<DeclensionEntry> &entries,
                         const std::function<void(const QString &description)> &onFailure = {});

// Finds, among entries whose Mianownik is used as an ending, the first entry (in
// list order) whose Mianownik ends the given text, without scanning the list.
class EndingIndex {
public:
    // Takes the entries for which accept() is true and whose Mianownik has at
    // least minLength characters.
    void rebuild(const std::vector<DeclensionEntry> &entries, qsizetype minLength,
                 const std::function<bool(const DeclensionEntry &)> &accept);
    // Position of the first accepted entry that ends text; -1 when none.
    qsizetype firstMatch(const QString &text) const;

private:
    QHash<QString, qsizetype> m_first;
    QList<qsizetype> m_lengths; // distinct key lengths, ascending
};

// Where the form of a name came from.
enum class NameSource {
    // Nothing applied: the name as written.
    None,
    // A row of SlownikI.odm or SlownikN.odm.
    UserDictionary,
    // A row of the 400 built-in first names.
    BuiltInFirstNames,
    // A row of the 89 built-in surname endings.
    BuiltInSurnameRules,
    // The exceptions of the second layer (namerules_data.cpp).
    NameException,
    // A rule of the second layer.
    NameRule,
    // A rule of the foreign names (foreignnames.h); DeclinedName::Foreign
    // tells which.
    ForeignName,
    // A title or a particle among the given names (Dr., ks., van, de): never
    // declined.
    TitleOrParticle,
};

// One name in a case, with where its form came from.
struct DeclinedName {
    QString Form;
    NameSource Source = NameSource::None;
    // The row of the list that gave the form: from 0 in a user list and in the
    // surname endings, from 1 in the built-in first names; -1 for the rules.
    qsizetype Row = -1;
    // The ending that was replaced (surname rows and rules).
    QString Ending;
    // The rule of the foreign names, when Source is ForeignName.
    ForeignRule Foreign = ForeignRule::Exception;
    // The name is written in capitals and was declined as written in small
    // letters (KOWALSKI as Kowalski); Form is in capitals again.
    bool Capitals = false;
    // The parts of a double-barrelled surname or a double given name
    // (Jean-Paul), each declined by itself; the fields above then describe the
    // last part.
    std::vector<DeclinedName> Parts;
};

// The name data of one program run: the built-in tables and the user's
// dictionaries read from the program folder, with their indexes.
class NameDictionaries {
public:
    static constexpr const char16_t *FirstNamesFile = u"SlownikI.odm";
    static constexpr const char16_t *SurnamesFile = u"SlownikN.odm";

    // Built-in tables empty, each user list holding one empty entry.
    explicit NameDictionaries(ProgramFolder folder);

    // The start-up order: built-in first names, user first names, surname
    // rules, user surnames. The second and third layers of rules are steps of
    // their own, InitNameRules and InitForeignNames.
    void loadAll();
    // loadAll followed by InitNameRules and InitForeignNames: what the program
    // and its tools load.
    void loadAllWithNameRules();

    void InitBuiltInFirstNames();
    void InitSurnameRules();
    // Switches on the second layer (namerules.h): rules and exceptions for the
    // surnames and given names that the tables above leave undeclined. Without
    // it every name is declined by the tables alone.
    void InitNameRules();
    bool hasNameRules() const { return m_nameRulesOn; }
    // Switches on the third layer (foreignnames.h): foreign given names and
    // surnames, asked before the Polish rules of the second layer and before
    // the built-in surname endings, after the user's dictionaries and the
    // first-name table.
    void InitForeignNames();
    bool hasForeignNames() const { return m_foreignOn; }
    // Each empties its user list and reads it again from its file in the
    // program folder.
    void LoadUserFirstNames();
    void LoadUserSurnames();

    // Row n (1..400) is element n - 1.
    const std::vector<DeclensionEntry> &BuiltInFirstNames() const { return m_builtInFirstNames; }
    // Row n (0..88) is element n.
    const std::vector<DeclensionEntry> &SurnameRules() const { return m_surnameRules; }
    // Never empty: an absent file gives one empty entry.
    const std::vector<DeclensionEntry> &UserFirstNames() const { return m_userFirstNames; }
    const std::vector<DeclensionEntry> &UserSurnames() const { return m_userSurnames; }

    // Replace a user list in memory (the dictionary editor). An empty list
    // becomes one empty entry.
    void setUserFirstNames(std::vector<DeclensionEntry> entries);
    void setUserSurnames(std::vector<DeclensionEntry> entries);

    const ProgramFolder &folder() const { return m_folder; }
    QString firstNamesPath() const;
    QString surnamesPath() const;

    // The row of one given name: the first user entry whose Mianownik equals the
    // token exactly, else the first built-in row; nullptr when neither has it.
    // The sex of the row is not compared.
    const DeclensionEntry *FindFirstName(const QString &token) const;

    // Puts a surname into a case by replacing its ending. Plec is the person's
    // sex as the genealogy stores it ("M" man, "F" woman; anything else matches
    // no row); Przypadek "D" genitive, "B" accusative, anything else leaves the
    // surname as it is. The first user entry (Mianownik of two characters or
    // more) that ends the surname decides alone, whatever its sex; only when none
    // does, the first built-in rule with that ending and the person's sex is
    // applied. Nazwa is updated in place and returned.
    //
    // With the second layer (InitNameRules), when no user entry ends the
    // surname: a double-barrelled surname is declined part by part (each part
    // as a surname of its own, the user's entries first), the exceptions and
    // corrections of the layer come before the built-in endings, and the
    // layer's rules answer where no built-in ending applies. A surname written
    // in capitals that nothing declines is declined as written in small
    // letters and given back in capitals.
    QString OdmienNazw(QString &Nazwa, const QString &Plec, const QString &Przypadek) const;

    // OdmienNazw with the source of the form.
    DeclinedName declineSurname(const QString &nazwa, const QString &plec,
                                const QString &przypadek) const;

    // One given name in a case: the row of FindFirstName (whatever the
    // person's sex), else, with the second layer, the exceptions and rules for
    // the person's sex ("M" man, "F" woman; no rule for any other), else the
    // name as written. Przypadek as for OdmienNazw.
    //
    // With the layers switched on, the person's sex decides among the rows
    // of a nominative that a list holds for both sexes (Louis: Louisa for a
    // man, Louisy for a woman), a built-in row that leaves a man's name in the
    // nominative (Luke, Clarence, Roberto) gives way to the rules when they
    // decline it, the foreign names come before the Polish rules, and a double
    // given name is declined part by part (Jean-Paul → Jeana-Paula).
    DeclinedName declineFirstName(const QString &imie, const QString &plec,
                                  const QString &przypadek) const;

private:
    void indexUserFirstNames();
    void indexUserSurnames();
    // One surname without the splitting at hyphens; nullopt when nothing
    // declines it.
    std::optional<DeclinedName> surnameWord(const QString &word, const QString &rowSex,
                                            const QString &przypadek) const;
    std::optional<DeclinedName> firstNameWord(const QString &word, const QString &rowSex,
                                              const QString &przypadek) const;
    // The rules of the third and second layers for a given name.
    std::optional<DeclinedName> firstNameByRule(const QString &word, const QString &rowSex,
                                                const QString &przypadek) const;
    // The foreign names for the last word of a surname (van Beethoven,
    // d'Artagnan), the words before it kept.
    std::optional<DeclinedName> foreignSurname(const QString &word, NameSex sex,
                                               const QString &przypadek) const;
    // The row of a given name for a person of the row sex ("M", "K"): the first
    // row of the nominative in the first list that has it, or that list's
    // first row of the same nominative and the person's sex.
    const DeclensionEntry *firstNameRowFor(const QString &token, const QString &rowSex) const;

    ProgramFolder m_folder;
    std::vector<DeclensionEntry> m_builtInFirstNames;
    std::vector<DeclensionEntry> m_surnameRules;
    std::vector<DeclensionEntry> m_userFirstNames;
    std::vector<DeclensionEntry> m_userSurnames;

    QHash<QString, qsizetype> m_userFirstNameIndex;
    QHash<QString, qsizetype> m_builtInFirstNameIndex;
    // The first row of each sex and nominative, keyed "M" or "K" + nominative.
    QHash<QString, qsizetype> m_userFirstNameBySex;
    QHash<QString, qsizetype> m_builtInFirstNameBySex;
    EndingIndex m_userSurnameEndings;
    EndingIndex m_manRuleEndings;
    EndingIndex m_womanRuleEndings;

    NameRules m_nameRules;
    bool m_nameRulesOn = false;
    ForeignNames m_foreignNames;
    bool m_foreignOn = false;
};

} // namespace potomnik
