#include "book/narrative.h"

#include "gedcom/lines.h"
#include "language/ages.h"
#include "language/dates_pl.h"
#include "language/languageerror.h"
#include "language/namephrase.h"
#include "language/ordinals.h"
#include "language/plural.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

const QString CrLf = u"\r\n"_s;

// The three forms of a word by the sex of whom it tells: man, woman, other.
struct SexForms {
    const char16_t *man;
    const char16_t *woman;
    const char16_t *other;

    QString of(const QString &sex) const
    {
        if (sex == u"M"_s)
            return QString::fromUtf16(man);
        if (sex == u"F"_s)
            return QString::fromUtf16(woman);
        return QString::fromUtf16(other);
    }
};

const SexForms BornFull{u"urodził się", u"urodziła się", u"urodziło się"};
const SexForms BornShort{u"urodzonego", u"urodzoną", u"urodzone"};
const SexForms Christened{u"został ochrzczony", u"została ochrzczona", u"zostało ochrzczone"};
const SexForms Died{u"Zmarł", u"Zmarła", u"Zmarło"};
const SexForms Buried{u"pochowany został", u"pochowana została", u"pochowane zostało"};
const SexForms ChildLabel{u"Syn ", u"Córka ", u"Dziecko "};

// Marriage forms follow the spouse's sex: a wife makes the person the husband.
const SexForms Married{u"poślubiła", u"poślubił", u"poślubiło"};
const SexForms ChildOf{u"syna", u"córkę", u"dziecko"};
const SexForms Contracted{u"zawarła", u"zawarł", u"zawarło"};
// A marriage without a known spouse follows the person's own sex.
const SexForms ContractedBy{u"zawarł", u"zawarła", u"zawarło"};
const SexForms MarriedBy{u"poślubił", u"poślubiła", u"poślubiło"};

// A qualifier that makes the date uncertain in a way an age cannot bridge.
bool beforeOrAfter(const QString &qualifier)
{
    const QStringView q = trimSpaces(qualifier);
    return q == u"przed"_s || q == u"po"_s;
}

QString capitalised(QString s)
{
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

QString lowered(QString s)
{
    if (!s.isEmpty())
        s[0] = s[0].toLower();
    return s;
}

// The day a birth date stands for: a full date, or the first of its month.
std::optional<QDate> birthDay(const QString &text)
{
    const std::optional<DateParts> parts = readDateText(text);
    if (!parts)
        return std::nullopt;
    QDate day;
    if (parts->form == DateParts::Form::Full)
        day = QDate(parts->year, parts->month, parts->day);
    else if (parts->form == DateParts::Form::YearMonth)
        day = QDate(parts->year, parts->month, 1);
    if (!day.isValid())
        return std::nullopt;
    return day;
}

// The last day a date can stand for: the day itself, the last of its month or
// of its year; nothing for a text that is no date or has no year.
std::optional<QDate> latestDay(const QString &text)
{
    const std::optional<DateParts> parts = readDateText(text);
    if (!parts || parts->form == DateParts::Form::MonthDay || parts->year <= 0)
        return std::nullopt;
    QDate day;
    switch (parts->form) {
    case DateParts::Form::Full:
        day = QDate(parts->year, parts->month, parts->day);
        break;
    case DateParts::Form::YearMonth:
        day = QDate(parts->year, parts->month, 1);
        day = day.addDays(day.daysInMonth() - 1);
        break;
    default:
        day = QDate(parts->year, 12, 31);
        break;
    }
    if (!day.isValid())
        return std::nullopt;
    return day;
}

} // namespace

void BookWarnings::add(const QString &text)
{
    if (!m_seen.contains(text)) {
        m_seen.insert(text);
        m_list.append(text);
    }
}

BookNarrative::BookNarrative(BookTables &tables, const Lookups &lookups,
                             const std::vector<PersonRecord> &Persons,
                             const NameDictionaries &dictionaries, const AppSettings &settings,
                             BookFormat &format, QDate today, BookWarnings &warnings)
    : m_tables(tables), m_lookups(lookups), m_persons(Persons), m_dictionaries(dictionaries),
      m_settings(settings), m_format(format), m_today(today), m_warnings(warnings)
{
    estimateBirths();
}

// --- Names, dates, ages -----------------------------------------------------------

QString BookNarrative::name(qint32 index, qint16 mode, const QString &przypadek) const
{
    // A person is named in the same few ways throughout the book (as an
    // entry's head, a spouse, a parent, an ancestor), so each phrase is made
    // once.
    const int caseCode = przypadek == u"D"_s ? 1 : przypadek == u"B"_s ? 2 : 0;
    const qint64 key = (qint64(index) << 20) | (qint64(quint16(mode)) << 2) | caseCode;
    const auto it = m_names.constFind(key);
    if (it != m_names.cend())
        return *it;
    BookQueueEntry entry;
    entry.PersonIndex = index;
    const QString phrase = PersonNamePhrase(entry, mode, przypadek, false,
                                            NamePhraseTables{&m_persons, &m_tables.BookPersons},
                                            m_dictionaries);
    m_names.insert(key, phrase);
    return phrase;
}

QString BookNarrative::name(const QString &id, qint16 mode, const QString &przypadek) const
{
    return name(m_tables.personIndex(id), mode, przypadek);
}

QString BookNarrative::owner(const PersonRecord &p) const
{
    return u"osoba "_s + p.Id + u" ("_s + trimSpaces(QString(p.FirstName + u' ' + p.Surname)).toString() + u')';
}

