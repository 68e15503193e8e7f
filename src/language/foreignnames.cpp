#include "language/foreignnames.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// Vowel letters of the languages whose names Polish books meet.
bool isVowel(QChar c)
{
    return QStringView(u"aeiouyąęóáàâäãåæéèêëěíìîïòôöõøœúùûüůý").contains(c.toLower());
}

// The consonants that the Polish rules of the second part know.
bool isPolishConsonant(QChar c)
{
    return QStringView(u"bcdfghjklłmnprstvwxzżśćńź").contains(c.toLower());
}

bool containsAny(const QString &word, QStringView letters)
{
    return std::any_of(word.cbegin(), word.cend(), [&](QChar c) { return letters.contains(c); });
}

// A final -y read [i] in an English or French name rather than the ending of
// a Polish adjective (Biały, Mądry, Łakomy, Cichy) or given name (Jerzy,
// Ignacy, Hilary): a doubled consonant before it (Harry, Kelly, Danny), a
// consonant that no Polish adjective has there (Kirkby, Ziggy, Davy, Murphy)
// or a group that Polish does not write (Henry, Gentry, Gregory, Kennedy,
// Andy, Percy, Clancy, Shelby). Polish given names end in -zy, -ży, -cy,
// -sy, -ty and -ry only (Jerzy, Ambroży, Ignacy, Aleksy, Walenty, Cezary):
// a given name with any other consonant before its -y is foreign (Tony,
// Toby, Cody, Jeremy).
bool spokenY(const QString &lower, bool givenName)
{
    const qsizetype n = lower.size();
    if (n < 3 || lower.back() != u'y')
        return false;
    const QChar p = lower[n - 2];
    const QChar pp = lower[n - 3];
    if (isVowel(p))
        return false;
    if (p == pp)
        return true;
    if (givenName && !QStringView(u"zżcstr").contains(p))
        return true;
    // Polish given names in -cy, -sy, -ty, -ry have three syllables or more
    // (Ignacy, Aleksy, Walenty, Cezary); English ones of two are foreign
    // (Percy, Tracy, Marty, Gary, Rory).
    if (givenName && QStringView(u"cstr").contains(p) && syllableCount(lower) <= 2)
        return true;
    // Groups of English and French spelling anywhere in the word (Aubry,
    // Murphy, Dorothy, Davy); but not before the -cy, -zy, -sy, -ty of Polish
    // names (Maurycy, Dionizy, Aleksy, Walenty).
    if (!QStringView(u"czżst").contains(p)) {
        for (QStringView group : {u"au", u"eu", u"ou", u"ea", u"ee", u"oo", u"th", u"ph", u"sh", u"v"}) {
            if (lower.contains(group))
                return true;
        }
    }
    if (QStringView(u"lkgvfqwx").contains(p))
        return true;
    const QStringView tail = QStringView(lower).last(std::min<qsizetype>(n, 4));
    if (p == u'h')
        return pp != u'c';
    if (p == u'r')
        return pp == u'n' || pp == u'o' || tail.endsWith(u"ntry");
    if (p == u'd')
        return pp == u'e' || pp == u'n';
    if (p == u'b')
        return pp == u'r' || pp == u'l' || pp == u's';
    if (p == u't')
        return pp == u'r';
    if (p == u'c')
        return pp == u'r' || pp == u'n';
    return false;
}

// French names ending in a vowel sound written with other letters: left
// undeclined (Rousseau, Mathieu, Dubois, Delacroix, Lee, Vallée).
constexpr const char16_t *vowelSoundEndings[] = {u"eau", u"eaux", u"ieu", u"ieux", u"oux",
                                                u"oix", u"ois",  u"oit", u"ais",  u"aix",
                                                u"ée",  u"ee"};

// Silent final letters after which Polish writes an apostrophe (Jacques'a,
// Gilles'a, Hugh'a, Leigh'a). Charles keeps the s that English reads:
// Charlesa.
constexpr const char16_t *silentEndings[] = {u"ques", u"illes", u"ugh", u"eigh"};

constexpr const char16_t *doubledVowels[] = {u"aa", u"ee", u"oo", u"uu", u"oe", u"ij"};

