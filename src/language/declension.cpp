/*
 * Declines given names and surnames into the genitive (D) or accusative (B), trying sources in a
 * fixed order: the user's dictionary files, built-in first-name rows and surname-ending rules,
 * and, once loadAllWithNameRules has run, foreign-name and name-rule lookups. Dictionary files are
 * CP1250 lines of eight semicolon-separated fields, read into DeclensionEntry lists. The user
 * lists are never left empty. Hash indexes and EndingIndex objects hold positions into these lists
 * and are rebuilt whenever a list is replaced. Surnames match by their ending, which is then
 * swapped; first names match whole. Hyphenated and all-capital names are split or lowered,
 * declined, then joined or raised again.
 */
#include "language/declension.h"

#include "app/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// A dictionary line holds Plec followed by seven case forms, in the order joinFields writes them.
constexpr qsizetype FieldCount = 8;

// Lines of five characters or fewer, and lines starting with '#', are skipped. Fields after the
// eighth are ignored.
std::optional<DeclensionEntry> parseLine(const QString &line)
{
    if (line.size() <= 5 || line.startsWith(u'#'))
        return std::nullopt;
    const QStringList f = line.split(u';');
    if (f.size() < FieldCount)
        return std::nullopt;
    // Only the sex field is upper-cased, so 'm' and 'M' count alike; the forms keep their case.
    return DeclensionEntry{f[0].toUpper(), f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
}

QString joinFields(const DeclensionEntry &e)
{
    return QStringList{e.Plec,      e.Mianownik, e.Dopelniacz,  e.Celownik,
                       e.Biernik,   e.Narzednik, e.Miejscownik, e.Wolacz}
        .join(u';');
}

// Built-in rows fill only the sex, the nominative, the genitive and the accusative; the other case
// forms stay empty.
std::vector<DeclensionEntry> toEntries(std::span<const BuiltInNameRow> rows)
{
    std::vector<DeclensionEntry> entries;
    entries.reserve(rows.size());
    for (const BuiltInNameRow &r : rows) {
        DeclensionEntry e;
        e.Plec = QString::fromUtf16(r.Plec);
        e.Mianownik = QString::fromUtf16(r.Mianownik);
        e.Dopelniacz = QString::fromUtf16(r.Dopelniacz);
        e.Biernik = QString::fromUtf16(r.Biernik);
        entries.push_back(std::move(e));
    }
    return entries;
}

// The first entry of each nominative wins.
QHash<QString, qsizetype> firstByNominative(const std::vector<DeclensionEntry> &entries)
{
    QHash<QString, qsizetype> index;
    index.reserve(qsizetype(entries.size()));
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i) {
        const QString &key = entries[size_t(i)].Mianownik;
        if (!index.contains(key))
            index.insert(key, i);
    }
    return index;
}

// The first entry of each sex and nominative, keyed sex + nominative.
QHash<QString, qsizetype> firstBySexAndNominative(const std::vector<DeclensionEntry> &entries)
{
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i) {
        const DeclensionEntry &e = entries[size_t(i)];
        // The key is the sex code followed directly by the nominative, e.g. "M" + "Jan" gives
        // "MJan". firstNameRowFor looks rows up with the same concatenation.
        const QString key = e.Plec + e.Mianownik;
        if (!index.contains(key))
            index.insert(key, i);
    }
    return index;
}

// The row sex that applies to a person of the genealogy's sex code.
QString rowSexFor(const QString &personSex)
{
    // The genealogy's F becomes the dictionaries' K. Any other code, the empty one included, gives
    // empty text, and empty text later turns off every sex-dependent rule.
    if (personSex == u"M"_s)
        return u"M"_s;
    if (personSex == u"F"_s)
        return u"K"_s;
    return {};
}

void replaceEnding(QString &nazwa, const DeclensionEntry &row, const QString &przypadek)
{
    // This assumes nazwa ends with row.Mianownik, which an EndingIndex match guarantees. Example:
    // Kowalski with a row whose nominative is ski and genitive skiego has stem 8-3=5, "Kowal", so
    // D gives Kowalskiego. Any case other than D or B leaves the name unchanged.
    const qsizetype stem = nazwa.size() - row.Mianownik.size();
    if (przypadek == u"D"_s)
        nazwa = nazwa.left(stem) + row.Dopelniacz;
    else if (przypadek == u"B"_s)
        nazwa = nazwa.left(stem) + row.Biernik;
}