QString BookNarrative::date(const QString &whose, const QString &text, int typ,
                            const QString &qualifier)
{
    try {
        return dataPL(text, 1, typ, qualifier);
    } catch (const LanguageError &) {
        m_warnings.add(u"Data „"_s + text + u"” ("_s + whose
                       + u") nie jest datą; zapisano ją bez zmian."_s);
        return qualifier + text;
    }
}

QString BookNarrative::age(const QString &whose, const QString &from, const QString &to,
                           bool nominative)
{
    try {
        return WiekSlownie(from, to, nominative);
    } catch (const LanguageError &) {
        m_warnings.add(u"Nie można obliczyć wieku ("_s + whose + u"): daty „"_s + from
                       + u"” i „"_s + to + u"”."_s);
        return {};
    }
}

QString BookNarrative::ageToToday(const QString &whose, const QString &from)
{
    try {
        return WiekSlownie(from, m_today, true);
    } catch (const LanguageError &) {
        m_warnings.add(u"Nie można obliczyć wieku ("_s + whose + u"): data „"_s + from + u"”."_s);
        return {};
    }
}

bool BookNarrative::isLiving(const PersonRecord &p) const
{
    if (p.Died == u"Y"_s || !p.DeathDate.isEmpty() || !p.BurialDate.isEmpty()
        || !p.DeathPlace.isEmpty() || !p.BurialPlace.isEmpty() || !p.DeathSource.isEmpty()
        || !p.BurialSource.isEmpty())
        return false;
    // Born (or christened) more than 110 years ago: surely dead. A date that
    // is not a day counts from its last day; a date after which the event
    // came tells nothing of how long ago that was.
    const std::optional<QDate> born = ownBirth(p);
    if (born && *born < m_today.addYears(-110))
        return false;
    // What its relatives tell (the estimate counts whole years).
    const std::vector<PersonRecord> &persons = m_tables.BookPersons;
    if (!m_bornYearsAgo.empty() && &p >= persons.data() && &p < persons.data() + persons.size())
        return m_bornYearsAgo[size_t(&p - persons.data())] <= 110;
    return true;
}

std::optional<QDate> BookNarrative::ownBirth(const PersonRecord &p) const
{
    auto latest = [](const QString &date, const QString &qualifier) {
        return trimSpaces(qualifier) == u"po"_s ? std::nullopt : latestDay(date);
    };
    std::optional<QDate> born = latest(p.BirthDate, p.BirthDateQualifier);
    if (!born)
        born = latest(p.ChristeningDate, p.ChristeningDateQualifier);
    return born;
}

qint32 BookNarrative::fullYearsSince(const std::optional<QDate> &day) const
{
    if (!day)
        return -1;
    qint32 years = m_today.year() - day->year();
    if (QDate(m_today.year(), day->month(), 1).addDays(day->day() - 1) > m_today)
        --years;
    return std::max(years, 0);
}

void BookNarrative::estimateBirths()
{
    // At least how many years ago each book person was born (-1 when nothing
    // tells): by its own birth or christening, and then by its families, as
    // parents are at least 15 years older than their children and their
    // wedding, husband and wife are born within 40 years of each other, and
    // children are born at most 60 years after their parents. Families are
    // settled from the deepest generation up and back down, twice over.
    constexpr qint32 ParentAge = 15;
    constexpr qint32 SpouseGap = 40;
    constexpr qint32 LastChildAge = 60;
    const std::vector<PersonRecord> &persons = m_tables.BookPersons;
    m_bornYearsAgo.assign(persons.size(), -1);
    for (size_t i = 0; i < persons.size(); ++i)
        m_bornYearsAgo[i] = fullYearsSince(ownBirth(persons[i]));

    // The families of the descendants, from the first generation down, each once.
    std::vector<qint32> families;
    std::vector<bool> seen(m_tables.BookFamilies.size(), false);
    for (qint32 j = 1; j <= m_tables.Q(); ++j) {
        const QList<qint32> own = m_tables.ownFamilies(m_tables.BookQueue[size_t(j)].Id);
        for (qint32 f : own) {
            if (f >= 0 && !seen[size_t(f)]) {
                seen[size_t(f)] = true;
                families.push_back(f);
            }
        }
    }
    auto weddingYears = [this](const QString &date, const QString &qualifier) {
        return trimSpaces(qualifier) == u"po"_s ? -1 : fullYearsSince(latestDay(date));
    };
    auto raise = [this](qint32 index, qint32 years) {
        if (index >= 0 && years >= 0)
            m_bornYearsAgo[size_t(index)] = std::max(m_bornYearsAgo[size_t(index)], years);
    };
    auto known = [this](qint32 index) { return index >= 0 ? m_bornYearsAgo[size_t(index)] : -1; };
    // Each family's members and wedding, looked up once.
    struct Members {
        qint32 husband;
        qint32 wife;
        qint32 wedding;
        std::vector<qint32> children;
    };
    std::vector<Members> members;
    members.reserve(families.size());
    for (qint32 f : families) {
        const FamilyRecord &F = m_tables.BookFamilies[size_t(f)];
        Members m{F.HusbandId.isEmpty() ? -1 : m_lookups.ZnajdzO(F.HusbandId, false),
                  F.WifeId.isEmpty() ? -1 : m_lookups.ZnajdzO(F.WifeId, false),
                  std::max(weddingYears(F.MarriageDate, F.MarriageDateQualifier),
                           weddingYears(F.CivilDate, F.CivilDateQualifier)), {}};
        for (const QString &child : childIdParts(F.ChildIds)) {
            if (!child.isEmpty())
                m.children.push_back(m_lookups.ZnajdzO(child, false));
        }
        members.push_back(std::move(m));
    }
    auto settle = [&](const Members &m) {
        qint32 parents = m.wedding;
        for (qint32 c : m.children)
            parents = std::max(parents, known(c));
        if (parents >= 0) {
            raise(m.husband, parents + ParentAge);
            raise(m.wife, parents + ParentAge);
        }
        raise(m.husband, known(m.wife) - SpouseGap);
        raise(m.wife, known(m.husband) - SpouseGap);
        const qint32 older = std::max(known(m.husband), known(m.wife));
        for (qint32 c : m.children)
            raise(c, older - LastChildAge);
    };
    for (int round = 0; round < 2; ++round) {
        for (auto m = members.rbegin(); m != members.rend(); ++m)
            settle(*m);
        for (const Members &m : members)
            settle(m);
    }
}