constexpr const char16_t *czechFeminineEndings[] = {u"ská", u"cká", u"ná", u"ká", u"tá", u"chá"};

ForeignAnswer both(const QString &form, ForeignRule rule)
{
    return ForeignAnswer{form, form, rule};
}

QString apostrophed(const QString &word, QStringView ending)
{
    return word + Apostrophe + ending;
}

// A Czech adjective's -ego: after k and g written -iego, as in the Polish
// adjectives it matches (Kopecký → Kopeckiego). A pronounced e gives -ego
// after any consonant (Lange → Langego, Rilke → Rilkego).
QString adjectiveGenitive(const QString &stem)
{
    const QChar last = stem.isEmpty() ? QChar() : stem.back().toLower();
    return stem + (last == u'k' || last == u'g' ? u"iego"_s : u"ego"_s);
}

// Letters that only Czech writes.
bool hasCzechLetter(const QString &word)
{
    return containsAny(word, u"ěščřžůťďňĚŠČŘŽŤĎŇ");
}

// Nouns in -a that the Polish rules would spell wrongly. A name is known to
// be foreign when it is a given name or a surname after a particle (De Luca).
std::optional<ForeignAnswer> nounInA(const QString &word, const QString &lower, bool foreign)
{
    const qsizetype n = lower.size();
    if (n < 3 || lower.back() != u'a')
        return std::nullopt;
    // Nadija → Nadii, Nadiję: after i the j of the genitive is not written.
    if (lower.endsWith(u"ija"))
        return ForeignAnswer{word.chopped(2) + u'i', word.chopped(1) + u'ę', ForeignRule::NounInA};
    // After a vowel, after y and after an i that is a syllable of its own
    // the genitive is -i: Joshua → Joshui, Ochoa → Ochoi, Tanya → Tanyi,
    // María → Maríi.
    const QChar before = lower[n - 2];
    if (before != u'i' && before != u'e' && (isVowel(before) || before == u'í'))
        return ForeignAnswer{word.chopped(1) + u'i', word.chopped(1) + u'ę', ForeignRule::NounInA};
    // A c read as k keeps that sound: Luca → Luki, Lucę; Monica → Moniki;
    // Bianca → Bianki; Checa → Cheki. Polish surnames in -ica, -yca, -uca
    // (Kubica, Gorczyca, Gruca) are Polish nouns, and so are the Slavic
    // given names in -ica (Milica, Danica): of given names -uca and the
    // English and Italian -ssica, -onica, -erica, -elica are taken, of
    // surnames -aca, -eca, -oca, -nca, -cca, -sca.
    if (before != u'c')
        return std::nullopt;
    // Spanish accents do not change the reading (Mónica, Verónica).
    QString plain = lower;
    plain.replace(u'á', u'a').replace(u'é', u'e').replace(u'í', u'i').replace(u'ó', u'o').replace(u'ú', u'u');
    bool cAsK = false;
    for (QStringView e : {u"aca", u"eca", u"oca", u"nca", u"cca", u"sca"})
        cAsK = cAsK || plain.endsWith(e);
    if (foreign) {
        for (QStringView e : {u"uca", u"ssica", u"onica", u"erica", u"elica", u"ugica"})
            cAsK = cAsK || plain.endsWith(e);
    }
    if (cAsK)
        return ForeignAnswer{word.chopped(2) + u"ki"_s, word.chopped(1) + u'ę', ForeignRule::NounInA};
    return std::nullopt;
}

} // namespace