DeclinedName declined(QString form, NameSource source = NameSource::None, qsizetype row = -1,
                      QString ending = {})
{
    // With the defaults this describes a name left as written: no source, row -1 and no ending.
    DeclinedName d;
    d.Form = std::move(form);
    d.Source = source;
    d.Row = row;
    d.Ending = std::move(ending);
    return d;
}

QString formFor(const QString &przypadek, const QString &nominative, const QString &genitive,
                const QString &accusative)
{
    // Only D and B pick a declined form. Any other case code returns the nominative argument,
    // which every caller passes as the word itself.
    if (przypadek == u"D"_s)
        return genitive;
    if (przypadek == u"B"_s)
        return accusative;
    return nominative;
}

DeclinedName fromRule(const QString &word, const NameRuleAnswer &a, const QString &przypadek)
{
    // A rule answer has no dictionary row, so Row stays -1.
    return declined(formFor(przypadek, word, a.Dopelniacz, a.Biernik),
                    a.isException() ? NameSource::NameException : NameSource::NameRule, -1,
                    a.Ending);
}

DeclinedName fromForeign(const QString &head, const QString &word, const ForeignAnswer &a,
                         const QString &przypadek)
{
    // The head (particles such as "van " or "d'") goes back in front unchanged; only the last word
    // is declined.
    DeclinedName d = declined(head + formFor(przypadek, word, a.Dopelniacz, a.Biernik),
                              NameSource::ForeignName);
    d.Foreign = a.Rule;
    return d;
}

NameSex nameSexOf(const QString &rowSex)
{
    // It is called only with M or K, and anything but M counts as a woman.
    return rowSex == u"M"_s ? NameSex::Man : NameSex::Woman;
}

// Parts declined one by one and joined again with hyphens; the whole takes
// the source of its last part.
DeclinedName joinedParts(std::vector<DeclinedName> parts)
{
    DeclinedName whole;
    QStringList forms;
    for (const DeclinedName &d : parts)
        forms.append(d.Form);
    // parts must not be empty because back() is read; callers pass two or more. Each part keeps
    // its own details in Parts.
    const DeclinedName &last = parts.back();
    whole.Source = last.Source;
    whole.Row = last.Row;
    whole.Ending = last.Ending;
    whole.Foreign = last.Foreign;
    whole.Capitals = last.Capitals;
    whole.Form = forms.join(u'-');
    whole.Parts = std::move(parts);
    return whole;
}

// The parts of a name written with hyphens, when there are two or more and
// none is empty.
QStringList hyphenParts(const QString &name)
{
    if (!name.contains(u'-'))
        return {};
    QStringList parts = name.split(u'-');
    // Texts such as "Nowak-" or "Nowak--Kowal" split into an empty piece and give no parts, so the
    // name is handled as a single word.
    if (parts.size() < 2 || parts.contains(QString()))
        return {};
    return parts;
}

// Two letters or more, none of them small: KOWALSKI, JAN; but not a Roman
// numeral (Ludwik XIV, Jan III).
bool writtenInCapitals(const QString &word)
{
    // A word made only of the letters IVXLCDM counts as a Roman numeral, so XIV and also MC are
    // excluded. The last test needs at least one letter that has a small form, so a word such as
    // "12" does not count.
    const bool roman = std::all_of(word.cbegin(), word.cend(),
                                   [](QChar c) { return QStringView(u"IVXLCDM").contains(c); });
    return word.size() >= 2 && !roman && word == word.toUpper() && word != word.toLower();
}

// KOWALSKI → Kowalski.
QString inSmallLetters(const QString &word)
{
    // The first character stays as written and the rest is lowered, so KOWALSKI is looked up as
    // Kowalski.
    return word.left(1) + word.mid(1).toLower();
}

// The answer for the word in small letters, given back in capitals.
DeclinedName inCapitals(DeclinedName d, const QString &written, const QString &przypadek)
{
    // Declined forms are raised to capitals. For any other case, the text comes back exactly as
    // the caller wrote it.
    d.Form = przypadek == u"D"_s || przypadek == u"B"_s ? d.Form.toUpper() : written;
    d.Capitals = true;
    return d;
}

} // namespace