// --- Questions about persons --------------------------------------------------------

bool BookNarrative::hasChildren(const QString &id) const
{
    const QList<qint32> families = m_tables.ownFamilies(id);
    if (families.first() == -1)
        return false;
    for (qint32 f : families) {
        const QString &children = m_tables.BookFamilies[size_t(f)].ChildIds;
        if (!children.isEmpty() && trimSpaces(children) != u","_s)
            return true;
    }
    return false;
}

QString BookNarrative::indexLabelOf(const PersonRecord &p) const
{
    return p.HasNamesake ? p.IndexLabel : p.IndexKey;
}

QString BookNarrative::spouseIn(const FamilyRecord &f, const QString &id, const QString &sex)
{
    // The person's place in the family decides; its sex only when it is both
    // husband and wife or neither.
    if (f.HusbandId == id && f.WifeId != id)
        return f.WifeId;
    if (f.WifeId == id && f.HusbandId != id)
        return f.HusbandId;
    return sex == u"M"_s ? f.WifeId : f.HusbandId;
}

BookNarrative::ChildKind BookNarrative::childKind(const PersonRecord &child) const
{
    if (m_settings.UkryjZyjacych && isLiving(child))
        return ChildKind::Private;
    if (hasChildren(child.Id))
        return ChildKind::CrossReference;
    return ChildKind::Inline;
}

// --- The introduction ---------------------------------------------------------------