QString foreignRuleText(ForeignRule rule)
{
    switch (rule) {
    case ForeignRule::Exception:
        return u"lista wyjątków obcych imion i nazwisk"_s;
    case ForeignRule::SilentE:
        return u"nieme -e: apostrof i -a"_s;
    case ForeignRule::PronouncedE:
        return u"wymawiane -e: jak przymiotnik"_s;
    case ForeignRule::StressedE:
        return u"akcentowane -é: +go"_s;
    case ForeignRule::SpokenIe:
        return u"-ie wymawiane [i]: +go"_s;
    case ForeignRule::SpokenY:
        return u"-y wymawiane [i]: apostrof i -ego"_s;
    case ForeignRule::VowelAndY:
        return u"samogłoska i -y lub -i: +a"_s;
    case ForeignRule::EndingO:
        return u"męskie nazwisko na -o: -a"_s;
    case ForeignRule::VowelSound:
        return u"samogłoska zapisana inaczej: bez odmiany"_s;
    case ForeignRule::SilentConsonant:
        return u"nieme zakończenie: apostrof i -a"_s;
    case ForeignRule::Consonant:
        return u"obca spółgłoska: +a"_s;
    case ForeignRule::CzechAdjective:
        return u"czeskie nazwisko przymiotnikowe"_s;
    case ForeignRule::NounInA:
        return u"rzeczownik na -a w obcej pisowni"_s;
    case ForeignRule::Undeclined:
        return u"obce kobiece nie na -a: bez odmiany"_s;
    }
    return {};
}

void ForeignNames::load(const ForeignNameData &data)
{
    m_finalE.clear();
    m_givenNameFinalE.clear();
    m_finalELengths.clear();
    m_manExceptions.clear();
    for (const FinalERow &row : data.finalE) {
        const QString ending = QString::fromUtf16(row.Ending);
        m_finalE.insert(ending, row.Reading);
        if (!m_finalELengths.contains(ending.size()))
            m_finalELengths.append(ending.size());
    }
    std::sort(m_finalELengths.begin(), m_finalELengths.end(), std::greater<>());
    for (const FinalERow &row : data.givenNameFinalE)
        m_givenNameFinalE.insert(QString::fromUtf16(row.Ending), row.Reading);
    for (const ForeignExceptionRow &row : data.manExceptions)
        m_manExceptions.insert(QString::fromUtf16(row.Mianownik), row);
}

FinalE ForeignNames::finalE(const QString &word, bool givenName) const
{
    if (givenName) {
        if (const auto it = m_givenNameFinalE.constFind(word); it != m_givenNameFinalE.cend())
            return *it;
    }
    // Letters of French tell a silent e (Françoise, Grégoire, Émile), letters
    // of German, Scandinavian and Spanish a pronounced one (Börje, Søe).
    if (containsAny(word, u"éèêëàâçîïôûœÉÈÊÀÂÇÎÔ"))
        return FinalE::Silent;
    if (containsAny(word, u"äöüßåøæñáíóúÄÖÜÅØÆÁÍÓÚ"))
        return FinalE::Pronounced;
    const QString lower = word.toLower();
    // Italian names of three syllables in a vowel and -le (Pasquale,
    // Daniele, Gentile, Ercole); English ones have a consonant before -le
    // (Riddle) or fewer syllables (Dale, Steele).
    if (lower.size() >= 4 && lower.endsWith(u"le") && QStringView(u"aeio").contains(lower[lower.size() - 3])
        && syllableCount(lower) >= 3 && !lower.endsWith(u"ille") && !lower.endsWith(u"elle"))
        return FinalE::Pronounced;
    for (qsizetype n : m_finalELengths) {
        if (n > lower.size())
            continue;
        const auto it = m_finalE.constFind(QString::fromRawData(lower.constData() + lower.size() - n, n));
        if (it != m_finalE.cend())
            return *it;
    }
    return FinalE::Silent;
}