std::vector<DeclensionEntry> readDictionaryFile(const QString &path)
{
    std::vector<DeclensionEntry> entries;
    QFile file(path);
    // A file that is missing, cannot be opened or holds no valid line gives one default entry (see
    // below). A read error stops reading but keeps the entries already parsed.
    if (QFileInfo::exists(path) && file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd()) {
            QByteArray chunk = file.readLine();
            if (file.error() != QFileDevice::NoError)
                break;
            if (chunk.endsWith('\n'))
                chunk.chop(1);
            // A lone CR ends a line as well; the CR of CR LF leaves an empty
            // piece, which is skipped like any short line.
            for (const QByteArray &line : chunk.split('\r')) {
                // Each piece is decoded from CP1250 after its LF has been removed.
                if (auto e = parseLine(fromCp1250(line)))
                    entries.push_back(std::move(*e));
            }
        }
    }
    // This matches setUserFirstNames and setUserSurnames: callers never receive an empty list.
    if (entries.empty())
        entries.emplace_back();
    return entries;
}

// Each entry is written as one CP1250 line ending in CR LF, the form readDictionaryFile reads
// back. onFailure may run several times: if opening fails, it runs once for the open and again for
// every entry. The result is false if any step failed.
bool writeDictionaryFile(const QString &path, const std::vector<DeclensionEntry> &entries,
                         const std::function<void(const QString &)> &onFailure)
{
    bool ok = true;
    const auto fail = [&](const QString &description) {
        ok = false;
        if (onFailure)
            onFailure(description);
    };

    QSaveFile file(path);
    // Where no temporary file can be made beside the dictionary, write it in place.
    file.setDirectWriteFallback(true);
    const bool opened = file.open(QIODevice::WriteOnly);
    if (!opened)
        fail(file.errorString());
    for (const DeclensionEntry &e : entries) {
        if (!opened) {
            fail(file.errorString());
            continue;
        }
        const QByteArray line = toCp1250(joinFields(e)) + "\r\n";
        if (file.write(line) != line.size())
            fail(file.errorString());
    }
    // Only a commit replaces the dictionary; without a successful open nothing is committed.
    if (opened && !file.commit())
        fail(file.errorString());
    return ok;
}

// For each distinct nominative of at least minLength characters that accept admits, this keeps the
// position of its first entry, plus the sorted set of those lengths. With minLength 0, an empty
// nominative would match every text.
void EndingIndex::rebuild(const std::vector<DeclensionEntry> &entries, qsizetype minLength,
                          const std::function<bool(const DeclensionEntry &)> &accept)
{
    m_first.clear();
    m_lengths.clear();
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i) {
        const DeclensionEntry &e = entries[size_t(i)];
        if (e.Mianownik.size() < minLength || !accept(e) || m_first.contains(e.Mianownik))
            continue;
        m_first.insert(e.Mianownik, i);
        if (!m_lengths.contains(e.Mianownik.size()))
            m_lengths.append(e.Mianownik.size());
    }
    std::sort(m_lengths.begin(), m_lengths.end());
}

// Every stored length up to the text's length is tried, and the lowest entry position among the
// matching endings is kept, so entry order decides rather than ending length. Example: with ski at
// 0 and i at 1, Kowalski gives 0; with i at 0 and ski at 1, it gives 0, the i entry. The result is
// -1 when nothing matches.
qsizetype EndingIndex::firstMatch(const QString &text) const
{
    qsizetype best = -1;
    for (qsizetype n : m_lengths) {
        // Lengths are sorted ascending, so no later length fits either.
        if (n > text.size())
            break;
        // The last n characters, looked up without a copy.
        const auto it =
            m_first.constFind(QString::fromRawData(text.constData() + text.size() - n, n));
        if (it != m_first.cend() && (best < 0 || *it < best))
            best = *it;
    }
    return best;
}

// Both user lists start with one default entry and are indexed at once, so lookups work before any
// file is loaded.
NameDictionaries::NameDictionaries(ProgramFolder folder)
    : m_folder(std::move(folder)), m_userFirstNames(1), m_userSurnames(1)
{
    indexUserFirstNames();
    indexUserSurnames();
}

void NameDictionaries::loadAll()
{
    // Foreign names and name rules stay off here; only loadAllWithNameRules turns them on.
    InitBuiltInFirstNames();
    LoadUserFirstNames();
    InitSurnameRules();
    LoadUserSurnames();
}