QString BookNarrative::DajWstep(const BookQueueEntry &R, qint32 photographs)
{
    const PersonRecord &ancestor = m_tables.BookPersons[size_t(R.PersonIndex)];
    const bool woman = ancestor.Sex == u"F"_s;
    const std::vector<qint32> &distinct = m_tables.distinctByGeneration();
    auto inGeneration = [&](size_t g) { return g < distinct.size() ? distinct[g] : 0; };
    auto text = [this](const QString &plain) { return m_format.text(plain); };
    auto n = [](qint64 number) { return QString::number(number); };

    QString t = m_format.introOpen();
    t += text(woman ? u"Opracowanie to przedstawia wykaz potomków i powinowatych naszej przodkini "_s
                    : u"Opracowanie to przedstawia wykaz potomków i powinowatych naszego przodka "_s);
    t += m_format.pageLink(text(name(R.PersonIndex, NameFull, u"D"_s)), 1) + text(u". "_s);

    const QString lived = age(owner(ancestor), ancestor.BirthDate, ancestor.DeathDate, true);
    if (!lived.isEmpty())
        t += text((woman ? u"Przeżyła ona "_s : u"Przeżył on "_s) + lived + u", "_s
                  + (woman ? u"będąc protoplastką dla "_s : u"będąc protoplastą dla "_s));
    else
        t += text(woman ? u"Jest ona protoplastką dla "_s : u"Jest on protoplastą dla "_s);

    const qint32 children = inGeneration(2);
    const qint32 grandchildren = inGeneration(3);
    const qint32 greatGrandchildren = inGeneration(4);
    const qint32 greatGreatGrandchildren = inGeneration(5);
    QString generations = n(children) + (children == 1 ? u" dziecka"_s : u" dzieci"_s);
    if (grandchildren != 0)
        generations += (greatGrandchildren != 0 ? u", "_s : u" i "_s) + n(grandchildren)
            + (grandchildren == 1 ? u" wnuka"_s : u" wnuków"_s);
    if (greatGrandchildren != 0)
        generations += (greatGreatGrandchildren != 0 ? u", "_s : u" i "_s) + n(greatGrandchildren)
            + (greatGrandchildren == 1 ? u" prawnuka"_s : u" prawnuków"_s);
    if (greatGreatGrandchildren != 0)
        generations += u" i "_s + n(greatGreatGrandchildren)
            + (greatGreatGrandchildren == 1 ? u" praprawnuka"_s : u" praprawnuków"_s);
    t += text(generations + u". "_s);

    // The persons of the book: descendants (each once), the numbered others
    // (in-laws), everybody copied.
    qint32 numbered = 0;
    qint32 numberedDescendants = 0;
    qint32 men = 0;
    qint32 women = 0;
    qint32 dead = 0;
    qint32 dates = 0;
    const size_t persons = m_tables.BookPersons.size() - 1;
    for (size_t i = 0; i < persons; ++i) {
        const PersonRecord &p = m_tables.BookPersons[i];
        if (p.Sex == u"M"_s)
            ++men;
        else if (p.Sex == u"F"_s)
            ++women;
        if (p.BookNumber == 0)
            continue;
        ++numbered;
        if (m_tables.firstQueuePlace(p.Id) > 0)
            ++numberedDescendants;
        if (!isLiving(p))
            ++dead;
        dates += (p.BirthDate.isEmpty() ? 0 : 1) + (p.ChristeningDate.isEmpty() ? 0 : 1)
            + (p.DeathDate.isEmpty() ? 0 : 1);
    }
    const qint32 descendants = std::max(0, m_tables.distinctPersons() - 1);
    const qint32 inLaws = numbered - numberedDescendants;
    QString sum = u"W sumie "_s;
    switch (pluralForm(descendants)) {
    case PluralForm::One:
        sum += u"jest to "_s + n(descendants) + u" osoba będąca bezpośrednim potomkiem "_s;
        break;
    case PluralForm::Few:
        sum += u"są to "_s + n(descendants) + u" osoby będące bezpośrednimi potomkami "_s;
        break;
    case PluralForm::Many:
        sum += u"jest to "_s + n(descendants) + u" osób będących bezpośrednimi potomkami "_s;
        break;
    }
    sum += name(R.PersonIndex, NameGivenOnly, u"D"_s) + u" i "_s + n(inLaws)
        + (inLaws == 1 ? u" związany z nimi powinowaty. "_s : u" związanych z nimi powinowatych. "_s);
    t += text(sum) + m_format.introBreak();

    t += text(u"W całej księdze wspomniano "_s + n(qint64(persons))
              + pluralWord(qint64(persons), u" postać mającą", u" postacie mające",
                           u" postaci mających")
              + u" związek z rodziną. "_s);
    if (men > women)
        t += text(u"Mężczyźni stanowią przewagę w liczbie "_s + n(men) + u", w stosunku do "_s
                  + n(women) + (women == 1 ? u" kobiety. "_s : u" kobiet. "_s));
    else if (women > men)
        t += text(u"Kobiety stanowią przewagę w liczbie "_s + n(women) + u", w stosunku do "_s
                  + n(men) + (men == 1 ? u" mężczyzny. "_s : u" mężczyzn. "_s));
    else
        t += text(u"Liczba kobiet i mężczyzn jest taka sama i wynosi "_s + n(men) + u". "_s);
    t += m_format.introParagraph();

    // The oldest and the youngest living person with a known day of birth.
    const qint32 living = numbered - dead;
    qint32 oldest = -1;
    qint32 youngest = -1;
    qint64 oldestDays = 0;
    qint64 youngestDays = 0;
    for (size_t i = 0; i < persons; ++i) {
        const PersonRecord &p = m_tables.BookPersons[i];
        if (p.BookNumber == 0 || !isLiving(p))
            continue;
        const std::optional<QDate> born = birthDay(p.BirthDate);
        if (!born)
            continue;
        const qint64 days = born->daysTo(m_today);
        if (days > 0 && (oldest < 0 || days > oldestDays)) {
            oldest = qint32(i);
            oldestDays = days;
        }
        if (days != 0 && days < 100000 && (youngest < 0 || days < youngestDays)) {
            youngest = qint32(i);
            youngestDays = days;
        }
    }
    const QString today = dataPL(m_today, 1, 3, {});
    QString alive = u"Na dzień "_s + today + u" roku mamy "_s + n(living)
        + (living == 1 ? u" żyjącego członka rodziny"_s : u" żyjących członków rodziny"_s);
    // Names and ages of the living stay out of a book that hides them.
    if (oldest < 0 || m_settings.UkryjZyjacych) {
        t += text(alive + u". "_s);
    } else {
        const PersonRecord &o = m_tables.BookPersons[size_t(oldest)];
        // The only one living is not "the oldest of them".
        t += text(alive
                  + (living == 1 ? u", jest nim "_s : u", natomiast najstarszym z nich jest "_s));
        t += m_format.personLink(text(name(oldest, NameFull, u"M"_s)), linkTo(o.Id));
        t += text(u" - "_s + ageToToday(owner(o), o.BirthDate) + u". "_s);
        // One person with a known day of birth is not also "the youngest".
        if (youngest >= 0 && youngest != oldest) {
            const PersonRecord &y = m_tables.BookPersons[size_t(youngest)];
            t += text(y.Sex == u"M"_s ? u"Najmłodszy "_s : u"Najmłodsza "_s);
            t += m_format.personLink(text(name(youngest, NameFull, u"M"_s)), linkTo(y.Id));
            t += text(u" ma "_s + ageToToday(owner(y), y.BirthDate) + u". "_s);
        }
    }
    t += m_format.introParagraph();

    QString recorded = u"W księdze tej zapisano "_s + n(dates)
        + pluralWord(dates, u" datę", u" daty", u" dat");
    if (photographs != 0 && m_settings.DodajFotki)
        recorded += u" i umieszczono "_s + n(photographs)
            + pluralWord(photographs, u" zdjęcie.", u" zdjęcia.", u" zdjęć.");
    else
        recorded += u'.';
    t += text(recorded) + m_format.introClose();
    return t;
}

// --- The person's life ------------------------------------------------------------------

