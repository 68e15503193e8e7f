#include "nameentries.h"
#include "language/declension.h"
#include "language/namephrase.h"
#include "language/namerules.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace potomnik;
using potomnik::test::entry;
using potomnik::test::u8;
using namespace Qt::StringLiterals;

namespace {

// The tables and the second layer over an empty program folder, as the
// program loads them.
struct Layered {
    QTemporaryDir dir;
    NameDictionaries dict{ProgramFolder(dir.path())};
    Layered() { dict.loadAllWithNameRules(); }
};

// One name of one person: its genitive and accusative.
struct NameCase {
    const char *name;
    const char *sex;
    const char *dop;
    const char *bier;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.name << " " << c.sex;
}

class LayeredDictionaries : public testing::Test {
protected:
    static inline Layered *loaded = nullptr;
    static void SetUpTestSuite() { loaded = new Layered; }
    static void TearDownTestSuite()
    {
        delete loaded;
        loaded = nullptr;
    }
    static const NameDictionaries &dict() { return loaded->dict; }
};

// ---------------------------------------------------------------------------
// Surnames

class LayeredSurnames : public LayeredDictionaries, public testing::WithParamInterface<NameCase> {};

TEST_P(LayeredSurnames, GenitiveAndAccusative)
{
    const NameCase &c = GetParam();
    EXPECT_EQ(dict().declineSurname(u8(c.name), u8(c.sex), u"D"_s).Form, u8(c.dop));
    EXPECT_EQ(dict().declineSurname(u8(c.name), u8(c.sex), u"B"_s).Form, u8(c.bier));
    // Any other case code leaves the surname as written.
    EXPECT_EQ(dict().declineSurname(u8(c.name), u8(c.sex), u"M"_s).Form, u8(c.name));
    QString nazwa = u8(c.name);
    EXPECT_EQ(dict().OdmienNazw(nazwa, u8(c.sex), u"D"_s), u8(c.dop));
    EXPECT_EQ(nazwa, u8(c.dop));
}

INSTANTIATE_TEST_SUITE_P(
    MenConsonant, LayeredSurnames,
    testing::Values(
        NameCase{"Mazur", "M", "Mazura", "Mazura"}, NameCase{"Król", "M", "Króla", "Króla"},
        NameCase{"Bąk", "M", "Bąka", "Bąka"}, NameCase{"Wilk", "M", "Wilka", "Wilka"},
        NameCase{"Kołodziej", "M", "Kołodzieja", "Kołodzieja"},
        NameCase{"Szulc", "M", "Szulca", "Szulca"},
        NameCase{"Kowalczuk", "M", "Kowalczuka", "Kowalczuka"},
        NameCase{"Bednarz", "M", "Bednarza", "Bednarza"},
        NameCase{"Solorz", "M", "Solorza", "Solorza"},
        NameCase{"Hajduk", "M", "Hajduka", "Hajduka"}, NameCase{"Zych", "M", "Zycha", "Zycha"},
        // German surnames decline too.
        NameCase{"Schulz", "M", "Schulza", "Schulza"},
        NameCase{"Schmidt", "M", "Schmidta", "Schmidta"}, NameCase{"Böhm", "M", "Böhma", "Böhma"},
        NameCase{"Hoffmann", "M", "Hoffmanna", "Hoffmanna"},
        NameCase{"Krauze", "M", "Krauzego", "Krauzego"},
        // Soft consonants.
        NameCase{"Banaś", "M", "Banasia", "Banasia"}, NameCase{"Kmieć", "M", "Kmiecia", "Kmiecia"},
        NameCase{"Smoleń", "M", "Smolenia", "Smolenia"},
        NameCase{"Śledź", "M", "Śledzia", "Śledzia"}, NameCase{"Max", "M", "Maksa", "Maksa"}));

INSTANTIATE_TEST_SUITE_P(
    MenMobileE, LayeredSurnames,
    testing::Values(
        NameCase{"Dudek", "M", "Dudka", "Dudka"}, NameCase{"Kupiec", "M", "Kupca", "Kupca"},
        NameCase{"Marzec", "M", "Marca", "Marca"}, NameCase{"Malec", "M", "Malca", "Malca"},
        NameCase{"Niemiec", "M", "Niemca", "Niemca"},
        NameCase{"Wawrzyniec", "M", "Wawrzyńca", "Wawrzyńca"},
        NameCase{"Gaweł", "M", "Gawła", "Gawła"},
        NameCase{"Szczygieł", "M", "Szczygła", "Szczygła"}, NameCase{"Orzeł", "M", "Orła", "Orła"},
        NameCase{"Kopeć", "M", "Kopcia", "Kopcia"},
        // One syllable keeps its e.
        NameCase{"Stec", "M", "Steca", "Steca"}, NameCase{"Dec", "M", "Deca", "Deca"},
        // The built-in "ek" gave Bienika, Macika, Siwika, Bka, Ćwika.
        NameCase{"Bieniek", "M", "Bieńka", "Bieńka"}, NameCase{"Maciek", "M", "Maćka", "Maćka"},
        NameCase{"Grzesiek", "M", "Grześka", "Grześka"}, NameCase{"Siwiek", "M", "Siwka", "Siwka"},
        NameCase{"Bek", "M", "Beka", "Beka"}, NameCase{"Ćwiek", "M", "Ćwieka", "Ćwieka"},
        // Exceptions.
        NameCase{"Wróbel", "M", "Wróbla", "Wróbla"}, NameCase{"Kozieł", "M", "Kozła", "Kozła"},
        NameCase{"Mróz", "M", "Mroza", "Mroza"}, NameCase{"Lew", "M", "Lwa", "Lwa"},
        NameCase{"Kwiecień", "M", "Kwietnia", "Kwietnia"},
        NameCase{"Sokół", "M", "Sokoła", "Sokoła"}, NameCase{"Róg", "M", "Roga", "Roga"}));

INSTANTIATE_TEST_SUITE_P(MenVowel, LayeredSurnames,
                         testing::Values(NameCase{"Socha", "M", "Sochy", "Sochę"},
                                         NameCase{"Kania", "M", "Kani", "Kanię"},
                                         NameCase{"Czaja", "M", "Czai", "Czaję"},
                                         NameCase{"Krupa", "M", "Krupy", "Krupę"},
                                         NameCase{"Kałuża", "M", "Kałuży", "Kałużę"},
                                         NameCase{"Fredro", "M", "Fredry", "Fredrę"},
                                         NameCase{"Kościuszko", "M", "Kościuszki", "Kościuszkę"},
                                         NameCase{"Jagiełło", "M", "Jagiełły", "Jagiełłę"},
                                         NameCase{"Biały", "M", "Białego", "Białego"},
                                         NameCase{"Cichy", "M", "Cichego", "Cichego"},
                                         NameCase{"Długi", "M", "Długiego", "Długiego"},
                                         // What the 89 endings gave stays.
                                         NameCase{"Kowalski", "M", "Kowalskiego", "Kowalskiego"},
                                         NameCase{"Nowak", "M", "Nowaka", "Nowaka"},
                                         NameCase{"Wrona", "M", "Wrony", "Wronę"},
                                         NameCase{"Stępień", "M", "Stępnia", "Stępnia"}));

INSTANTIATE_TEST_SUITE_P(
    Women, LayeredSurnames,
    testing::Values(
        // Nouns in -a decline, nouns ending otherwise do not.
        NameCase{"Wrona", "F", "Wrony", "Wronę"}, NameCase{"Malina", "F", "Maliny", "Malinę"},
        NameCase{"Socha", "F", "Sochy", "Sochę"}, NameCase{"Kania", "F", "Kani", "Kanię"},
        NameCase{"Krupa", "F", "Krupy", "Krupę"}, NameCase{"Sarna", "F", "Sarny", "Sarnę"},
        NameCase{"Nowak", "F", "Nowak", "Nowak"}, NameCase{"Mazur", "F", "Mazur", "Mazur"},
        NameCase{"Wróbel", "F", "Wróbel", "Wróbel"}, NameCase{"Woś", "F", "Woś", "Woś"},
        NameCase{"Kozieł", "F", "Kozieł", "Kozieł"},
        // Adjectives.
        NameCase{"Kowalska", "F", "Kowalskiej", "Kowalską"},
        NameCase{"Nowotna", "F", "Nowotnej", "Nowotną"}, NameCase{"Mała", "F", "Małej", "Małą"},
        NameCase{"Długa", "F", "Długiej", "Długą"}, NameCase{"Cicha", "F", "Cichej", "Cichą"},
        NameCase{"Mądra", "F", "Mądrej", "Mądrą"},
        // The wife's and the daughter's forms of old records.
        NameCase{"Nowakowa", "F", "Nowakowej", "Nowakową"},
        NameCase{"Kowalczykówna", "F", "Kowalczykówny", "Kowalczykównę"},
        NameCase{"Sowa", "F", "Sowy", "Sowę"}, NameCase{"Dąbrowa", "F", "Dąbrowy", "Dąbrowę"}));

INSTANTIATE_TEST_SUITE_P(
    DoubleBarrelledAndCapitals, LayeredSurnames,
    testing::Values(NameCase{"Nowak-Kowalski", "M", "Nowaka-Kowalskiego", "Nowaka-Kowalskiego"},
                    NameCase{"Kowalska-Nowak", "F", "Kowalskiej-Nowak", "Kowalską-Nowak"},
                    NameCase{"Wrona-Sikora", "F", "Wrony-Sikory", "Wronę-Sikorę"},
                    NameCase{"Mazur-Wróbel", "M", "Mazura-Wróbla", "Mazura-Wróbla"},
                    NameCase{"KOWALSKI", "M", "KOWALSKIEGO", "KOWALSKIEGO"},
                    NameCase{"KOWALSKA", "F", "KOWALSKIEJ", "KOWALSKĄ"},
                    NameCase{"WRÓBEL", "M", "WRÓBLA", "WRÓBLA"},
                    NameCase{"NOWAK-WILK", "M", "NOWAKA-WILKA", "NOWAKA-WILKA"},
                    NameCase{"XIV", "M", "XIV", "XIV"},
                    // An empty part: the whole is one surname, as the tables see it.
                    NameCase{"Nowak-", "M", "Nowak-", "Nowak-"},
                    NameCase{"-Nowak", "M", "-Nowaka", "-Nowaka"}));

INSTANTIATE_TEST_SUITE_P(Undeclined, LayeredSurnames,
                         testing::Values(
                             // A person of unknown sex: no surname is declined.
                             NameCase{"Mazur", "", "Mazur", "Mazur"},
                             NameCase{"Kowalski", "U", "Kowalski", "Kowalski"},
                             NameCase{"Nowak-Kowalski", "", "Nowak-Kowalski", "Nowak-Kowalski"},
                             // No rule for a man's surname in -u, nor for a word with nothing
                             // before its ending.
                             NameCase{"Nowaczu", "M", "Nowaczu", "Nowaczu"},
                             NameCase{"", "M", "", ""}, NameCase{"a", "F", "a", "a"},
                             NameCase{"K", "M", "K", "K"}));

TEST_F(LayeredDictionaries, UserSurnamesKeepPrecedence)
{
    Layered l;
    l.dict.setUserSurnames({entry("M", "Wróbel", "Wróbela", "Wróbela"),
                            entry("K", "Wrona", "Wronej", "Wroną"), entry("M", "owalski", "X", "Y"),
                            entry("M", "Mazur", "Mazurka", "Mazurka")});
    const struct {
        const char *name, *sex, *dop;
    } cases[] = {
        // The user's entry decides alone, as without the layer: its form, or
        // none for the other sex.
        {"Wróbel", "M", "Wróbela"},
        {"Wróbel", "F", "Wróbel"},
        {"Wrona", "F", "Wronej"},
        {"Wrona", "M", "Wrona"},
        // An entry that ends the whole surname decides for the whole of it.
        {"Nowak-Kowalski", "M", "Nowak-KX"},
        {"Mazur-Wróbel", "M", "Mazur-Wróbela"},
        // Otherwise every part goes through the user's entries first.
        {"Wróbel-Nowak", "M", "Wróbela-Nowaka"},
        {"Mazur-Nowak", "M", "Mazurka-Nowaka"},
        // Capitals: the user's entries, in small letters, before the rules.
        {"MAZUR", "M", "MAZURKA"},
        {"Kozieł", "M", "Kozła"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.sex);
        EXPECT_EQ(l.dict.declineSurname(u8(c.name), u8(c.sex), u"D"_s).Form, u8(c.dop));
    }
}

TEST_F(LayeredDictionaries, SurnameSources)
{
    const auto check = [](const char *name, const char *sex, NameSource source, qsizetype row,
                          const char *ending) {
        SCOPED_TRACE(name);
        const DeclinedName d = dict().declineSurname(u8(name), u8(sex), u"D"_s);
        EXPECT_EQ(d.Source, source);
        EXPECT_EQ(d.Row, row);
        EXPECT_EQ(d.Ending, u8(ending));
        EXPECT_TRUE(d.Parts.empty());
    };
    check("Kowalski", "M", NameSource::BuiltInSurnameRules, 0, "ski");
    check("Nowak", "F", NameSource::BuiltInSurnameRules, 7, "ak");
    check("Wróbel", "M", NameSource::NameException, -1, "");
    check("Bieniek", "F", NameSource::BuiltInSurnameRules, 9, "ek");
    check("Siwiek", "M", NameSource::NameRule, -1, "wiek");
    check("Wrona", "F", NameSource::NameRule, -1, "ona");
    check("Mazur", "M", NameSource::NameRule, -1, "r");
    check("Mazur", "F", NameSource::None, -1, "");
    check("Mazur", "", NameSource::None, -1, "");

    const DeclinedName caps = dict().declineSurname(u"KOWALSKA"_s, u"F"_s, u"B"_s);
    EXPECT_TRUE(caps.Capitals);
    EXPECT_EQ(caps.Source, NameSource::BuiltInSurnameRules);
    EXPECT_EQ(caps.Row, 1);
    EXPECT_FALSE(dict().declineSurname(u"Kowalska"_s, u"F"_s, u"B"_s).Capitals);

    const DeclinedName two = dict().declineSurname(u"Nowak-Wróbel"_s, u"M"_s, u"B"_s);
    EXPECT_EQ(two.Form, u"Nowaka-Wróbla"_s);
    ASSERT_EQ(two.Parts.size(), 2u);
    EXPECT_EQ(two.Parts[0].Form, u"Nowaka"_s);
    EXPECT_EQ(two.Parts[0].Source, NameSource::BuiltInSurnameRules);
    EXPECT_EQ(two.Parts[1].Source, NameSource::NameException);
    EXPECT_EQ(two.Source, NameSource::NameException);
}

// Without InitNameRules the tables answer alone: the layer is a step of its own.
TEST(NameRulesSwitch, LoadAllAloneKeepsTheTables)
{
    QTemporaryDir dir;
    NameDictionaries dict{ProgramFolder(dir.path())};
    dict.loadAll();
    EXPECT_FALSE(dict.hasNameRules());
    EXPECT_EQ(dict.declineSurname(u"Wróbel"_s, u"M"_s, u"D"_s).Form, u"Wróbela"_s);
    EXPECT_EQ(dict.declineSurname(u"Mazur"_s, u"M"_s, u"D"_s).Form, u"Mazur"_s);
    EXPECT_EQ(dict.declineFirstName(u"Augustyn"_s, u"M"_s, u"D"_s).Form, u"Augustyn"_s);
    dict.InitNameRules();
    EXPECT_TRUE(dict.hasNameRules());
    EXPECT_EQ(dict.declineSurname(u"Wróbel"_s, u"M"_s, u"D"_s).Form, u"Wróbla"_s);
    EXPECT_EQ(dict.declineSurname(u"Mazur"_s, u"M"_s, u"D"_s).Form, u"Mazura"_s);
    EXPECT_EQ(dict.declineFirstName(u"Augustyn"_s, u"M"_s, u"D"_s).Form, u"Augustyna"_s);
    // The table lookup of the dictionary editor and the book is unchanged.
    EXPECT_EQ(dict.FindFirstName(u"Augustyn"_s), nullptr);
}

// ---------------------------------------------------------------------------
// Given names

class LayeredFirstNames : public LayeredDictionaries,
                          public testing::WithParamInterface<NameCase> {};

TEST_P(LayeredFirstNames, GenitiveAndAccusative)
{
    const NameCase &c = GetParam();
    EXPECT_EQ(dict().declineFirstName(u8(c.name), u8(c.sex), u"D"_s).Form, u8(c.dop));
    EXPECT_EQ(dict().declineFirstName(u8(c.name), u8(c.sex), u"B"_s).Form, u8(c.bier));
    EXPECT_EQ(dict().declineFirstName(u8(c.name), u8(c.sex), u"M"_s).Form, u8(c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Women, LayeredFirstNames,
    testing::Values(
        NameCase{"Albina", "F", "Albiny", "Albinę"}, NameCase{"Luiza", "F", "Luizy", "Luizę"},
        NameCase{"Leokadia", "F", "Leokadii", "Leokadię"},
        NameCase{"Antonia", "F", "Antonii", "Antonię"}, NameCase{"Zosia", "F", "Zosi", "Zosię"},
        NameCase{"Kasia", "F", "Kasi", "Kasię"}, NameCase{"Maja", "F", "Mai", "Maję"},
        NameCase{"Felicja", "F", "Felicji", "Felicję"}, NameCase{"Bronka", "F", "Bronki", "Bronkę"},
        NameCase{"Olga", "F", "Olgi", "Olgę"}, NameCase{"Aurelia", "F", "Aurelii", "Aurelię"},
        NameCase{"Andrea", "F", "Andrei", "Andreę"},
        NameCase{"Hildegarda", "F", "Hildegardy", "Hildegardę"},
        // Foreign names not ending in -a stay as they are.
        NameCase{"Ingrid", "F", "Ingrid", "Ingrid"}, NameCase{"Doris", "F", "Doris", "Doris"},
        NameCase{"Beatrycze", "F", "Beatrycze", "Beatrycze"},
        NameCase{"Noemi", "F", "Noemi", "Noemi"}));

INSTANTIATE_TEST_SUITE_P(
    Men, LayeredFirstNames,
    testing::Values(
        NameCase{"Augustyn", "M", "Augustyna", "Augustyna"},
        NameCase{"Alfred", "M", "Alfreda", "Alfreda"},
        NameCase{"Wawrzyniec", "M", "Wawrzyńca", "Wawrzyńca"},
        NameCase{"Szczepek", "M", "Szczepka", "Szczepka"},
        NameCase{"Franek", "M", "Franka", "Franka"}, NameCase{"Maciek", "M", "Maćka", "Maćka"},
        NameCase{"Staś", "M", "Stasia", "Stasia"}, NameCase{"Ignacy", "M", "Ignacego", "Ignacego"},
        NameCase{"Jeremi", "M", "Jeremiego", "Jeremiego"},
        NameCase{"Bazyli", "M", "Bazylego", "Bazylego"}, NameCase{"Kuba", "M", "Kuby", "Kubę"},
        NameCase{"Barnaba", "M", "Barnaby", "Barnabę"},
        NameCase{"Leander", "M", "Leandra", "Leandra"}, NameCase{"Kasper", "M", "Kaspra", "Kaspra"},
        NameCase{"Walter", "M", "Waltera", "Waltera"},
        NameCase{"Stanley", "M", "Stanleya", "Stanleya"},
        NameCase{"Mieszko", "M", "Mieszka", "Mieszka"}, NameCase{"Otto", "M", "Ottona", "Ottona"},
        NameCase{"Diego", "M", "Diego", "Diego"}, NameCase{"Jose", "M", "Jose", "Jose"},
        // The tables answer first; of a nominative that stands for both sexes
        // the row of the bearer's (Louis: the man's row), else the row there
        // is, whatever the bearer's sex (Maria as a man's second name).
        NameCase{"Walenty", "M", "Walentego", "Walentego"},
        NameCase{"Louis", "M", "Louisa", "Louisa"}, NameCase{"Louis", "F", "Louisy", "Louisę"},
        NameCase{"Maria", "M", "Marii", "Marię"}));

INSTANTIATE_TEST_SUITE_P(CapitalsAndUnknownSex, LayeredFirstNames,
                         testing::Values(NameCase{"JAN", "M", "JANA", "JANA"},
                                         NameCase{"ALBINA", "F", "ALBINY", "ALBINĘ"},
                                         NameCase{"JÓZEFA", "F", "JÓZEFY", "JÓZEFĘ"},
                    // Roman numerals of rulers are no names.
                    NameCase{"XIV", "M", "XIV", "XIV"}, NameCase{"III", "M", "III", "III"},
                                         // Unknown sex: the tables only.
                                         NameCase{"Jan", "", "Jana", "Jana"},
                                         NameCase{"Augustyn", "", "Augustyn", "Augustyn"},
                                         NameCase{"Albina", "U", "Albina", "Albina"},
                                         NameCase{"", "M", "", ""}, NameCase{"J", "M", "J", "J"}));

TEST_F(LayeredDictionaries, UserFirstNamesKeepPrecedence)
{
    Layered l;
    l.dict.setUserFirstNames({entry("K", "Adam", "Ady", "Adę"), entry("M", "Augustyn", "", ""),
                              entry("M", "Jan", "Janka", "Janka")});
    EXPECT_EQ(l.dict.declineFirstName(u"Adam"_s, u"M"_s, u"D"_s).Form, u"Ady"_s);
    // An empty user form stays empty.
    EXPECT_EQ(l.dict.declineFirstName(u"Augustyn"_s, u"M"_s, u"D"_s).Form, QString());
    // Capitals: the user's list, in small letters, before the rules.
    const DeclinedName jan = l.dict.declineFirstName(u"JAN"_s, u"M"_s, u"B"_s);
    EXPECT_EQ(jan.Form, u"JANKA"_s);
    EXPECT_EQ(jan.Source, NameSource::UserDictionary);
    EXPECT_EQ(jan.Row, 2);
}

TEST_F(LayeredDictionaries, FirstNameSources)
{
    const DeclinedName jan = dict().declineFirstName(u"Jan"_s, u"M"_s, u"D"_s);
    EXPECT_EQ(jan.Source, NameSource::BuiltInFirstNames);
    EXPECT_EQ(jan.Row, 156);
    const DeclinedName otto = dict().declineFirstName(u"Otto"_s, u"M"_s, u"D"_s);
    EXPECT_EQ(otto.Source, NameSource::NameException);
    const DeclinedName albina = dict().declineFirstName(u"Albina"_s, u"F"_s, u"D"_s);
    EXPECT_EQ(albina.Source, NameSource::NameRule);
    EXPECT_EQ(albina.Ending, u"a"_s);
    EXPECT_EQ(dict().declineFirstName(u"Doris"_s, u"F"_s, u"D"_s).Source, NameSource::None);
}

// ---------------------------------------------------------------------------
// Name phrases with the layer

TEST_F(LayeredDictionaries, PhrasesOfABook)
{
    const auto phrase = [](const PersonRecord &p, const QString &przypadek,
                           std::vector<NamePhrasePart> *parts = nullptr) {
        const std::vector<PersonRecord> book{PersonRecord{}, p};
        BookQueueEntry e;
        e.PersonIndex = 1;
        return PersonNamePhrase(e, NameFull, przypadek, false, NamePhraseTables{nullptr, &book},
                                dict(), parts);
    };
    PersonRecord albina;
    albina.FirstName = u"Albina"_s;
    albina.Surname = u"Mazur"_s;
    albina.Sex = u"F"_s;
    PersonRecord walenty;
    walenty.FirstName = u"Walenty"_s;
    walenty.OtherNames = u"Augustyn"_s;
    walenty.Surname = u"Kołodziej"_s;
    walenty.SecondSurname = u"Wróbel"_s;
    walenty.Sex = u"M"_s;
    // "poślubił Albinę Mazur, córkę Walentego Augustyna Kołodzieja"
    EXPECT_EQ(phrase(albina, u"B"_s), u"Albinę Mazur"_s);
    EXPECT_EQ(phrase(walenty, u"D"_s), u"Walentego Augustyna Kołodzieja (Wróbla)"_s);

    std::vector<NamePhrasePart> parts;
    phrase(walenty, u"D"_s, &parts);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].kind, NamePhrasePart::GivenName);
    EXPECT_EQ(parts[0].written, u"Walenty"_s);
    EXPECT_EQ(parts[0].declined.Source, NameSource::BuiltInFirstNames);
    EXPECT_EQ(parts[1].declined.Source, NameSource::NameRule);
    EXPECT_EQ(parts[2].kind, NamePhrasePart::Surname);
    EXPECT_EQ(parts[2].declined.Form, u"Kołodzieja"_s);
    EXPECT_EQ(parts[3].kind, NamePhrasePart::SecondSurname);
    EXPECT_EQ(parts[3].declined.Source, NameSource::NameException);
}

// ---------------------------------------------------------------------------
// The rules themselves

TEST(SyllableCount, GroupsOfVowels)
{
    const std::pair<const char *, int> cases[] = {
        {"Stec", 1},    {"Ćwiek", 1}, {"Kupiec", 2},   {"Bieniek", 2},
        {"Antonia", 3}, {"Zosia", 2}, {"Kowalski", 3}, {"Szczygieł", 2},
        {"Bąk", 1},     {"Józef", 2}, {"", 0},         {"Brrr", 0},
    };
    for (const auto &[word, n] : cases)
        EXPECT_EQ(syllableCount(u8(word)), n) << word;
}

TEST(NameRuleIndex, LongestEndingWhoseSyllablesFit)
{
    static constexpr NameRuleRow group1[] = {
        {u"k", u"ka", u"ka"},
        {u"ek", u"ka", u"ka", 2},
        {u"ek", u"eka", u"eka", 0, 1},
    };
    static constexpr NameRuleRow group2[] = {{u"niek", u"ńka", u"ńka", 2}};
    static constexpr std::span<const NameRuleRow> groups[] = {group1, group2};
    NameRuleIndex index;
    index.rebuild(groups);
    const auto endingOf = [&](const char *word) -> std::string {
        const NameRuleRow *row = index.find(u8(word));
        return row ? QString::fromUtf16(row->Ending).toStdString() + "/"
                         + QString::fromUtf16(row->Dopelniacz).toStdString()
                   : "-";
    };
    EXPECT_EQ(endingOf("Bieniek"), "niek/ńka");
    EXPECT_EQ(endingOf("Dudek"), "ek/ka");
    EXPECT_EQ(endingOf("Bek"), "ek/eka");
    EXPECT_EQ(endingOf("Bąk"), "k/ka");
    // Something of the word stays before the ending.
    EXPECT_EQ(endingOf("k"), "-");
    EXPECT_EQ(endingOf("Nowa"), "-");
}

// The built-in data: every ending in small letters and standing once in a
// table with the same syllable limits; no exception written twice; no form
// empty.
TEST(BuiltInNameRules, DataIsConsistent)
{
    const NameRuleData &data = builtInNameRuleData();
    const auto checkRules
        = [](std::span<const std::span<const NameRuleRow>> groups, const char *what) {
              std::set<std::tuple<QString, int, int>> seen;
              for (std::span<const NameRuleRow> group : groups) {
                  for (const NameRuleRow &r : group) {
                      const QString ending = QString::fromUtf16(r.Ending);
                      SCOPED_TRACE(testing::Message() << what << " " << ending.toStdString());
                      EXPECT_FALSE(ending.isEmpty());
                      EXPECT_EQ(ending, ending.toLower());
                      EXPECT_TRUE(seen.insert({ending, r.MinSyllables, r.MaxSyllables}).second);
                      EXPECT_FALSE(QString::fromUtf16(r.Dopelniacz).isEmpty());
                      EXPECT_FALSE(QString::fromUtf16(r.Biernik).isEmpty());
                  }
              }
          };
    const auto checkExceptions = [](std::span<const NameExceptionRow> rows, const char *what) {
        std::set<QString> seen;
        for (const NameExceptionRow &r : rows) {
            const QString name = QString::fromUtf16(r.Mianownik);
            SCOPED_TRACE(testing::Message() << what << " " << name.toStdString());
            EXPECT_TRUE(seen.insert(name).second);
            EXPECT_TRUE(name.front().isUpper());
            EXPECT_TRUE(QString::fromUtf16(r.Dopelniacz).startsWith(name.front()));
            EXPECT_TRUE(QString::fromUtf16(r.Biernik).startsWith(name.front()));
        }
    };
    for (int sex = 0; sex < 2; ++sex) {
        checkRules(data.surnameCorrections[sex], "surname correction");
        checkRules(data.surnameRules[sex], "surname rule");
        checkRules(data.firstNameRules[sex], "first-name rule");
        checkExceptions(data.surnameExceptions[sex], "surname exception");
        checkExceptions(data.firstNameExceptions[sex], "first-name exception");
    }
}

// The layer answers before the 89 endings only where their form is wrong: for
// the corrections and exceptions listed in namerules_data.cpp and for
// double-barrelled surnames. Everywhere else a surname that a built-in ending
// declines keeps that form.
TEST(BuiltInNameRules, AnswerBeforeTheBuiltInEndingsOnlyWhereTheyAreWrong)
{
    QTemporaryDir dir;
    NameDictionaries tables{ProgramFolder(dir.path())};
    tables.loadAll();
    NameDictionaries layered{ProgramFolder(dir.path())};
    layered.loadAllWithNameRules();
    const struct {
        const char *name, *sex, *tables, *layered;
    } changed[] = {
        {"Bieniek", "M", "Bienika", "Bieńka"},
        {"Maciek", "M", "Macika", "Maćka"},
        {"Siwiek", "M", "Siwika", "Siwka"},
        {"Bek", "M", "Bka", "Beka"},
        {"Wróbel", "M", "Wróbela", "Wróbla"},
        {"Pytel", "M", "Pytela", "Pytla"},
        {"Kwiecień", "M", "Kwiecnia", "Kwietnia"},
        {"Woś", "F", "Wosi", "Woś"},
        {"Wrona", "F", "Wronej", "Wrony"},
        {"Malina", "F", "Malinej", "Maliny"},
        {"Nowakowa", "F", "Nowakowy", "Nowakowej"},
        {"Mała", "F", "Mały", "Małej"},
        {"Długa", "F", "Długi", "Długiej"},
        {"Mądra", "F", "Mądry", "Mądrej"},
        {"Sarna", "F", "Sarnej", "Sarny"},
        {"Nowak-Kowalski", "M", "Nowak-Kowalskiego", "Nowaka-Kowalskiego"},
    };
    for (const auto &c : changed) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tables.declineSurname(u8(c.name), u8(c.sex), u"D"_s).Form, u8(c.tables));
        EXPECT_EQ(layered.declineSurname(u8(c.name), u8(c.sex), u"D"_s).Form, u8(c.layered));
    }
    const struct {
        const char *name, *sex;
    } kept[] = {
        {"Kowalski", "M"}, {"Kowalska", "F"},  {"Nowak", "M"},   {"Nowak", "F"},
        {"Dudek", "M"},    {"Wieczorek", "M"}, {"Kisiel", "M"},  {"Stępień", "M"},
        {"Nowotna", "F"},  {"Czarna", "F"},    {"Sikora", "F"},  {"Sowa", "F"},
        {"Koper", "M"},    {"Kowalska", "M"},  {"Bieniek", "F"},
    };
    for (const auto &c : kept) {
        for (const QString &przypadek : {u"D"_s, u"B"_s}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << " " << c.sex << " " << przypadek.toStdString());
            const DeclinedName before = tables.declineSurname(u8(c.name), u8(c.sex), przypadek);
            ASSERT_EQ(before.Source, NameSource::BuiltInSurnameRules);
            EXPECT_EQ(layered.declineSurname(u8(c.name), u8(c.sex), przypadek).Form, before.Form);
        }
    }
}

} // namespace