void NameDictionaries::InitBuiltInFirstNames()
{
    m_builtInFirstNames = toEntries(builtInFirstNameRows());
    m_builtInFirstNameIndex = firstByNominative(m_builtInFirstNames);
    m_builtInFirstNameBySex = firstBySexAndNominative(m_builtInFirstNames);
}

void NameDictionaries::loadAllWithNameRules()
{
    loadAll();
    InitNameRules();
    InitForeignNames();
}

void NameDictionaries::InitForeignNames()
{
    m_foreignNames.load();
    // The flag is set only after loading, and it gates every use of the foreign list during
    // declension.
    m_foreignOn = true;
}

void NameDictionaries::InitNameRules()
{
    m_nameRules.load();
    m_nameRulesOn = true;
}

void NameDictionaries::InitSurnameRules()
{
    m_surnameRules = toEntries(builtInSurnameRuleRows());
    // minLength 0 admits every built-in rule. Men's and women's rules get separate indexes, and
    // surnameWord chooses one by the person's sex.
    m_manRuleEndings.rebuild(m_surnameRules, 0,
                             [](const DeclensionEntry &e) { return e.Plec == u"M"_s; });
    m_womanRuleEndings.rebuild(m_surnameRules, 0,
                               [](const DeclensionEntry &e) { return e.Plec == u"K"_s; });
}

void NameDictionaries::LoadUserFirstNames()
{
    setUserFirstNames(readDictionaryFile(firstNamesPath()));
}

void NameDictionaries::LoadUserSurnames()
{
    setUserSurnames(readDictionaryFile(surnamesPath()));
}

void NameDictionaries::setUserFirstNames(std::vector<DeclensionEntry> entries)
{
    // An empty list becomes one default entry. The indexes are rebuilt because they hold positions
    // into the replaced list, and pointers returned earlier by FindFirstName into it are no longer
    // valid.
    if (entries.empty())
        entries.emplace_back();
    m_userFirstNames = std::move(entries);
    indexUserFirstNames();
}

void NameDictionaries::setUserSurnames(std::vector<DeclensionEntry> entries)
{
    if (entries.empty())
        entries.emplace_back();
    m_userSurnames = std::move(entries);
    indexUserSurnames();
}

QString NameDictionaries::firstNamesPath() const
{
    return m_folder.file(QString::fromUtf16(FirstNamesFile));
}

QString NameDictionaries::surnamesPath() const
{
    return m_folder.file(QString::fromUtf16(SurnamesFile));
}

void NameDictionaries::indexUserFirstNames()
{
    m_userFirstNameIndex = firstByNominative(m_userFirstNames);
    m_userFirstNameBySex = firstBySexAndNominative(m_userFirstNames);
}

void NameDictionaries::indexUserSurnames()
{
    // Entries shorter than two characters (the empty entry of an absent file
    // among them) take no part in declension.
    m_userSurnameEndings.rebuild(m_userSurnames, 2, [](const DeclensionEntry &) { return true; });
}

const DeclensionEntry *NameDictionaries::FindFirstName(const QString &token) const
{
    // The whole token is matched exactly, case included. The user's list is searched first, so a
    // user entry hides a built-in one with the same nominative.
    if (const auto it = m_userFirstNameIndex.constFind(token); it != m_userFirstNameIndex.cend())
        return &m_userFirstNames[size_t(*it)];
    if (const auto it = m_builtInFirstNameIndex.constFind(token);
        it != m_builtInFirstNameIndex.cend())
        return &m_builtInFirstNames[size_t(*it)];
    return nullptr;
}