QString BookNarrative::OpisOsobyRTF(const QString &ID, bool Pelne)
{
    const qint32 index = m_tables.personIndex(ID);
    const PersonRecord &p = m_tables.BookPersons[size_t(index)];
    const QString whose = owner(p);
    auto text = [this](const QString &plain) { return m_format.text(plain); };
    // The given names, for the sentences of a spouse's life that name it.
    auto given = [&] { return name(index, NameGivenOnly, u"M"_s); };
    QString T;
    bool named = false;
    bool afterNote = false; // the text so far ends with the christening note

    // Birth.
    if (!p.BirthDate.isEmpty() || !p.BirthPlace.isEmpty()) {
        T += text((Pelne ? BornFull : BornShort).of(p.Sex)) + m_format.sourceMark(p.BirthSource);
        QString rest;
        if (!p.BirthDate.isEmpty())
            rest += u' ' + date(whose, p.BirthDate, 2, p.BirthDateQualifier);
        if (!p.BirthPlace.isEmpty())
            rest += u" w miejscowości "_s + p.BirthPlace;
        T += text(rest + u". "_s);
    }

    // Christening with the godparents.
    const bool hasDate = !p.ChristeningDate.isEmpty();
    const bool hasPlace = !p.ChristeningPlace.isEmpty();
    QString godparents = p.Godfather;
    if (!p.Godfather.isEmpty() && !p.Godmother.isEmpty())
        godparents += u", "_s + p.Godmother;
    else if (p.Godfather.isEmpty())
        godparents = p.Godmother;
    if (hasDate || hasPlace || !godparents.isEmpty()) {
        T += CrLf;
        const QString when = hasDate
            ? date(whose, p.ChristeningDate, 2, p.ChristeningDateQualifier)
            : QString();
        if (Pelne) {
            T += m_format.NowaLinia() + text(u"Chrzest"_s)
                + m_format.sourceMark(p.ChristeningSource);
            QString rest = u":"_s;
            if (hasDate) {
                rest += u' ' + when;
                rest += hasPlace ? u","_s : !godparents.isEmpty() ? u", "_s : u". "_s;
            }
            if (hasPlace)
                rest += u' ' + p.ChristeningPlace + (!godparents.isEmpty() ? u", "_s : u". "_s);
            if (!godparents.isEmpty())
                rest += (!hasDate && !hasPlace ? u" "_s : QString()) + u"chrzestni: "_s
                    + godparents + u". "_s;
            T += text(rest);
        } else {
            T += text(given() + u' ' + Christened.of(p.Sex))
                + m_format.sourceMark(p.ChristeningSource);
            QString rest;
            if (hasDate)
                rest += u' ' + when;
            if (hasPlace)
                rest += u" w miejscowości "_s + p.ChristeningPlace;
            if (!godparents.isEmpty())
                rest += u", chrzestni: "_s + godparents;
            T += text(rest + u". "_s);
            named = true;
        }
        if (m_settings.Notatki && !trimSpaces(p.ChristeningNote).isEmpty()) {
            T += m_format.note(NoteKind::Event, p.ChristeningNote);
            afterNote = true;
        }
    }

    // First communion.
    if (!p.CommunionDate.isEmpty() || !p.CommunionPlace.isEmpty()) {
        afterNote = false;
        QString what;
        if (!p.CommunionDate.isEmpty())
            what = date(whose, p.CommunionDate, 2, {});
        if (!p.CommunionPlace.isEmpty())
            what += (what.isEmpty() ? QString() : u", "_s) + p.CommunionPlace;
        T += m_format.NowaLinia() + text(u"Pierwsza Komunia Święta: "_s + what + u". "_s);
        if (m_settings.Notatki && !trimSpaces(p.CommunionNote).isEmpty())
            T += m_format.note(NoteKind::Communion, p.CommunionNote);
    }

    // Death, with the age.
    if (!p.DeathDate.isEmpty() || !p.DeathPlace.isEmpty()) {
        T += CrLf;
        if (named || Pelne) {
            T += text(Died.of(p.Sex));
        } else {
            T += text(given() + u' ' + lowered(Died.of(p.Sex)));
            named = true;
        }
        T += m_format.sourceMark(p.DeathSource);
        const QString A = age(whose, p.BirthDate, p.DeathDate, false);
        QString rest;
        if (!A.isEmpty() && !beforeOrAfter(p.BirthDateQualifier)
            && !beforeOrAfter(p.DeathDateQualifier)) {
            rest += u" w wieku "_s + A;
            if (!p.DeathPlace.isEmpty())
                rest += u" w miejscowości "_s + p.DeathPlace;
        } else if (!p.DeathPlace.isEmpty()) {
            rest += u" w miejscowości "_s + p.DeathPlace;
        }
        if (!p.DeathDate.isEmpty())
            rest += (rest.isEmpty() ? QString() : u","_s) + u' '
                + date(whose, p.DeathDate, 1, p.DeathDateQualifier) + u'.';
        else
            rest += u'.';
        T += text(rest);
    } else if (p.Died == u"Y"_s) {
        // A note ends without a space: the sentence takes a line of its own,
        // as a death with its date or place does.
        if (afterNote)
            T += CrLf;
        T += text(u"Data i miejsce zgonu nieznane. "_s);
    }

    // Burial.
    if (!p.BurialPlace.isEmpty()) {
        T += m_format.NowaLinia();
        if (named || Pelne)
            T += text(u"Pochówek"_s) + m_format.sourceMark(p.BurialSource) + text(u": "_s);
        else
            T += text(given() + u' ' + Buried.of(p.Sex)) + m_format.sourceMark(p.BurialSource)
                + text(u" w miejscowości "_s);
        T += text(p.BurialPlace + u'.');
        if (m_settings.Notatki && !trimSpaces(p.BurialNote).isEmpty())
            T += m_format.note(NoteKind::Event, p.BurialNote);
    }

    if (m_settings.Notatki && !trimSpaces(p.Note).isEmpty())
        T += m_format.note(NoteKind::General, p.Note);
    return T + m_format.descriptionEnd();
}