std::optional<ForeignAnswer> ForeignNames::man(const QString &word, bool givenName,
                                               bool afterParticle) const
{
    if (const auto it = m_manExceptions.constFind(word); it != m_manExceptions.cend())
        return ForeignAnswer{QString::fromUtf16(it->Dopelniacz), QString::fromUtf16(it->Biernik),
                             ForeignRule::Exception};
    const QString lower = word.toLower();
    const qsizetype n = lower.size();
    if (n < 2 || !word.front().isUpper())
        return std::nullopt;
    const QChar last = lower[n - 1];
    const QChar prev = lower[n - 2];

    for (const char16_t *ending : vowelSoundEndings) {
        if (lower.endsWith(QStringView(ending)) && n > QStringView(ending).size())
            return both(word, ForeignRule::VowelSound);
    }
    // Two letters ending in a vowel, mostly Chinese and Vietnamese (Li, Ho,
    // Le): undeclined.
    if (n == 2 && isVowel(last))
        return both(word, ForeignRule::VowelSound);
    if (last == u'e') {
        if (prev == u'i' && n >= 3 && !isVowel(lower[n - 3]))
            return both(word + u"go"_s, ForeignRule::SpokenIe);
        // After a vowel the e is silent (Kaye, Monroe), but -oe is read
        // (Poe → Poego, Moe); qu and gu are consonants (Duque, Luque).
        const bool consonantBefore = !isVowel(prev) || (prev == u'u' && n >= 3 && (lower[n - 3] == u'q' || lower[n - 3] == u'g'));
        if (prev == u'o' && n >= 3)
            return both(word.chopped(1) + u"ego"_s, ForeignRule::PronouncedE);
        if (!consonantBefore || finalE(word, givenName) == FinalE::Silent)
            return both(apostrophed(word, u"a"), ForeignRule::SilentE);
        return both(word.chopped(1) + u"ego"_s, ForeignRule::PronouncedE);
    }
    if (last == u'é')
        return both(word + u"go"_s, ForeignRule::StressedE);
    if (last == u'y') {
        if (QStringView(u"aeiou").contains(prev))
            return both(word + u'a', ForeignRule::VowelAndY);
        if (spokenY(lower, givenName))
            return both(apostrophed(word, u"ego"), ForeignRule::SpokenY);
        return std::nullopt;
    }
    if (last == u'ý')
        return both(adjectiveGenitive(word.chopped(1)), ForeignRule::CzechAdjective);
    if (last == u'í')
        return both(word + u"ego"_s, ForeignRule::CzechAdjective);
    // A stressed final vowel of Spanish and Catalan (Miró, Alcalá, Verdú):
    // undeclined.
    if (QStringView(u"óáàúòù").contains(last))
        return both(word, ForeignRule::VowelSound);
    if (last == u'i' && QStringView(u"aeouäöü").contains(prev))
        return both(word + u'a', ForeignRule::VowelAndY);
    // A German -lli keeps its i (Willi → Williego; the Polish rule for -li
    // drops it: Bazyli → Bazylego).
    if (givenName && lower.endsWith(u"lli"))
        return both(word + u"ego"_s, ForeignRule::SpokenY);
    if (last == u'o') {
        // Given names in -o are the second part's (Mario → Maria, Otto →
        // Ottona, Diego); surnames in -ko, -ło and Polish -bro, -dro are
        // declined as Polish nouns in -a (Kościuszko → Kościuszki, Fredro →
        // Fredry, Szewczenko → Szewczenki).
        if (givenName)
            return std::nullopt;
        for (QStringView polish : {u"ko", u"ło", u"bro", u"dro"}) {
            if (lower.endsWith(polish))
                return std::nullopt;
        }
        // Letters that Spanish and Italian do not write mark a Polish or
        // Ukrainian surname (Dachno → Dachny, Szewczenko).
        if (containsAny(lower, u"wkłżśćńźąę") || lower.contains(u"sz") || lower.contains(u"cz")
            || lower.contains(u"rz"))
            return std::nullopt;
        return both(word.chopped(1) + u'a', ForeignRule::EndingO);
    }
    if (auto a = nounInA(word, lower, givenName || afterParticle))
        return a;
    for (const char16_t *ending : silentEndings) {
        if (lower.endsWith(QStringView(ending)) && n > QStringView(ending).size())
            return both(apostrophed(word, u"a"), ForeignRule::SilentConsonant);
    }
    // English and Dutch given names keep the e that the Polish rules drop in
    // Aleksander, Leander and Kasper: Sander → Sandera, Jasper → Jaspera.
    if (givenName && ((lower.endsWith(u"ander") && n == 6)
                      || (lower.endsWith(u"asper") && lower.front() != u'k')))
        return both(word + u'a', ForeignRule::Consonant);
    // A name after a particle (Van Beek, Le Marec) or written with a doubled
    // vowel or ij (Steenbeek, Oosterhek) is Dutch, English or French: its e
    // before a final consonant is no Polish mobile e.
    const bool doubledVowel = std::any_of(std::begin(doubledVowels), std::end(doubledVowels),
                                          [&](const char16_t *v) { return lower.contains(QStringView(v)); });
    if ((afterParticle || doubledVowel) && QStringView(u"bcdfghklmnprstvz").contains(last))
        return both(word + u'a', ForeignRule::Consonant);
    // The Czech mobile e of -ek and -ec, also after a syllabic l or r and
    // after ě (Vlček → Vlčka, Němec → Němca); the Polish rules keep the e of
    // a word of one syllable.
    if (hasCzechLetter(word) && n > 3 && (lower.endsWith(u"ek") || lower.endsWith(u"ec"))
        && !isVowel(lower[n - 3]) && !lower.endsWith(u"ěk"))
        return both(word.chopped(2) + lower.back() + u'a', ForeignRule::Consonant);
    // The Czech mobile e of -ěk: Zdeněk → Zdeňka, Vaněk → Vaňka.
    if (lower.endsWith(u"ěk") && n > 3) {
        QChar before = word[n - 3];
        if (before == u'n')
            before = u'ň';
        else if (before == u'd')
            before = u'ď';
        else if (before == u't')
            before = u'ť';
        return both(word.chopped(3) + before + u"ka"_s, ForeignRule::Consonant);
    }
    if (last.isLetter() && !isVowel(last) && !isPolishConsonant(last))
        return both(word + u'a', ForeignRule::Consonant);
    return std::nullopt;
}

