#include "language/placelocative.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

constexpr qsizetype LongestRuleEnding = 4;
constexpr qsizetype MostWords = 6;

// After these words the rest of a name stays as written (Rudnik nad Sanem,
// Nowe Miasto nad Pilicą).
bool isPreposition(QStringView word)
{
    static const QSet<QString> words{u"nad"_s, u"pod"_s, u"przy"_s, u"na"_s, u"w"_s,
                                     u"koło"_s, u"k."_s, u"u"_s, u"za"_s, u"ad"_s};
    return words.contains(word.toString().toCaseFolded());
}

// Countries whose locative takes "na": na Ukrainie, na Węgrzech.
bool takesNa(const QString &polishCountry)
{
    static const QSet<QString> countries{
        u"Ukraina"_s,  u"Litwa"_s,    u"Łotwa"_s,  u"Białoruś"_s,   u"Słowacja"_s,
        u"Węgry"_s,    u"Kuba"_s,     u"Malta"_s,  u"Cypr"_s,       u"Islandia"_s,
        u"Jamajka"_s,  u"Filipiny"_s, u"Madagaskar"_s, u"Haiti"_s, u"Bahamy"_s,
        u"Malediwy"_s, u"Seszele"_s,  u"Mauritius"_s, u"Sri Lanka"_s, u"Tajwan"_s,
        u"Dominikana"_s, u"Barbados"_s, u"Grenada"_s, u"Fidżi"_s,
    };
    return countries.contains(polishCountry);
}

bool isVowel(QChar c)
{
    return QStringView(u"aeiouyąęóAEIOUYĄĘÓ").contains(c);
}

QString lowerFirst(const QString &word)
{
    return word.isEmpty() ? word : word.at(0).toLower() + word.mid(1);
}

QString upperFirst(const QString &word)
{
    return word.isEmpty() ? word : word.at(0).toUpper() + word.mid(1);
}

// Two letters or more, none of them small: KRAKÓW, NOWY SĄCZ.
bool writtenInCapitals(const QString &text)
{
    qsizetype letters = 0;
    for (QChar c : text) {
        if (c.isLetter()) {
            ++letters;
            if (c.isLower())
                return false;
        }
    }
    return letters >= 2;
}

// NOWY SĄCZ → Nowy Sącz, BIELSKO-BIAŁA → Bielsko-Biała.
QString inSmallLetters(const QString &text)
{
    QString out = text.toLower();
    bool start = true;
    for (QChar &c : out) {
        if (start && c.isLetter())
            c = c.toUpper();
        start = c == u' ' || c == u'-';
    }
    return out;
}

// --- Adjectives, declined by rule ---------------------------------------------

// The classes an adjective's nominative form can agree with: Nowy m, Nowa f,
// Nowe n or p.
QList<PlaceClass> adjectiveClasses(const QString &form)
{
    if (form.endsWith(u'y') || form.endsWith(u'i'))
        return {PlaceClass::Masculine};
    if (form.endsWith(u'a'))
        return {PlaceClass::Feminine};
    if (form.endsWith(u'e'))
        return {PlaceClass::Neuter, PlaceClass::Plural};
    return {};
}

// The adjective's masculine nominative in small letters: Podlaska → podlaski.
QString adjectiveLemma(const QString &form, PlaceClass cls)
{
    const QString low = form.toLower();
    switch (cls) {
    case PlaceClass::Masculine:
        return low;
    case PlaceClass::Feminine:
        if (low.endsWith(u"ka"_s) || low.endsWith(u"ga"_s))
            return low.chopped(1) + u'i';
        if (low.endsWith(u"ia"_s))
            return low.chopped(1);
        return low.chopped(1) + u'y';
    default:
        if (low.endsWith(u"ie"_s))
            return low.chopped(1);
        return low.chopped(1) + u'y';
    }
}

QString adjectiveLocative(const QString &form, PlaceClass cls)
{
    const QString low = form.toLower();
    switch (cls) {
    case PlaceClass::Masculine:
        return form + u'm';
    case PlaceClass::Feminine:
        if (low.endsWith(u"ka"_s) || low.endsWith(u"ga"_s))
            return form.chopped(1) + u"iej"_s;
        return form.chopped(1) + u"ej"_s;
    case PlaceClass::Neuter:
        return low.endsWith(u"ie"_s) ? form.chopped(2) + u"im"_s : form.chopped(1) + u"ym"_s;
    case PlaceClass::Plural:
        return low.endsWith(u"ie"_s) ? form.chopped(2) + u"ich"_s : form.chopped(1) + u"ych"_s;
    case PlaceClass::Unknown:
        break;
    }
    return {};
}