// --- Marriages --------------------------------------------------------------------------

QString BookNarrative::OpisMalzRTF(const QString &ID, bool Pelne)
{
    const QList<qint32> families = m_tables.ownFamilies(ID);
    if (families.first() == -1)
        return {};
    // The marriages in the order of the families (the order of their records),
    // or the last first; each keeps its own ordinal, which tells how many
    // came before it, whatever the order of writing.
    std::vector<qsizetype> order(size_t(families.size()));
    for (qsizetype k = 0; k < families.size(); ++k)
        order[size_t(k)] = m_settings.OdwrMalz ? families.size() - 1 - k : k;
    const qint32 personIndex = m_tables.personIndex(ID);
    const PersonRecord &person = m_tables.BookPersons[size_t(personIndex)];
    auto text = [this](const QString &plain) { return m_format.text(plain); };

    QString R;
    for (qsizetype k = 0; k < families.size(); ++k) {
        const qsizetype nth = order[size_t(k)];
        const FamilyRecord &F = m_tables.BookFamilies[size_t(families[nth])];
        const QString spouseId = spouseIn(F, ID, person.Sex);
        const qint32 spouseIndex = m_tables.personIndex(spouseId);
        const PersonRecord &spouse = m_tables.BookPersons[size_t(spouseIndex)];
        const QString spouseName = name(spouseIndex, NameFull, u"B"_s);
        const bool named = !spouseName.isEmpty();

        QString S = k > 0 ? m_format.marriageSeparator() : QString();
        QString P;
        if (named || !spouse.Portrait.isEmpty()) {
            S += m_format.photoLead();
            P = m_format.photo(spouseIndex);
        }

        QString H = named ? m_format.marriageHeading(indexLabelOf(spouse), Pelne)
                          : m_format.marriageHeadingUnnamed();
        QString source;
        QString wedding; // the date and place of the wedding
        if (!F.MarriageDate.isEmpty() || !F.CivilDate.isEmpty()) {
            const bool church = !F.MarriageDate.isEmpty();
            const QString &when = church ? F.MarriageDate : F.CivilDate;
            const QString &where = church ? F.MarriagePlace : F.CivilPlace;
            source = church ? F.MarriageSource : F.CivilSource;
            QString phrase = capitalised(date(u"rodzina "_s + F.Id, when, 1,
                                              church ? F.MarriageDateQualifier
                                                     : F.CivilDateQualifier))
                + u' ';
            if (!where.isEmpty())
                phrase += u"w miejscowości "_s + where + u", "_s;
            wedding = phrase;
        }

        if (!named && !wedding.isEmpty()) {
            // Nobody to name: the wedding makes a sentence of its own.
            QString sentence = wedding + name(personIndex, NameGivenOnly, u"M"_s) + u' '
                + ContractedBy.of(person.Sex);
            if (nth >= 1)
                sentence += u' ' + Porzadkowy(int(nth) + 1, 0).toLower();
            H += m_format.marriageSeparator() + m_format.NowaLinia()
                + text(sentence + u" związek małżeński. "_s);
        }

        if (named) {
            H += text(wedding);
            // The verbs agree with the person; only when its sex is not known
            // are they taken from the spouse's, as of a couple of man and woman.
            const bool sexKnown = person.Sex == u"M"_s || person.Sex == u"F"_s;
            QString lead = name(personIndex, NameGivenOnly, u"M"_s) + u' ';
            if (nth >= 1)
                lead += (sexKnown ? ContractedBy.of(person.Sex) : Contracted.of(spouse.Sex)) + u' '
                    + Porzadkowy(int(nth) + 1, 0).toLower() + u" związek małżeński i "_s;
            lead += sexKnown ? MarriedBy.of(person.Sex) : Married.of(spouse.Sex);
            H += text(lead) + m_format.sourceMark(source);
            H += m_format.spouseName(text(spouseName), spouseId);
            if (m_settings.Zawod && !spouse.Occupation.isEmpty())
                H += text(u" ("_s + spouse.Occupation + u')');
            H += m_format.spouseGroupOpen();

            const bool born = !spouse.BirthDate.isEmpty() || !spouse.BirthPlace.isEmpty();
            QStringList parents;
            const qint32 parentsFamily = m_tables.childFamily(spouseId);
            if (parentsFamily >= 0 && !spouseId.isEmpty()) {
                const FamilyRecord &pf = m_tables.BookFamilies[size_t(parentsFamily)];
                for (const QString &parentId : {pf.HusbandId, pf.WifeId}) {
                    const QString parent = name(parentId, NameFull, u"D"_s);
                    if (!parentId.isEmpty() && !parent.isEmpty())
                        parents.append(parent);
                }
            }
            QString about;
            if (!parents.isEmpty())
                about = u", "_s + ChildOf.of(spouse.Sex) + u' ' + parents.join(u" i "_s)
                    + (born ? u","_s : u"."_s);
            else
                about = born ? u","_s : u"."_s;
            H += text(about + u' ') + OpisOsobyRTF(spouseId, false);
        }

        QString C;
        if (!F.ChildIds.isEmpty()) {
            C = m_format.childrenBlockOpen(Pelne);
            QString heading = u"Dzieci z małżeństwa"_s;
            QStringList parents;
            for (const QString &parentId : {F.HusbandId, F.WifeId}) {
                const qint32 parent = m_tables.personIndex(parentId);
                if (!name(parent, NameFull, u"B"_s).isEmpty())
                    parents.append(name(parent, NameGivenOnly, u"D"_s));
            }
            if (!parents.isEmpty())
                heading += u' ' + parents.join(u" i "_s);
            C += text(heading) + m_format.childrenBlockClose() + DajDzieci(F.ChildIds);
        }
        R += S + P + H + C;
    }
    return R;
}