std::optional<DeclinedName> NameDictionaries::surnameWord(const QString &word,
                                                          const QString &rowSex,
                                                          const QString &przypadek) const
{
    // The first source that answers wins: user surname endings; then, with a known sex, foreign
    // surnames, name rules that precede built-ins, the built-in endings for that sex, and the
    // remaining name rules. User endings are searched even without a sex, but the ending is
    // replaced only when the row's sex equals the person's. Otherwise the word comes back
    // unchanged, still marked UserDictionary, with Row as its 0-based position.
    if (const qsizetype u = m_userSurnameEndings.firstMatch(word); u >= 0) {
        const DeclensionEntry &row = m_userSurnames[size_t(u)];
        DeclinedName d = declined(word, NameSource::UserDictionary, u, row.Mianownik);
        if (!rowSex.isEmpty() && row.Plec == rowSex)
            replaceEnding(d.Form, row, przypadek);
        return d;
    }
    if (rowSex.isEmpty())
        return std::nullopt;
    const NameSex sex = nameSexOf(rowSex);

    if (m_foreignOn) {
        if (auto d = foreignSurname(word, sex, przypadek))
            return d;
    }
    if (m_nameRulesOn) {
        if (auto a = m_nameRules.surnameBeforeBuiltIn(word, sex))
            return fromRule(word, *a, przypadek);
    }
    const EndingIndex &rules = sex == NameSex::Man ? m_manRuleEndings : m_womanRuleEndings;
    if (const qsizetype r = rules.firstMatch(word); r >= 0) {
        const DeclensionEntry &row = m_surnameRules[size_t(r)];
        DeclinedName d = declined(word, NameSource::BuiltInSurnameRules, r, row.Mianownik);
        replaceEnding(d.Form, row, przypadek);
        return d;
    }
    if (m_nameRulesOn) {
        if (auto a = m_nameRules.surname(word, sex))
            return fromRule(word, *a, przypadek);
    }
    return std::nullopt;
}

DeclinedName NameDictionaries::declineSurname(const QString &nazwa, const QString &plec,
                                              const QString &przypadek) const
{
    const QString rowSex = rowSexFor(plec);
    // Without name rules or a sex, or when a user ending matches the whole text, the name goes
    // through surnameWord as one word. A user entry ending in ski thus keeps Nowak-Kowalski whole,
    // and D gives Nowak-Kowalskiego. When nothing answers, the name comes back unchanged with
    // source None.
    if (!m_nameRulesOn || m_userSurnameEndings.firstMatch(nazwa) >= 0 || rowSex.isEmpty())
        return surnameWord(nazwa, rowSex, przypadek).value_or(declined(nazwa));

    // A double-barrelled surname: each part by itself (Nowak-Kowalski →
    // Nowaka-Kowalskiego; Kowalska-Nowak → Kowalskiej-Nowak).
    if (const QStringList parts = hyphenParts(nazwa); !parts.isEmpty()) {
        std::vector<DeclinedName> declinedParts;
        for (const QString &part : parts)
            declinedParts.push_back(declineSurname(part, plec, przypadek));
        return joinedParts(std::move(declinedParts));
    }

    if (auto d = surnameWord(nazwa, rowSex, przypadek))
        return *d;
    // The capitals retry comes only after the word as written found nothing. If a rule turns
    // Kowalski into Kowalskiego, then KOWALSKI in D gives KOWALSKIEGO.
    if (writtenInCapitals(nazwa)) {
        if (auto d = surnameWord(inSmallLetters(nazwa), rowSex, przypadek))
            return inCapitals(std::move(*d), nazwa, przypadek);
    }
    return declined(nazwa);
}

QString NameDictionaries::OdmienNazw(QString &Nazwa, const QString &Plec,
                                     const QString &Przypadek) const
{
    // Nazwa is overwritten with the declined form, and the same text is returned.
    Nazwa = declineSurname(Nazwa, Plec, Przypadek).Form;
    return Nazwa;
}

const DeclensionEntry *NameDictionaries::firstNameRowFor(const QString &token,
                                                        const QString &rowSex) const
{
    const DeclensionEntry *row = FindFirstName(token);
    // If the found row is of the other sex and name rules are on, the same list it came from (user
    // or built-in, told apart by the pointer's range) is searched for the first row with the
    // person's sex and this nominative. Otherwise the first row is kept.
    if (!row || rowSex.isEmpty() || row->Plec == rowSex || !m_nameRulesOn)
        return row;
    const auto user = m_userFirstNames.data();
    const bool inUserList = row >= user && row < user + m_userFirstNames.size();
    const QHash<QString, qsizetype> &bySex =
        inUserList ? m_userFirstNameBySex : m_builtInFirstNameBySex;
    const std::vector<DeclensionEntry> &list = inUserList ? m_userFirstNames : m_builtInFirstNames;
    if (const auto it = bySex.constFind(rowSex + token); it != bySex.cend())
        return &list[size_t(*it)];
    return row;
}