std::optional<ForeignAnswer> ForeignNames::woman(const QString &word, bool givenName,
                                                 bool afterParticle) const
{
    const QString lower = word.toLower();
    const qsizetype n = lower.size();
    if (n < 3 || !word.front().isUpper())
        return std::nullopt;
    // Czech adjectival surnames: Nováková → Novákovej, Novákovą; Novotná →
    // Novotnej; Kopecká → Kopeckiej. Spanish and Catalan surnames end in a
    // stressed á too (Barberá, Alcalá, Escrivá): only -ová and the endings of
    // Czech adjectives that Spanish names lack (-ská, -cká, -ná, -ká, -tá,
    // -chá) are taken, or a word with Czech letters.
    const bool czechAdjective = lower.endsWith(u"ová") || hasCzechLetter(word)
                             || std::any_of(std::begin(czechFeminineEndings),
                                            std::end(czechFeminineEndings),
                                            [&](const char16_t *e) { return lower.endsWith(QStringView(e)); });
    if (!givenName && lower.back() == u'á' && czechAdjective) {
        const QString stem = word.chopped(1);
        const QChar before = lower[n - 2];
        const bool soft = before == u'k' || before == u'g';
        return ForeignAnswer{stem + (soft ? u"iej"_s : u"ej"_s), stem + u'ą',
                             ForeignRule::CzechAdjective};
    }
    if (auto a = nounInA(word, lower, givenName || afterParticle))
        return a;
    // A noun in -nna is no adjective (Sanna → Sanny; the built-in ending
    // "na" would give Sannej).
    if (!givenName && lower.endsWith(u"nna"))
        return ForeignAnswer{word.chopped(1) + u'y', word.chopped(1) + u'ę', ForeignRule::NounInA};
    // A foreign surname in -y is not declined (Kenny; the built-in ending
    // "ny" would make it an adjective, Kennej).
    if (lower.back() == u'y' && spokenY(lower, givenName))
        return both(word, ForeignRule::Undeclined);
    return std::nullopt;
}

namespace {

// A word in capitals is left to the caller, which declines it as written
// in small letters (GEORGE as George).
bool inCapitals(const QString &word)
{
    return word.size() >= 2 && word == word.toUpper() && word != word.toLower();
}

} // namespace

std::optional<ForeignAnswer> ForeignNames::firstName(const QString &word, NameSex sex) const
{
    if (inCapitals(word))
        return std::nullopt;
    return sex == NameSex::Man ? man(word, true, false) : woman(word, true, false);
}

std::optional<ForeignAnswer> ForeignNames::surname(const QString &word, NameSex sex,
                                                   bool afterParticle) const
{
    if (inCapitals(word))
        return std::nullopt;
    return sex == NameSex::Man ? man(word, false, afterParticle)
                               : woman(word, false, afterParticle);
}

} // namespace potomnik