// --- Children ---------------------------------------------------------------------------

QString BookNarrative::DajDzieci(const QString &DzieciNum)
{
    if (DzieciNum.isEmpty())
        return {};
    auto text = [this](const QString &plain) { return m_format.text(plain); };
    QString result;
    const QStringList parts = DzieciNum.split(u',');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString id = trimSpaces(parts[i]).toString();
        if (id.isEmpty())
            continue;
        const qint32 index = m_lookups.ZnajdzO(id, false);
        if (index < 0)
            continue; // a child the book does not hold
        const PersonRecord &child = m_tables.BookPersons[size_t(index)];
        const qint32 n = qint32(i) + 1;
        const QString label = text(ChildLabel.of(child.Sex));
        const QString childName = text(name(index, NameFull, u"M"_s));
        result += m_format.childLead();
        switch (childKind(child)) {
        case ChildKind::Private:
            result += m_format.childPrivate(child.BookNumber, n, label);
            break;
        case ChildKind::CrossReference: {
            QString summary;
            if (!child.BirthDate.isEmpty() || !child.DeathDate.isEmpty())
                summary += u"- "_s;
            if (!child.BirthDate.isEmpty())
                summary += BornFull.of(child.Sex) + u' '
                    + date(owner(child), child.BirthDate, 2, child.BirthDateQualifier) + u". "_s;
            if (!child.DeathDate.isEmpty())
                summary += Died.of(child.Sex) + u' '
                    + date(owner(child), child.DeathDate, 1, child.DeathDateQualifier) + u'.';
            result += m_format.childCrossReference(child.BookNumber, n, label, childName,
                                                   linkTo(child.Id), text(summary));
            break;
        }
        case ChildKind::Inline:
            result += m_format.photo(index);
            result += m_format.childInline(child.BookNumber, n, label, childName, child.Id,
                                           indexLabelOf(child));
            result += OpisOsobyRTF(child.Id, true);
            if (m_tables.ownFamilies(child.Id).first() != -1)
                result += OpisMalzRTF(child.Id, false);
            break;
        }
    }
    return result;
}

// --- The line of ancestors and the pages ---------------------------------------------------

QString BookNarrative::parentInBook(const QString &id) const
{
    const qint32 family = m_tables.childFamily(id);
    if (family < 0)
        return {};
    const FamilyRecord &F = m_tables.BookFamilies[size_t(family)];
    qint32 place = -1;
    for (const QString &parentId : {F.HusbandId, F.WifeId}) {
        const qint32 p = parentId.isEmpty() ? -1 : m_tables.firstCollectedPlace(parentId);
        if (p > 0 && (place < 0 || p < place))
            place = p;
    }
    return place < 0 ? QString() : m_tables.CollectedQueue[size_t(place)].Id;
}

QString BookNarrative::ancestorPhrase(const QString &parentId) const
{
    const PersonRecord &parent = m_tables.person(parentId);
    const qint16 mode = parent.Surname == m_tables.NazwiskoP ? NameGivenOnly : NameFull;
    return name(parentId, mode, u"D"_s);
}

QString BookNarrative::ancestorNames(const QString &id)
{
    // Without cycles a person's line is the same whoever asks for it, so each
    // line is made once: the parent's name before the parent's own line.
    if (!m_tables.hasCycles()) {
        QStringList chain{id}; // persons whose line is not known yet, nearest first
        QString known;
        for (;;) {
            const auto it = m_lines.constFind(chain.last());
            if (it != m_lines.cend()) {
                known = *it;
                chain.removeLast();
                break;
            }
            const QString parent = parentInBook(chain.last());
            if (parent.isEmpty()) {
                known.clear();
                m_lines.insert(chain.takeLast(), known);
                break;
            }
            chain.append(parent);
        }
        // chain.last() now has a parent whose line is known.
        while (!chain.isEmpty()) {
            const QString person = chain.takeLast();
            const QString parent = parentInBook(person);
            const QString phrase = ancestorPhrase(parent);
            known = known.isEmpty() ? phrase : phrase + u", "_s + known;
            m_lines.insert(person, known);
        }
        return known;
    }

    // With a cycle of descent the line stops at a person already on it.
    QStringList line;
    QSet<QString> met{id};
    QString current = id;
    for (;;) {
        const QString parent = parentInBook(current);
        if (parent.isEmpty() || met.contains(parent))
            break;
        met.insert(parent);
        line.append(ancestorPhrase(parent));
        current = parent;
    }
    return line.join(u", "_s);
}

QString BookNarrative::Przodkowie(const QString &id)
{
    const PersonRecord &X = m_tables.person(id);
    const QString line = ancestorNames(id);
    const bool occupation = m_settings.Zawod && !X.Occupation.isEmpty();
    const QString descendant = X.Sex == u"F"_s ? u"potomkini "_s : u"potomek "_s;
    if (!line.isEmpty())
        return u'(' + (occupation ? X.Occupation + u", "_s : QString()) + descendant + line
            + u") "_s;
    if (occupation)
        return u'(' + X.Occupation + u") "_s;
    return {};
}

