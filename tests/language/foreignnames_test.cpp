// The foreign given names and surnames: a table of cases for each rule, the
// Polish names that the rules leave to the Polish layer, the order of the
// layers, and name phrases with titles and particles.

#include "nameentries.h"
#include "language/declension.h"
#include "language/foreignnames.h"
#include "language/namephrase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace potomnik;
using potomnik::test::entry;
using potomnik::test::u8;
using namespace Qt::StringLiterals;

namespace {

// Owns a temporary folder that serves as the program folder, so the dictionaries start from an
// empty folder on each run. The order of the members matters: `dir` is declared before `dict`, so
// the folder exists before `dict` is built from its path. The constructor loads every dictionary
// together with the name rules, which switches on the foreign layer.
struct Loaded {
    QTemporaryDir dir;
    NameDictionaries dict{ProgramFolder(dir.path())};
    Loaded() { dict.loadAllWithNameRules(); }
};

// Builds one `Loaded` on the first call and hands the same dictionaries to every later test. Tests
// that change dictionaries build their own `Loaded`, so this shared one keeps only the built-in
// layers.
const NameDictionaries &dict()
{
    static Loaded loaded;
    return loaded.dict;
}

// Picks which entry point `declineAs` calls: `declineFirstName` or `declineSurname`.
enum Kind { Given, Surname };

// One table row. `name` is the nominative form and `sex` is the code passed to the decliners ("M"
// or "F" here). `dop` and `bier` are the expected forms for case codes D and B. All strings are
// UTF-8 and are turned into QString by `u8`.
struct ForeignCase {
    const char *name;
    Kind kind;
    const char *sex;
    const char *dop;
    const char *bier;
};

// googletest finds this overload by argument-dependent lookup, because it sits in the same
// namespace as `ForeignCase`. A failing row is then shown as its name and sex rather than as raw
// bytes.
void PrintTo(const ForeignCase &c, std::ostream *os)
{
    *os << c.name << " " << c.sex;
}

// `przypadek` is the case code handed on unchanged. The tests use D with the `dop` column, B with
// the `bier` column, and M with the nominative.
DeclinedName declineAs(const ForeignCase &c, const QString &przypadek)
{
    return c.kind == Given ? dict().declineFirstName(u8(c.name), u8(c.sex), przypadek)
                           : dict().declineSurname(u8(c.name), u8(c.sex), przypadek);
}

class ForeignNameCases : public testing::TestWithParam<ForeignCase> {};

// Each row is checked three ways. For the third, the M code must give back the input unchanged,
// particles and apostrophes included, as in "De Luca" or "d'Artagnan".
TEST_P(ForeignNameCases, GenitiveAndAccusative)
{
    const ForeignCase &c = GetParam();
    EXPECT_EQ(declineAs(c, u"D"_s).Form, u8(c.dop));
    EXPECT_EQ(declineAs(c, u"B"_s).Form, u8(c.bier));
    EXPECT_EQ(declineAs(c, u"M"_s).Form, u8(c.name));
}

// A final e that is not spoken keeps the whole written word and takes the ending after an
// apostrophe, as in George to George'a. Accented stems such as Grégoire follow the same rule.
INSTANTIATE_TEST_SUITE_P(
    SilentE, ForeignNameCases,
    testing::Values(ForeignCase{"George", Given, "M", "George'a", "George'a"},
                    ForeignCase{"Bruce", Given, "M", "Bruce'a", "Bruce'a"},
                    ForeignCase{"Wayne", Given, "M", "Wayne'a", "Wayne'a"},
                    ForeignCase{"Pierre", Given, "M", "Pierre'a", "Pierre'a"},
                    ForeignCase{"Page", Surname, "M", "Page'a", "Page'a"},
                    ForeignCase{"Moore", Surname, "M", "Moore'a", "Moore'a"},
                    ForeignCase{"Poole", Surname, "M", "Poole'a", "Poole'a"},
                    ForeignCase{"Clarke", Surname, "M", "Clarke'a", "Clarke'a"},
                    ForeignCase{"Blake", Surname, "M", "Blake'a", "Blake'a"},
                    ForeignCase{"Shakespeare", Surname, "M", "Shakespeare'a", "Shakespeare'a"},
                    ForeignCase{"Grégoire", Given, "M", "Grégoire'a", "Grégoire'a"}));

// A spoken final e takes the adjectival -ego straight on, with no apostrophe: Goethe gives
// Goethego and Poe gives Poego. Set these beside the silent-e rows (Page, Moore) to see that only
// the reading of the e tells the two apart.
INSTANTIATE_TEST_SUITE_P(
    PronouncedE, ForeignNameCases,
    testing::Values(ForeignCase{"Goethe", Surname, "M", "Goethego", "Goethego"},
                    ForeignCase{"Lange", Surname, "M", "Langego", "Langego"},
                    ForeignCase{"Krauze", Surname, "M", "Krauzego", "Krauzego"},
                    ForeignCase{"Linde", Surname, "M", "Lindego", "Lindego"},
                    ForeignCase{"Rilke", Surname, "M", "Rilkego", "Rilkego"},
                    ForeignCase{"Leone", Surname, "M", "Leonego", "Leonego"},
                    ForeignCase{"Arne", Given, "M", "Arnego", "Arnego"},
                    ForeignCase{"Dante", Given, "M", "Dantego", "Dantego"},
                    ForeignCase{"Pasquale", Given, "M", "Pasqualego", "Pasqualego"},
                    ForeignCase{"Poe", Surname, "M", "Poego", "Poego"},
                    ForeignCase{"Børge", Given, "M", "Børgego", "Børgego"}));

// A final y takes 'ego (Harry'ego), while -ie takes a bare -go (Charliego). Stanley takes -a,
// Nikolai takes -a after the i, and Willi takes -ego with no apostrophe. Rows with sex F come back
// unchanged in both cases.
INSTANTIATE_TEST_SUITE_P(
    SpokenYAndIe, ForeignNameCases,
    testing::Values(ForeignCase{"Harry", Given, "M", "Harry'ego", "Harry'ego"},
                    ForeignCase{"Kelly", Surname, "M", "Kelly'ego", "Kelly'ego"},
                    ForeignCase{"Jimmy", Given, "M", "Jimmy'ego", "Jimmy'ego"},
                    ForeignCase{"Kennedy", Surname, "M", "Kennedy'ego", "Kennedy'ego"},
                    ForeignCase{"Murphy", Surname, "M", "Murphy'ego", "Murphy'ego"},
                    ForeignCase{"Henry", Given, "M", "Henry'ego", "Henry'ego"},
                    ForeignCase{"Tony", Given, "M", "Tony'ego", "Tony'ego"},
                    ForeignCase{"Percy", Given, "M", "Percy'ego", "Percy'ego"},
                    ForeignCase{"Charlie", Given, "M", "Charliego", "Charliego"},
                    ForeignCase{"Stanley", Given, "M", "Stanleya", "Stanleya"},
                    ForeignCase{"Nikolai", Given, "M", "Nikolaia", "Nikolaia"},
                    ForeignCase{"Willi", Given, "M", "Williego", "Williego"},
                    // Women's names not in -a stay.
                    ForeignCase{"Kenny", Surname, "F", "Kenny", "Kenny"},
                    ForeignCase{"Mary", Given, "F", "Mary", "Mary"}));

// Men's names in -o mostly swap the o for -a (Romero to Romera, Mario to Maria). Hugo, Otto and
// Tycho insert an n (Hugona). The Polish and Ukrainian rows instead decline as feminine nouns, so
// the genitive and accusative differ: Fredry against Fredrę. The same Romero with sex F stays as
// it is.
INSTANTIATE_TEST_SUITE_P(
    EndingO, ForeignNameCases,
    testing::Values(ForeignCase{"Romero", Surname, "M", "Romera", "Romera"},
                    ForeignCase{"Alvarado", Surname, "M", "Alvarada", "Alvarada"},
                    ForeignCase{"Esposito", Surname, "M", "Esposita", "Esposita"},
                    ForeignCase{"Hugo", Given, "M", "Hugona", "Hugona"},
                    ForeignCase{"Otto", Given, "M", "Ottona", "Ottona"},
                    ForeignCase{"Tycho", Given, "M", "Tychona", "Tychona"},
                    ForeignCase{"Mario", Given, "M", "Maria", "Maria"},
                    ForeignCase{"Roberto", Given, "M", "Roberta", "Roberta"},
                    // Polish and Ukrainian surnames in -o are nouns in -a.
                    ForeignCase{"Fredro", Surname, "M", "Fredry", "Fredrę"},
                    ForeignCase{"Kościuszko", Surname, "M", "Kościuszki", "Kościuszkę"},
                    ForeignCase{"Szewczenko", Surname, "M", "Szewczenki", "Szewczenkę"},
                    ForeignCase{"Romero", Surname, "F", "Romero", "Romero"}));

// A final consonant takes -a. A Czech or Slavic mobile e drops out of the stem, as in Vlček to
// Vlčka, Němec to Němca, Pavel to Pavla, and Zdeněk to Zdeňka, where ně becomes ň. Silent endings
// take an apostrophe (Jacques'a, Hugh'a), yet Louis takes a plain -a.
INSTANTIATE_TEST_SUITE_P(
    Consonants, ForeignNameCases,
    testing::Values(ForeignCase{"Müller", Surname, "M", "Müllera", "Müllera"},
                    ForeignCase{"Smith", Surname, "M", "Smitha", "Smitha"},
                    ForeignCase{"Johnson", Surname, "M", "Johnsona", "Johnsona"},
                    ForeignCase{"Louis", Given, "M", "Louisa", "Louisa"},
                    ForeignCase{"Bartoš", Surname, "M", "Bartoša", "Bartoša"},
                    ForeignCase{"Zdeněk", Given, "M", "Zdeňka", "Zdeňka"},
                    ForeignCase{"Vlček", Surname, "M", "Vlčka", "Vlčka"},
                    ForeignCase{"Němec", Surname, "M", "Němca", "Němca"},
                    ForeignCase{"Steenbeek", Surname, "M", "Steenbeeka", "Steenbeeka"},
                    ForeignCase{"Sander", Given, "M", "Sandera", "Sandera"},
                    ForeignCase{"Jasper", Given, "M", "Jaspera", "Jaspera"},
                    ForeignCase{"Kazlauskas", Surname, "M", "Kazlauskasa", "Kazlauskasa"},
                    ForeignCase{"Jacques", Given, "M", "Jacques'a", "Jacques'a"},
                    ForeignCase{"Hugh", Given, "M", "Hugh'a", "Hugh'a"},
                    ForeignCase{"Pavel", Given, "M", "Pavla", "Pavla"},
                    // Women's foreign names not in -a stay.
                    ForeignCase{"Helen", Given, "F", "Helen", "Helen"},
                    ForeignCase{"Margaret", Given, "F", "Margaret", "Margaret"},
                    ForeignCase{"Smith", Surname, "F", "Smith", "Smith"},
                    ForeignCase{"Kazlauskienė", Surname, "F", "Kazlauskienė", "Kazlauskienė"}));

// Names ending in a vowel sound stay undeclined in both cases: Rousseau, Dubois, Mathieu, Miró, Li
// and Joe. André is the exception here and takes -go after the é.
INSTANTIATE_TEST_SUITE_P(
    VowelSounds, ForeignNameCases,
    testing::Values(ForeignCase{"Rousseau", Surname, "M", "Rousseau", "Rousseau"},
                    ForeignCase{"Dubois", Surname, "M", "Dubois", "Dubois"},
                    ForeignCase{"Mathieu", Given, "M", "Mathieu", "Mathieu"},
                    ForeignCase{"Miró", Surname, "M", "Miró", "Miró"},
                    ForeignCase{"Li", Surname, "M", "Li", "Li"},
                    ForeignCase{"André", Given, "M", "Andrégo", "Andrégo"},
                    ForeignCase{"Joe", Given, "M", "Joe", "Joe"}));

// Czech adjectival surnames take Polish adjective endings with the stem adjusted: ý gives -ego,
// and -ký gives -kiego. The feminine -á gives -ej in the genitive and -ą in the accusative, yet
// Barberá stays. In nouns in -ca, the genitive spells the c as k (Luki) while the accusative keeps
// it (Lucę). The Polish -ica, -yca and -uca rows take -cy instead.
INSTANTIATE_TEST_SUITE_P(
    CzechAndNounsInA, ForeignNameCases,
    testing::Values(ForeignCase{"Novotný", Surname, "M", "Novotnego", "Novotnego"},
                    ForeignCase{"Kopecký", Surname, "M", "Kopeckiego", "Kopeckiego"},
                    ForeignCase{"Krejčí", Surname, "M", "Krejčíego", "Krejčíego"},
                    ForeignCase{"Nováková", Surname, "F", "Novákovej", "Novákovą"},
                    ForeignCase{"Novotná", Surname, "F", "Novotnej", "Novotną"},
                    ForeignCase{"Kopecká", Surname, "F", "Kopeckiej", "Kopecką"},
                    ForeignCase{"Barberá", Surname, "F", "Barberá", "Barberá"},
                    ForeignCase{"Luca", Given, "M", "Luki", "Lucę"},
                    ForeignCase{"Monica", Given, "F", "Moniki", "Monicę"},
                    ForeignCase{"Bianca", Given, "F", "Bianki", "Biancę"},
                    ForeignCase{"De Luca", Surname, "M", "De Luki", "De Lucę"},
                    ForeignCase{"Nadija", Given, "F", "Nadii", "Nadiję"},
                    ForeignCase{"Joshua", Given, "M", "Joshui", "Joshuę"},
                    ForeignCase{"Ochoa", Surname, "M", "Ochoi", "Ochoę"},
                    ForeignCase{"Tanya", Given, "F", "Tanyi", "Tanyę"},
                    // Polish nouns in -ica, -yca, -uca and Slavic given names.
                    ForeignCase{"Kubica", Surname, "M", "Kubicy", "Kubicę"},
                    ForeignCase{"Gruca", Surname, "F", "Grucy", "Grucę"},
                    ForeignCase{"Milica", Given, "F", "Milicy", "Milicę"}));

// Lower-case and capitalised particles are kept as they are, and only the last word is declined.
// Names joined by d', O' or Mac decline as one word. Each half of a hyphenated name is declined on
// its own (Moore'a-Page'a). A name written in capitals keeps the added ending in capitals too
// (GEORGE'A).
INSTANTIATE_TEST_SUITE_P(
    ParticlesDoubleNamesAndCapitals, ForeignNameCases,
    testing::Values(ForeignCase{"van Beethoven", Surname, "M", "van Beethovena", "van Beethovena"},
                    ForeignCase{"de Allen", Surname, "M", "de Allena", "de Allena"},
                    ForeignCase{"van Beek", Surname, "M", "van Beeka", "van Beeka"},
                    ForeignCase{"Le Marec", Surname, "M", "Le Mareca", "Le Mareca"},
                    ForeignCase{"d'Artagnan", Surname, "M", "d'Artagnana", "d'Artagnana"},
                    ForeignCase{"O'Brien", Surname, "M", "O'Briena", "O'Briena"},
                    ForeignCase{"MacDonald", Surname, "M", "MacDonalda", "MacDonalda"},
                    ForeignCase{"Jean-Paul", Given, "M", "Jeana-Paula", "Jeana-Paula"},
                    ForeignCase{"Anna-Maria", Given, "F", "Anny-Marii", "Annę-Marię"},
                    ForeignCase{"Moore-Page", Surname, "M", "Moore'a-Page'a", "Moore'a-Page'a"},
                    ForeignCase{"GEORGE", Given, "M", "GEORGE'A", "GEORGE'A"},
                    ForeignCase{"MOORE", Surname, "M", "MOORE'A", "MOORE'A"}));

// Built-in rows that leave a man's name undeclined give way to a rule that
// declines it; the other rows stand, and the user's rows always do.
INSTANTIATE_TEST_SUITE_P(
    TableRows, ForeignNameCases,
    testing::Values(ForeignCase{"Luke", Given, "M", "Luke'a", "Luke'a"},
                    ForeignCase{"Clarence", Given, "M", "Clarence'a", "Clarence'a"},
                    ForeignCase{"Rodolphe", Given, "M", "Rodolphe'a", "Rodolphe'a"},
                    ForeignCase{"Carol", Given, "M", "Carola", "Carola"},
                    ForeignCase{"Carol", Given, "F", "Carol", "Carol"},
                    ForeignCase{"Bruno", Given, "M", "Bruna", "Bruna"},
                    ForeignCase{"Danny", Given, "M", "Danny'ego", "Danny'ego"},
                    ForeignCase{"Louis", Given, "F", "Louisy", "Louisę"}));

// `DeclinedName` reports which layer answered (`Source`) and which foreign rule applied
// (`Foreign`). Luke comes from the foreign layer even though a built-in row exists, because that
// built-in row gives way. Bruno and the man's Louis are answered by the built-in first-name table.
TEST(ForeignNames, SourceAndRuleOfTheForm)
{
    const DeclinedName george = dict().declineFirstName(u"George"_s, u"M"_s, u"D"_s);
    EXPECT_EQ(george.Source, NameSource::ForeignName);
    EXPECT_EQ(george.Foreign, ForeignRule::SilentE);
    const DeclinedName luke = dict().declineFirstName(u"Luke"_s, u"M"_s, u"D"_s);
    EXPECT_EQ(luke.Source, NameSource::ForeignName);
    const DeclinedName bruno = dict().declineFirstName(u"Bruno"_s, u"M"_s, u"D"_s);
    EXPECT_EQ(bruno.Source, NameSource::BuiltInFirstNames);
    const DeclinedName louis = dict().declineFirstName(u"Louis"_s, u"M"_s, u"D"_s);
    EXPECT_EQ(louis.Source, NameSource::BuiltInFirstNames);
    // `Row` pins the exact built-in row that answered, so this value must follow any change to the
    // order of that table.
    EXPECT_EQ(louis.Row, 227);
    // The particle "van" is kept, and the rule reported is the one for the declined word, Page.
    const DeclinedName page = dict().declineSurname(u"van Page"_s, u"M"_s, u"B"_s);
    EXPECT_EQ(page.Form, u"van Page'a"_s);
    EXPECT_EQ(page.Foreign, ForeignRule::SilentE);
    EXPECT_FALSE(foreignRuleText(ForeignRule::SpokenY).isEmpty());
}

// Works on its own `Loaded`, so the user rows set here never reach the shared dictionaries used by
// the other tests.
TEST(ForeignNames, UserDictionariesComeFirst)
{
    Loaded l;
    // The user's George row replaces the SilentE result George'a, and the user's Moore row
    // likewise replaces Moore'a.
    l.dict.setUserFirstNames({entry("M", "George", "Jerzego", "Jerzego"),
                              entry("K", "Luke", "Luke", "Luke")});
    l.dict.setUserSurnames({entry("M", "Moore", "Moorego", "Moorego")});
    EXPECT_EQ(l.dict.declineFirstName(u"George"_s, u"M"_s, u"D"_s).Form, u"Jerzego"_s);
    // The user's row of the other sex is the only one the user's list has:
    // it stands.
    EXPECT_EQ(l.dict.declineFirstName(u"Luke"_s, u"M"_s, u"D"_s).Form, u"Luke"_s);
    EXPECT_EQ(l.dict.declineSurname(u"Moore"_s, u"M"_s, u"D"_s).Form, u"Moorego"_s);
}

// Without the third layer the Polish rules answer as before.
TEST(ForeignNames, SwitchedOnWithTheLayers)
{
    // Builds the dictionaries the other way, with `loadAll` followed by `InitNameRules` rather
    // than `loadAllWithNameRules`. This leaves the foreign layer off, so Moore falls to the Polish
    // rules and gives Moorego, where the shared dictionaries give Moore'a.
    QTemporaryDir dir;
    NameDictionaries polish{ProgramFolder(dir.path())};
    polish.loadAll();
    polish.InitNameRules();
    EXPECT_FALSE(polish.hasForeignNames());
    EXPECT_EQ(polish.declineSurname(u"Moore"_s, u"M"_s, u"D"_s).Form, u"Moorego"_s);
    EXPECT_TRUE(dict().hasForeignNames());
    EXPECT_EQ(dict().declineSurname(u"Moore"_s, u"M"_s, u"D"_s).Form, u"Moore'a"_s);
}

// Asks the foreign layer alone, loaded without any dictionaries, how a final e is read. The answer
// depends on the ending and on whether the word is a given name. The pairs sit side by side to
// show near endings that read differently, such as Blake, which is silent, against Lemke, which is
// pronounced.
TEST(ForeignNames, FinalEReadingByEnding)
{
    ForeignNames names;
    names.load();
    const struct {
        const char *word;
        bool given;
        FinalE reading;
    } cases[] = {
        {"Page", false, FinalE::Silent},     {"Lange", false, FinalE::Pronounced},
        {"Blake", false, FinalE::Silent},    {"Lemke", false, FinalE::Pronounced},
        {"Moore", false, FinalE::Silent},    {"Aguirre", false, FinalE::Pronounced},
        {"Doyle", false, FinalE::Silent},    {"Gentile", false, FinalE::Pronounced},
        {"Wayne", false, FinalE::Silent},    {"Heine", false, FinalE::Pronounced},
        {"Émile", true, FinalE::Silent},     {"Börje", true, FinalE::Pronounced},
        {"Cesare", true, FinalE::Pronounced}, {"Jude", true, FinalE::Silent},
    };
    // Streaming the word into the assertion names the failing row.
    for (const auto &c : cases)
        EXPECT_EQ(names.finalE(u8(c.word), c.given), c.reading) << c.word;
}

// ---------------------------------------------------------------------------
// Name phrases

QString phrase(const PersonRecord &p, qint16 mode, const QString &przypadek)
{
    // Slot 0 is an empty record, and the person sits in slot 1 to match `PersonIndex`. The phrase
    // is built through the shared dictionaries, so the foreign layer is on.
    const std::vector<PersonRecord> book{PersonRecord{}, p};
    BookQueueEntry e;
    e.PersonIndex = 1;
    return PersonNamePhrase(e, mode, przypadek, false, NamePhraseTables{nullptr, &book}, dict());
}

// Titles such as "Dr." are passed in the given-name field, as they appear in the records. The
// prefix defaults to empty, so only the rows that name an NPFX fill it.
PersonRecord person(const char *first, const char *other, const char *surname, const char *sex,
                    const char *prefix = "")
{
    PersonRecord p;
    p.FirstName = u8(first);
    p.OtherNames = u8(other);
    p.Surname = u8(surname);
    p.Sex = u8(sex);
    p.NamePrefix = u8(prefix);
    return p;
}

// Each row pairs a record with a mode, a case code and the expected phrase. `NameFull` gives the
// whole phrase, while `NameGivenOnly` keeps only the declined given names. Titles, particles and
// initials pass through undeclined. When nothing but a title fills the given names, the declined
// surname takes their place.
TEST(ForeignNamePhrases, TitlesAndParticlesAreNotDeclined)
{
    const struct {
        PersonRecord p;
        qint16 mode;
        const char *przypadek;
        const char *expected;
    } cases[] = {
        // "poślubiła Dr. Johna Poole'a", the given names alone "Johna".
        {person("Dr.", "John", "Poole", "M"), NameFull, "B", "Dr. Johna Poole'a"},
        {person("Dr.", "John", "Poole", "M"), NameGivenOnly, "D", "Johna"},
        {person("Dr", "John", "Poole", "M"), NameFull, "D", "Dr Johna Poole'a"},
        // The words of the name prefix (NPFX) are titles too.
        {person("Hauptmann", "Karl", "Müller", "M", "Hauptmann"), NameFull, "D",
         "Hauptmann Karla Müllera"},
        {person("Lt.", "Col. George", "Blake", "M"), NameFull, "D", "Lt. Col. George'a Blake'a"},
        {person("ks.", "Jan", "Kowalski", "M"), NameFull, "D", "ks. Jana Kowalskiego"},
        {person("hr.", "Adam", "Potocki", "M"), NameGivenOnly, "D", "Adama"},
        // Particles among the given names stay, and mode 2 leaves them out.
        {person("Ludwig", "van", "Beethoven", "M"), NameFull, "D", "Ludwiga van Beethovena"},
        {person("Ludwig", "van", "Beethoven", "M"), NameGivenOnly, "D", "Ludwiga"},
        {person("John", "", "de Allen", "M"), NameFull, "D", "Johna de Allena"},
        {person("Maria", "De", "Souza", "F"), NameFull, "D", "Marii De Souzy"},
        // An initial is a given name, not a title.
        {person("J.", "", "Smith", "M"), NameGivenOnly, "D", "J."},
        // A title alone: the surname stands for the given names.
        {person("Dr.", "", "Poole", "M"), NameGivenOnly, "D", "Poole'a"},
        // "Dzieci z małżeństwa George'a i Margaret", "poślubiła Louisa".
        {person("George", "", "Jankowski", "M"), NameGivenOnly, "D", "George'a"},
        {person("Margaret", "", "Smith", "F"), NameGivenOnly, "D", "Margaret"},
        {person("Louis", "", "Martin", "M"), NameFull, "B", "Louisa Martina"},
        {person("Charles", "", "Darwin", "M"), NameFull, "D", "Charlesa Darwina"},
    };
    for (const auto &c : cases) {
        // The expected phrase labels any failure, since the rows have no index of their own.
        SCOPED_TRACE(testing::Message() << c.expected);
        EXPECT_EQ(phrase(c.p, c.mode, u8(c.przypadek)), u8(c.expected));
    }
}

// The optional last argument collects one part per word of the phrase, so the title, the given
// name and the surname can be checked apart.
TEST(ForeignNamePhrases, PartsTellTitlesAndForeignRules)
{
    const std::vector<PersonRecord> book{PersonRecord{}, person("Dr.", "George", "Moore", "M")};
    BookQueueEntry e;
    e.PersonIndex = 1;
    std::vector<NamePhrasePart> parts;
    PersonNamePhrase(e, NameFull, u"D"_s, false, NamePhraseTables{nullptr, &book}, dict(), &parts);
    // Stops the test before the indexing below can read past the end of `parts`.
    ASSERT_EQ(parts.size(), 3u);
    // "Dr." is marked as a title, "George" comes from the foreign layer, and "Moore" carries the
    // silent-e rule.
    EXPECT_EQ(parts[0].declined.Source, NameSource::TitleOrParticle);
    EXPECT_EQ(parts[1].declined.Source, NameSource::ForeignName);
    EXPECT_EQ(parts[2].declined.Foreign, ForeignRule::SilentE);
}

} // namespace