// Adjectives made from names of places and families decline alike and are
// too many to list: Mazowiecki, Śląska, Wielkopolskie.
bool isDerivedAdjective(const QString &lemma)
{
    return lemma.size() > 4
        && (lemma.endsWith(u"ski"_s) || lemma.endsWith(u"cki"_s) || lemma.endsWith(u"dzki"_s));
}

// One reading of one word of a name.
struct Reading {
    bool adjective = false;
    PlaceClass cls = PlaceClass::Unknown;
    QString form;
};

} // namespace

// --- The table -------------------------------------------------------------------

PlaceTable PlaceTable::fromText(QStringView text)
{
    PlaceTable table;
    QHash<QString, QString> suffixes; // one copy of each replacement
    const auto shared = [&](QStringView s) {
        const QString key = s.toString();
        auto it = suffixes.find(key);
        if (it == suffixes.end())
            it = suffixes.insert(key, key);
        return *it;
    };
    table.m_nouns.reserve(40000);
    for (QStringView line : text.tokenize(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        const QList<QStringView> f = line.split(u'\t');
        if (f.at(0) == u"N" && f.size() >= 3) {
            Noun noun;
            const QString nominative = f.at(1).toString();
            if (f.at(2) != u"?" && f.size() >= 4) {
                noun.cls = PlaceClass(f.at(2).at(0).toLatin1());
                const QStringView code = f.at(3);
                qsizetype digits = 0;
                while (digits < code.size() && code.at(digits).isDigit())
                    ++digits;
                const qsizetype cut = code.first(digits).toInt();
                noun.locative = nominative.left(nominative.size() - cut) + shared(code.sliced(digits));
            }
            table.m_nouns.insert(nominative, noun);
        } else if (f.at(0) == u"A" && f.size() >= 2) {
            table.m_adjectives.insert(f.at(1).toString());
        } else if (f.at(0) == u"R" && f.size() >= 4) {
            Rule rule;
            rule.ending = f.at(1).toString();
            rule.cls = PlaceClass(f.at(2).at(0).toLatin1());
            rule.replacement = f.at(3).toString();
            table.m_rules.insert(rule.ending, rule);
        }
    }
    return table;
}

const PlaceTable &PlaceTable::builtIn()
{
    static const PlaceTable table = [] {
        QFile file(u":/potomnik/placetable.txt"_s);
        if (!file.open(QIODevice::ReadOnly))
            return PlaceTable();
        return fromText(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

const PlaceTable::Noun *PlaceTable::noun(const QString &nominative) const
{
    const auto it = m_nouns.constFind(nominative);
    return it == m_nouns.cend() ? nullptr : &*it;
}

const PlaceTable::Rule *PlaceTable::rule(QStringView word) const
{
    const QString low = word.toString().toLower();
    for (qsizetype n = LongestRuleEnding; n >= 2; --n) {
        if (low.size() <= n + 1)
            continue;
        const auto it = m_rules.constFind(low.right(n));
        if (it != m_rules.cend())
            return &*it;
    }
    return nullptr;
}

void PlaceTable::withhold(const QSet<QString> &nominatives)
{
    for (const QString &n : nominatives)
        m_nouns.remove(n);
}

// --- The user's dictionary and the sources in their order ------------------------

QString prepositionBefore(QStringView form)
{
    if (form.size() >= 2) {
        const QChar first = form.at(0).toLower();
        const QChar second = form.at(1).toLower();
        if ((first == u'w' || first == u'f') && second.isLetter() && !isVowel(second))
            return u"we"_s;
        if (first == u'l' && second == u'w')
            return u"we"_s;
    }
    return u"w"_s;
}

PlaceDeclension::PlaceDeclension(ProgramFolder folder, const PlaceTable &table)
    : m_folder(std::move(folder)), m_table(&table)
{
    setUserPlaces({});
}

QString PlaceDeclension::userPlacesPath() const
{
    return m_folder.file(QString::fromUtf16(File));
}

void PlaceDeclension::LoadUserPlaces()
{
    setUserPlaces(readDictionaryFile(userPlacesPath()));
}

void PlaceDeclension::setUserPlaces(std::vector<DeclensionEntry> entries)
{
    if (entries.empty())
        entries.emplace_back();
    m_user = std::move(entries);
    m_userIndex.clear();
    for (qsizetype i = 0; i < qsizetype(m_user.size()); ++i) {
        const DeclensionEntry &e = m_user[size_t(i)];
        if (!e.Mianownik.isEmpty() && !e.Miejscownik.trimmed().isEmpty()
            && !m_userIndex.contains(e.Mianownik))
            m_userIndex.insert(e.Mianownik, i);
    }
}

std::optional<PlaceLocative> PlaceDeclension::locative(const QString &town) const
{
    if (town.isEmpty())
        return std::nullopt;
    const auto user = m_userIndex.constFind(town);
    if (user != m_userIndex.cend()) {
        const QString written = m_user[size_t(*user)].Miejscownik.trimmed();
        PlaceLocative l;
        l.source = LocativeSource::UserDictionary;
        l.row = *user;
        for (const QString &p : {u"we "_s, u"w "_s, u"na "_s}) {
            if (written.startsWith(p)) {
                l.preposition = p.trimmed();
                l.form = written.mid(p.size()).trimmed();
                return l;
            }
        }
        l.form = written;
        l.preposition = prepositionBefore(l.form);
        return l;
    }
    if (writtenInCapitals(town)) {
        std::optional<PlaceLocative> l = declined(inSmallLetters(town));
        if (l) {
            l->form = l->form.toUpper();
            l->capitals = true;
        }
        return l;
    }
    return declined(town);
}

std::optional<PlaceLocative> PlaceDeclension::declined(const QString &town) const
{
    // The words that decline, and the rest after a preposition.
    QList<QString> words;
    QString tail;
    const QList<QStringView> all = QStringView(town).split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (i > 0 && isPreposition(all.at(i))) {
            for (qsizetype j = i; j < all.size(); ++j)
                tail += u' ' + all.at(j).toString();
            break;
        }
        words.append(all.at(i).toString());
    }
    // Names of places have a few words; a longer text is no name to decline.
    if (words.isEmpty() || words.size() > MostWords)
        return std::nullopt;

    const PlaceTable &table = *m_table;
    // The noun readings of one word: the table, as written or as a common
    // noun; nullopt for a name the table holds with readings that disagree.
    const auto tableNoun = [&](const QString &word) -> std::optional<std::optional<Reading>> {
        const PlaceTable::Noun *n = table.noun(word);
        bool common = false;
        if (!n && !word.isEmpty() && word.at(0).isUpper()) {
            n = table.noun(lowerFirst(word));
            common = true;
        }
        if (!n)
            return std::optional<Reading>();
        if (n->ambiguous())
            return std::nullopt;
        return std::optional<Reading>(
            Reading{false, n->cls, common ? upperFirst(n->locative) : n->locative});
    };
    const auto adjectiveReadings = [&](const QString &word) {
        QList<Reading> out;
        for (PlaceClass cls : adjectiveClasses(word)) {
            const QString lemma = adjectiveLemma(word, cls);
            if (isDerivedAdjective(lemma) || table.isAdjective(lemma))
                out.append(Reading{true, cls, adjectiveLocative(word, cls)});
        }
        return out;
    };
    const auto byRule = [&](const QString &word) -> std::optional<Reading> {
        const PlaceTable::Rule *r = table.rule(word);
        if (!r)
            return std::nullopt;
        return Reading{false, r->cls, word.left(word.size() - r->ending.size()) + r->replacement};
    };

    // A single word: the table, else a rule.
    if (words.size() == 1 && !words.first().contains(u'-')) {
        const QString &word = words.first();
        PlaceLocative l;
        const std::optional<std::optional<Reading>> n = tableNoun(word);
        if (!n)
            return std::nullopt;
        if (*n) {
            l.form = (*n)->form;
            l.source = LocativeSource::Table;
        } else if (const PlaceTable::Rule *r = table.rule(word)) {
            l.form = word.left(word.size() - r->ending.size()) + r->replacement;
            l.source = LocativeSource::Rule;
            l.ending = r->ending;
        } else {
            return std::nullopt;
        }
        l.form += tail;
        l.preposition = prepositionBefore(l.form);
        return l;
    }

    // Several words: each word's readings, then the parses in which every
    // adjective agrees with its noun.
    QList<QList<Reading>> options;
    for (const QString &word : words) {
        QList<Reading> readings;
        if (word.contains(u'-')) {
            // Each part of a hyphenated name declines by itself:
            // Bielsku-Białej, Skarżysku-Kamiennej, Busku-Zdroju.
            QStringList parts;
            for (const QString &part : word.split(u'-')) {
                const std::optional<std::optional<Reading>> n = tableNoun(part);
                QString form;
                if (n && *n) {
                    form = (*n)->form;
                } else if (n) {
                    const QList<Reading> a = adjectiveReadings(part);
                    if (a.size() == 1) {
                        form = a.first().form;
                    } else if (a.isEmpty()) {
                        if (const std::optional<Reading> r = byRule(part))
                            form = r->form;
                    }
                }
                if (form.isEmpty())
                    return std::nullopt;
                parts.append(form);
            }
            readings.append(Reading{false, PlaceClass::Unknown, parts.join(u'-')});
        } else {
            const std::optional<std::optional<Reading>> n = tableNoun(word);
            const QList<Reading> a = adjectiveReadings(word);
            // A word made as an adjective from a name (Śląska, Mazowiecki) is
            // no head noun in a name of several words, whatever surname the
            // table holds with that form.
            const bool derived = std::any_of(a.cbegin(), a.cend(), [&](const Reading &r) {
                return isDerivedAdjective(adjectiveLemma(word, r.cls));
            });
            if (n && *n && !derived)
                readings.append(**n);
            readings += a;
            if (n && !*n && a.isEmpty()) {
                if (const std::optional<Reading> r = byRule(word))
                    readings.append(*r);
            }
        }
        if (readings.isEmpty())
            return std::nullopt;
        options.append(readings);
    }

    // Every parse with at least one noun in which each adjective agrees with
    // the nearest noun (before it, else after it); of those, the ones with
    // the fewest nouns: Nowy Sącz is an adjective and a noun, not two nouns.
    QSet<QString> results;
    qsizetype fewest = words.size() + 1;
    QList<qsizetype> choice(words.size(), 0);
    for (;;) {
        QList<qsizetype> nouns;
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (!options[i][choice[i]].adjective)
                nouns.append(i);
        }
        bool agrees = !nouns.isEmpty() && nouns.size() <= fewest;
        for (qsizetype i = 0; agrees && i < words.size(); ++i) {
            const Reading &r = options[i][choice[i]];
            if (!r.adjective)
                continue;
            qsizetype head = nouns.first();
            for (qsizetype n : nouns) {
                if (n < i)
                    head = n;
            }
            agrees = options[head][choice[head]].cls == r.cls;
        }
        if (agrees) {
            if (nouns.size() < fewest) {
                fewest = nouns.size();
                results.clear();
            }
            QStringList forms;
            for (qsizetype i = 0; i < words.size(); ++i)
                forms.append(options[i][choice[i]].form);
            results.insert(forms.join(u' '));
        }
        qsizetype k = 0;
        while (k < words.size() && ++choice[k] == options[k].size())
            choice[k++] = 0;
        if (k == words.size())
            break;
    }
    if (results.size() != 1)
        return std::nullopt;
    PlaceLocative l;
    l.form = *results.cbegin() + tail;
    l.source = LocativeSource::Composed;
    l.preposition = prepositionBefore(l.form);
    return l;
}

QString placeInSentence(const Place &place, const PlaceStyle &style,
                        const PlaceDeclension &declension)
{
    if (place.isEmpty())
        return {};
    if (place.countryOnly()) {
        // A country's locative is known for certain or not written at all.
        const std::optional<PlaceLocative> l = declension.locative(place.country);
        if (l && l->source != LocativeSource::Rule) {
            const QString preposition = l->source != LocativeSource::UserDictionary
                                                && takesNa(place.country)
                                            ? u"na"_s
                                            : l->preposition;
            return preposition + u' ' + l->form;
        }
        return u"w kraju "_s + place.country;
    }
    if (style.locative) {
        if (const std::optional<PlaceLocative> l = declension.locative(place.town))
            return l->phrase() + place.bracket();
    }
    return u"w miejscowości "_s + place.town + place.bracket();
}

} // namespace potomnik