qint16 BookNarrative::DajPokolenie(const QString &id) const
{
    const QList<qint32> families = m_tables.ownFamilies(id);
    bool noChildren = true;
    QStringList spouses;
    if (families.first() != -1) {
        for (qint32 f : families) {
            const FamilyRecord &F = m_tables.BookFamilies[size_t(f)];
            if (id == F.HusbandId)
                spouses.append(F.WifeId);
            if (id == F.WifeId)
                spouses.append(F.HusbandId);
            if (!F.ChildIds.isEmpty())
                noChildren = false;
        }
    }
    qint32 place = m_tables.firstQueuePlace(id);
    for (const QString &spouse : spouses) {
        if (spouse.isEmpty())
            continue;
        const qint32 p = m_tables.firstQueuePlace(spouse);
        if (p >= 0 && (place < 0 || p < place))
            place = p;
    }
    if (place < 0)
        return 0;
    return qint16(m_tables.BookQueue[size_t(place)].Generation - (noChildren ? 1 : 0));
}

PersonLink BookNarrative::linkTo(const QString &id) const
{
    PersonLink link;
    link.id = id;
    const qint32 page = DajPokolenie(id);
    link.page = std::clamp<qint32>(page, 1, m_lastPage);
    if (!m_planned)
        return link;
    const auto it = m_anchors.constFind(id);
    if (it == m_anchors.cend())
        return link;
    link.anchored = true;
    if (!it->contains(page))
        link.page = it->first();
    return link;
}

// --- The walk ---------------------------------------------------------------------------

EntryKind BookNarrative::entryKind(qint32 j, bool mark)
{
    const BookQueueEntry &E = m_tables.BookQueue[size_t(j)];
    const qint32 index = m_tables.personIndex(E.Id);
    if (index < 0 || size_t(index) + 1 == m_tables.BookPersons.size())
        return EntryKind::None; // a person the book does not hold
    PersonRecord &P = m_tables.BookPersons[size_t(index)];
    if (!m_settings.Powtorz && P.Described)
        return EntryKind::None;
    const QList<qint32> families = m_tables.ownFamilies(E.Id);
    if (families.first() == -1)
        return EntryKind::None;
    if (mark)
        P.Described = true;
    if (!hasChildren(E.Id))
        return EntryKind::None;
    bool allLiving = true;
    for (qint32 f : families) {
        const FamilyRecord &F = m_tables.BookFamilies[size_t(f)];
        const bool someoneLiving = isLiving(m_tables.person(F.HusbandId))
            || isLiving(m_tables.person(F.WifeId));
        allLiving = allLiving && someoneLiving;
    }
    return allLiving && m_settings.UkryjZyjacych ? EntryKind::Private : EntryKind::Full;
}

QString BookNarrative::fullEntry(qint32 j)
{
    const BookQueueEntry &E = m_tables.BookQueue[size_t(j)];
    const qint32 index = m_tables.personIndex(E.Id);
    const PersonRecord &P = m_tables.BookPersons[size_t(index)];
    // Written in reading order, so that sources are numbered as they are read.
    const QString photo = m_format.photo(index);
    QString entry = m_format.fullEntry(P.BookNumber, photo, indexLabelOf(P),
                                       m_format.text(name(index, NameFull, u"M"_s)), E.Id,
                                       m_format.text(Przodkowie(E.Id)));
    entry += OpisOsobyRTF(E.Id, true);
    entry += OpisMalzRTF(E.Id, true);
    return entry;
}

void BookNarrative::anchor(const QString &id, qint32 page)
{
    QList<qint32> &pages = m_anchors[id];
    if (!pages.contains(page))
        pages.append(page);
}

void BookNarrative::planPlaces()
{
    m_anchors.clear();
    const qint32 G = m_tables.G();
    m_lastPage = std::max(1, G - 1);
    std::vector<bool> described(m_tables.BookPersons.size());
    for (size_t i = 0; i < described.size(); ++i)
        described[i] = m_tables.BookPersons[i].Described;
    qint32 C = 0;
    for (qint32 j = 1; j <= m_tables.Q(); ++j) {
        const BookQueueEntry &E = m_tables.BookQueue[size_t(j)];
        if (E.Generation > C)
            ++C;
        if (entryKind(j, true) != EntryKind::Full)
            continue;
        const qint32 page = std::min(C, m_lastPage);
        anchor(E.Id, page);
        planMarriages(E.Id, page);
    }
    // The walk marks the persons again as it goes.
    for (size_t i = 0; i < described.size(); ++i)
        m_tables.BookPersons[i].Described = described[i];
    m_planned = true;
}

void BookNarrative::planMarriages(const QString &id, qint32 page)
{
    const QList<qint32> families = m_tables.ownFamilies(id);
    if (families.first() == -1)
        return;
    const QString sex = m_tables.person(id).Sex;
    for (qint32 f : families) {
        const FamilyRecord &F = m_tables.BookFamilies[size_t(f)];
        const QString spouseId = spouseIn(F, id, sex);
        if (!name(spouseId, NameFull, u"B"_s).isEmpty())
            anchor(spouseId, page);
        planChildren(F.ChildIds, page);
    }
}

void BookNarrative::planChildren(const QString &childIds, qint32 page)
{
    for (const QString &part : childIdParts(childIds)) {
        if (part.isEmpty())
            continue;
        const qint32 index = m_lookups.ZnajdzO(part, false);
        if (index < 0)
            continue;
        const PersonRecord &child = m_tables.BookPersons[size_t(index)];
        if (childKind(child) != ChildKind::Inline)
            continue;
        anchor(child.Id, page);
        planMarriages(child.Id, page);
    }
}

} // namespace potomnik