std::optional<DeclinedName> NameDictionaries::firstNameByRule(const QString &word,
                                                              const QString &rowSex,
                                                              const QString &przypadek) const
{
    // A known sex is needed. Foreign first names are tried before name rules.
    if (rowSex.isEmpty())
        return std::nullopt;
    const NameSex sex = nameSexOf(rowSex);
    if (m_foreignOn) {
        if (auto a = m_foreignNames.firstName(word, sex))
            return fromForeign(QString(), word, *a, przypadek);
    }
    if (m_nameRulesOn) {
        if (auto a = m_nameRules.firstName(word, sex))
            return fromRule(word, *a, przypadek);
    }
    return std::nullopt;
}

std::optional<DeclinedName> NameDictionaries::firstNameWord(const QString &word,
                                                            const QString &rowSex,
                                                            const QString &przypadek) const
{
    if (const DeclensionEntry *row = firstNameRowFor(word, rowSex)) {
        // With a row found, any case other than D or B returns the word as given, not the row's
        // nominative. Without a sex a listed name still declines by its row, while the rules below
        // need a sex.
        DeclinedName d = declined(formFor(przypadek, word, row->Dopelniacz, row->Biernik));
        const auto user = m_userFirstNames.data();
        if (row >= user && row < user + m_userFirstNames.size()) {
            d.Source = NameSource::UserDictionary;
            d.Row = row - user;
            return d;
        }
        d.Source = NameSource::BuiltInFirstNames;
        // Built-in rows are numbered from 1 here, and user rows from 0.
        d.Row = row - m_builtInFirstNames.data() + 1;
        // A built-in row that leaves a man's name undeclined (Luke, Clarence,
        // Roberto) gives way to a rule that declines it.
        const bool manLeftUndeclined = rowSex == u"M"_s && row->Plec == u"M"_s
                                    && row->Dopelniacz == word && row->Biernik == word;
        if (manLeftUndeclined && m_foreignOn) {
            // Only the genitive is tested. If the rule leaves that unchanged too, the built-in
            // row's undeclined form stays.
            const std::optional<DeclinedName> genitive = firstNameByRule(word, rowSex, u"D"_s);
            if (genitive && genitive->Form != word)
                return firstNameByRule(word, rowSex, przypadek);
        }
        return d;
    }
    return firstNameByRule(word, rowSex, przypadek);
}

std::optional<DeclinedName> NameDictionaries::foreignSurname(const QString &word, NameSex sex,
                                                             const QString &przypadek) const
{
    // The last word, after any particles (van Beethoven, de la Cruz) or an
    // elided one (d'Artagnan).
    qsizetype start = word.lastIndexOf(u' ') + 1;
    // Example: d'Artagnan has no space, starts with a small letter and has an apostrophe at 1, so
    // the head is d' and Artagnan is looked up. van Beethoven gives the head "van " and the word
    // Beethoven, which starts with a capital. The third argument tells the lookup whether a head
    // comes before the word.
    if (start < word.size() && word[start].isLower()) {
        const qsizetype apostrophe = word.indexOf(u'\'', start);
        // An apostrophe that is first or last in the word does not split it.
        if (apostrophe > start && apostrophe + 1 < word.size())
            start = apostrophe + 1;
    }
    const QString last = word.mid(start);
    auto a = m_foreignNames.surname(last, sex, start > 0);
    if (!a)
        return std::nullopt;
    return fromForeign(word.left(start), last, *a, przypadek);
}

DeclinedName NameDictionaries::declineFirstName(const QString &imie, const QString &plec,
                                                const QString &przypadek) const
{
    const QString rowSex = rowSexFor(plec);
    // A double given name that no list holds: each part by itself (Jean-Paul
    // → Jeana-Paula, Anna-Maria → Anny-Marii).
    if (m_nameRulesOn && !rowSex.isEmpty() && !FindFirstName(imie)) {
        if (const QStringList parts = hyphenParts(imie); !parts.isEmpty()) {
            std::vector<DeclinedName> declinedParts;
            for (const QString &part : parts)
                declinedParts.push_back(declineFirstName(part, plec, przypadek));
            return joinedParts(std::move(declinedParts));
        }
    }
    if (auto d = firstNameWord(imie, rowSex, przypadek))
        return *d;
    // As with surnames, the capitals retry happens only with name rules on and only after the word
    // as written found nothing.
    if (m_nameRulesOn && writtenInCapitals(imie)) {
        if (auto d = firstNameWord(inSmallLetters(imie), rowSex, przypadek))
            return inCapitals(std::move(*d), imie, przypadek);
    }
    return declined(imie);
}

} // namespace potomnik
