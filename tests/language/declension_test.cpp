#include "nameentries.h"
#include "app/codepage.h"
#include "language/declension.h"

#include "support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace potomnik;
using potomnik::test::entry;
using potomnik::test::u8;
using namespace Qt::StringLiterals;

namespace {

// Dictionaries over an empty temporary program folder, loaded as at start-up.
struct Loaded {
    QTemporaryDir dir;
    NameDictionaries dict{ProgramFolder(dir.path())};
    Loaded() { dict.loadAll(); }
};

// ---------------------------------------------------------------------------
// Built-in first names

// The forms that the rules of the table give from the sex and the nominative.
std::pair<QString, QString> ruleForms(const QString &plec, const QString &n)
{
    if (plec == u"K"_s) {
        if (!n.endsWith(u'a'))
            return {n, n};
        const QString stem = n.chopped(1);
        const bool soft = QStringView(u"kglji").contains(stem.back());
        return {stem + (soft ? u'i' : u'y'), stem + u'ę'};
    }
    QString f;
    if (n.endsWith(u"ek"_s))
        f = n.chopped(2) + u"ka"_s;
    else if (n.endsWith(u'y'))
        f = n.chopped(1) + u"ego"_s;
    else if (n.endsWith(u'i'))
        f = n + u"ego"_s;
    else
        f = n + u'a';
    return {f, f};
}

// Rows whose forms are not the rules' forms, with their forms.
struct ListedRow {
    int number;
    const char *plec, *mian, *dop, *bier;
};
const ListedRow listedRows[] = {
    {8, "M", "Aleksander", "Aleksandra", "Aleksandra"},
    {12, "M", "Alexander", "Alexandra", "Alexandra"},
    {13, "M", "Alexandre", "Alexandre", "Alexandre"},
    {25, "K", "Ania", "Ani", "Anię"},
    {62, "K", "Bronisława", "Bronisławy", "Bronisławę"},
    {63, "M", "Bruno", "Bruna", "Bruna"},
    {66, "M", "Carol", "Carol", "Carol"},
    {71, "M", "Christiane", "Christiane", "Christiane"},
    {73, "M", "Clarence", "Clarence", "Clarence"},
    {80, "M", "Danny", "Danny'ego", "Danny'ego"},
    {122, "K", "Gerda", "Gerdy", "Gerdę"},
    {123, "K", "Gertrud", "Gertrud", "Gertrud"},
    {132, "M", "Hedwig", "Hedwig", "Hedwig"},
    {136, "M", "Hennes", "Hennesa", "Hennesa"},
    {160, "K", "Jennifer", "Jennifer", "Jennifer"},
    {161, "M", "Jens", "Jensa", "Jensa"},
    {166, "M", "Joe", "Joe", "Joe"},
    {183, "M", "Jushua", "Jushua", "Jushua"},
    {185, "M", "Kacper", "Kacpra", "Kacpra"},
    {212, "K", "Léa", "Léi", "Léę"},
    {217, "K", "Leopolda", "Leopoldy", "Leopoldę"},
    {222, "M", "Lison", "Lison", "Lison"},
    {223, "M", "Longin", "Longina", "Longina"},
    {225, "K", "Losia", "Losi", "Losię"},
    {226, "K", "Louis", "Louisy", "Louisę"},
    {233, "M", "Luke", "Luke", "Luke"},
    {241, "M", "Majcher", "Majchra", "Majchra"},
    {246, "M", "Marceli", "Marcelego", "Marcelego"},
    {252, "M", "Mario", "Mario", "Mario"},
    {259, "K", "Martha", "Martha", "Martha"},
    {276, "K", "Milena", "Mileny", "Milenę"},
    {291, "K", "Partycja", "Patrycji", "Patrycję"},
    {299, "M", "Paweł", "Pawła", "Pawła"},
    {314, "M", "Roberto", "Roberto", "Roberto"},
    {315, "M", "Rodolphe", "Rodolphe", "Rodolphe"},
    {331, "K", "Sonia", "Soni", "Sonię"},
    {333, "K", "Stacia", "Staci", "Stację"},
    {339, "M", "Sylwester", "Sylwestra", "Sylwestra"},
    {341, "K", "Szanatal", "Szantal", "Szantal"},
    {349, "M", "Teofil", "Teofila", "Teofila"},
    {358, "M", "Valentin", "Valentina", "Valentina"},
    {377, "M", "Włodzimierz", "Włodzimierza", "Włodzimierza"},
    {391, "K", "Wisława", "Wisławy", "Wisławę"},
    {395, "K", "Violeta", "Violety", "Violetę"},
};

TEST(BuiltInFirstNames, EveryRowFollowsTheRulesOrIsAListedRow)
{
    Loaded l;
    const auto &rows = l.dict.BuiltInFirstNames();
    ASSERT_EQ(rows.size(), 400u);
    std::map<int, const ListedRow *> listed;
    for (const ListedRow &r : listedRows)
        listed[r.number] = &r;

    int men = 0;
    for (int n = 1; n <= 400; ++n) {
        const DeclensionEntry &e = rows[size_t(n - 1)];
        SCOPED_TRACE(testing::Message() << "row " << n << " " << e.Mianownik.toStdString());
        men += e.Plec == u"M"_s;
        EXPECT_TRUE(e.Plec == u"M"_s || e.Plec == u"K"_s);
        EXPECT_TRUE(e.Celownik.isEmpty() && e.Narzednik.isEmpty() && e.Miejscownik.isEmpty()
                    && e.Wolacz.isEmpty());
        if (const auto it = listed.find(n); it != listed.end()) {
            EXPECT_EQ(e, entry(it->second->plec, it->second->mian, it->second->dop,
                               it->second->bier));
        } else {
            const auto [dop, bier] = ruleForms(e.Plec, e.Mianownik);
            EXPECT_EQ(e.Dopelniacz, dop);
            EXPECT_EQ(e.Biernik, bier);
        }
    }
    // Wisława (391) and Gertrud (123) are women's names, Jens (161) and
    // Hennes (136) men's.
    EXPECT_EQ(men, 187);
    // Spot checks of the order of the table.
    EXPECT_EQ(rows[0].Mianownik, u"Adam"_s);
    EXPECT_EQ(rows[155].Mianownik, u"Jan"_s);
    EXPECT_EQ(rows[399].Mianownik, u"Seweryna"_s);
}

struct FirstNameCase {
    const char *token;
    const char *dop; // nullptr: not found
    const char *bier;
};

TEST(FindFirstName, BuiltInRowsByWrittenForm)
{
    Loaded l;
    const FirstNameCase cases[] = {
        {"Agata", "Agaty", "Agatę"},         {"Agnieszka", "Agnieszki", "Agnieszkę"},
        {"Alicja", "Alicji", "Alicję"},      {"Maria", "Marii", "Marię"},
        {"Ingrid", "Ingrid", "Ingrid"},      {"Marek", "Marka", "Marka"},
        {"Jerzy", "Jerzego", "Jerzego"},     {"Antoni", "Antoniego", "Antoniego"},
        {"Adam", "Adama", "Adama"},          {"Jan", "Jana", "Jana"},
        // The first of a doubled nominative wins, whatever the bearer's sex.
        {"Louis", "Louisy", "Louisę"},       {"Carol", "Carol", "Carol"},
        {"Partycja", "Patrycji", "Patrycję"}, {"Patrycja", "Patrycji", "Patrycję"},
        // Exact, case-sensitive, untrimmed.
        {"JAN", nullptr, nullptr},           {"jan", nullptr, nullptr},
        {"Jan ", nullptr, nullptr},          {"Bożydar", nullptr, nullptr},
        // The empty entry of an absent user file matches the empty token only.
        {"", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.token);
        const DeclensionEntry *e = l.dict.FindFirstName(u8(c.token));
        if (!c.dop) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Dopelniacz, u8(c.dop));
        EXPECT_EQ(e->Biernik, u8(c.bier));
    }
}

TEST(FindFirstName, UserListFirstThenBuiltInAndFirstMatchWins)
{
    Loaded l;
    l.dict.setUserFirstNames({entry("K", "Adam", "Ady", "Adę"), entry("M", "Jan", "Janka", "Janka"),
                              entry("M", "Adam", "Adamka", "Adamka"),
                              entry("K", "Zofia", "", "")});
    const DeclensionEntry *adam = l.dict.FindFirstName(u"Adam"_s);
    ASSERT_NE(adam, nullptr);
    EXPECT_EQ(adam->Dopelniacz, u"Ady"_s);
    EXPECT_EQ(adam->Biernik, u"Adę"_s);
    EXPECT_EQ(l.dict.FindFirstName(u"Jan"_s)->Dopelniacz, u"Janka"_s);
    // An empty user form is taken as it stands.
    EXPECT_EQ(l.dict.FindFirstName(u"Zofia"_s)->Dopelniacz, QString());
    EXPECT_EQ(l.dict.FindFirstName(u"Ewa"_s)->Dopelniacz, u"Ewy"_s);

    // The indexed lookup answers exactly what a scan of both lists would.
    const auto scan = [&](const QString &token) -> const DeclensionEntry * {
        for (const auto &e : l.dict.UserFirstNames())
            if (e.Mianownik == token)
                return &e;
        for (const auto &e : l.dict.BuiltInFirstNames())
            if (e.Mianownik == token)
                return &e;
        return nullptr;
    };
    for (const auto &e : l.dict.BuiltInFirstNames())
        EXPECT_EQ(l.dict.FindFirstName(e.Mianownik), scan(e.Mianownik)) << e.Mianownik.toStdString();
    for (const auto &e : l.dict.UserFirstNames())
        EXPECT_EQ(l.dict.FindFirstName(e.Mianownik), scan(e.Mianownik)) << e.Mianownik.toStdString();
}

// ---------------------------------------------------------------------------
// Surnames

struct SurnameCase {
    const char *nazwa;
    const char *sex;
    const char *przypadek;
    const char *expected;
};

void PrintTo(const SurnameCase &c, std::ostream *os)
{
    *os << '"' << c.nazwa << "\" \"" << c.sex << "\" " << c.przypadek;
}

class BuiltInSurnameRules : public testing::TestWithParam<SurnameCase> {
protected:
    static inline Loaded *loaded = nullptr;
    static void SetUpTestSuite() { loaded = new Loaded; }
    static void TearDownTestSuite() { delete loaded; loaded = nullptr; }
};

TEST_P(BuiltInSurnameRules, DeclinesByEnding)
{
    const SurnameCase &c = GetParam();
    QString nazwa = u8(c.nazwa);
    const QString result = loaded->dict.OdmienNazw(nazwa, u8(c.sex), u8(c.przypadek));
    EXPECT_EQ(result, u8(c.expected));
    EXPECT_EQ(nazwa, result); // updated in place
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuiltInSurnameRules,
    testing::Values(
        SurnameCase{"Kowalski", "M", "D", "Kowalskiego"}, SurnameCase{"Kowalski", "M", "B", "Kowalskiego"},
        SurnameCase{"Kowalski", "M", "M", "Kowalski"}, SurnameCase{"Kowalski", "M", "X", "Kowalski"},
        SurnameCase{"Kowalska", "F", "D", "Kowalskiej"}, SurnameCase{"Kowalska", "F", "B", "Kowalską"},
        SurnameCase{"Zawadzki", "M", "D", "Zawadzkiego"}, SurnameCase{"Zawadzka", "F", "B", "Zawadzką"},
        SurnameCase{"Nowak", "M", "D", "Nowaka"}, SurnameCase{"Nowak", "F", "D", "Nowak"},
        // "cka" comes before "ka".
        SurnameCase{"Nowicka", "F", "D", "Nowickiej"}, SurnameCase{"Nowicka", "F", "B", "Nowicką"},
        SurnameCase{"Wróbel", "M", "D", "Wróbela"}, SurnameCase{"Kozieł", "M", "D", "Kozieł"},
        SurnameCase{"Stępień", "M", "D", "Stępnia"}, SurnameCase{"Stępień", "F", "D", "Stępień"},
        SurnameCase{"Zając", "M", "B", "Zająca"}, SurnameCase{"Dudek", "M", "D", "Dudka"},
        SurnameCase{"Czarny", "M", "D", "Czarnego"}, SurnameCase{"Czarny", "F", "B", "Czarną"},
        SurnameCase{"Wrona", "M", "D", "Wrony"}, SurnameCase{"Wrona", "M", "B", "Wronę"},
        SurnameCase{"Nowotna", "F", "D", "Nowotnej"},
        // Row 53 ("ra" for women) comes before row 75, which is never applied.
        SurnameCase{"Sikora", "F", "D", "Sikory"}, SurnameCase{"Sikora", "M", "B", "Sikorę"},
        // A woman's form borne by a man: the women's rows do not apply, "ka" does.
        SurnameCase{"Kowalska", "M", "D", "Kowalski"}, SurnameCase{"Kowalska", "M", "B", "Kowalskę"},
        // Unknown sex, the dictionary's own "K", capitals, spaces: unchanged.
        SurnameCase{"Kowalski", "U", "D", "Kowalski"}, SurnameCase{"Kowalski", "", "D", "Kowalski"},
        SurnameCase{"Kowalska", "K", "D", "Kowalska"}, SurnameCase{"KOWALSKI", "M", "D", "KOWALSKI"},
        SurnameCase{"Kowalski ", "M", "D", "Kowalski "},
        SurnameCase{"Nowak-Kowalski", "M", "D", "Nowak-Kowalskiego"},
        SurnameCase{"", "M", "D", ""}, SurnameCase{"ski", "M", "D", "skiego"}));

TEST(SurnameRules, TableHoldsTheEightyNineRowsInOrder)
{
    Loaded l;
    const auto &rules = l.dict.SurnameRules();
    ASSERT_EQ(rules.size(), 89u);
    EXPECT_EQ(rules[0], entry("M", "ski", "skiego", "skiego"));
    EXPECT_EQ(rules[75], entry("K", "ra", "rej", "rą"));
    EXPECT_EQ(rules[80], entry("K", "ga", "gi", "gę"));
    EXPECT_EQ(rules[88], entry("K", "nt", "nt", "nt"));
}

TEST(OdmienNazw, FirstMatchingUserEntryDecidesAlone)
{
    Loaded l;
    l.dict.setUserSurnames({entry("M", "Nowak", "Nowakiewicza", "Nowakiewicza"),
                            entry("K", "Nowak", "Nowaczki", "Nowaczkę"),
                            entry("M", "Kowalska", "X", "Y"), entry("M", "k", "ka", "ka"),
                            entry("M", "wski", "wskiego!", "wskiego!"),
                            entry("M", "Kowalewski", "never", "never")});
    const SurnameCase cases[] = {
        {"Nowak", "M", "D", "Nowakiewicza"},
        // The men's entry ends the search; the women's entry after it is never reached,
        // and the built-in rules are not consulted.
        {"Nowak", "F", "D", "Nowak"},
        {"Kowal-Nowak", "M", "B", "Kowal-Nowakiewicza"},
        // Endings are compared case-sensitively: the built-in "ak" applies.
        {"Kornowak", "M", "B", "Kornowaka"},
        {"Kowalska", "F", "D", "Kowalska"},
        {"Nowak", "M", "M", "Nowak"},
        {"Nowak", "", "D", "Nowak"},
        // A one-letter entry takes no part; the built-in pass does not know "lk".
        {"Wilk", "M", "D", "Wilk"},
        // The earlier entry wins although a later one matches more of the name.
        {"Kowalewski", "M", "D", "Kowalewskiego!"},
        // No user entry matches: built-in rules.
        {"Kowalski", "M", "D", "Kowalskiego"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.nazwa << " " << c.sex << " " << c.przypadek);
        QString nazwa = u8(c.nazwa);
        EXPECT_EQ(l.dict.OdmienNazw(nazwa, u8(c.sex), u8(c.przypadek)), u8(c.expected));
    }
}

// ---------------------------------------------------------------------------
// Dictionary files

QByteArray cp1250(const char *utf8)
{
    return toCp1250(QString::fromUtf8(utf8));
}

TEST(DictionaryFile, ReadsOnlyWellFormedLines)
{
    QTemporaryDir dir;
    const QString path = test::writeFile(
        dir, u"SlownikI.odm"_s,
        cp1250("#;Adam;Ady;;Adę;;;\r\n"             // comment, though eight fields
               "m;Ola;Oli;;Olę;;;\r\n"              // sex put into upper case
               "\r\n"                               // blank
               "K;Ela\r\n"                          // short
               "K;Ewa;Ewy;;Ewę;;\r\n"               // seven fields
               "K;Iza;Izy; x ;Izę;;;;dziewiąte\r\n" // ninth field ignored, spaces kept
               "M; Łukasz #;Łukasza;;Łukasza;;;"));  // "#" inside; no line end at the end
    const std::vector<DeclensionEntry> expected = {
        {u"M"_s, u"Ola"_s, u"Oli"_s, {}, u"Olę"_s, {}, {}, {}},
        {u"K"_s, u"Iza"_s, u"Izy"_s, u" x "_s, u"Izę"_s, {}, {}, {}},
        {u"M"_s, u" Łukasz #"_s, u"Łukasza"_s, {}, u"Łukasza"_s, {}, {}, {}},
    };
    EXPECT_EQ(readDictionaryFile(path), expected);
}

TEST(DictionaryFile, LineEndsOfOtherSystemsAreAccepted)
{
    QTemporaryDir dir;
    const QString path =
        test::writeFile(dir, u"SlownikN.odm"_s, "M;Nowak;A;;A;;;\nK;Nowak;B;;B;;;\rM;Kos;C;;C;;;\n");
    const auto entries = readDictionaryFile(path);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].Dopelniacz, u"B"_s);
    EXPECT_EQ(entries[2].Mianownik, u"Kos"_s);
}

TEST(DictionaryFile, NothingUsableGivesOneEmptyEntry)
{
    QTemporaryDir dir;
    const std::vector<DeclensionEntry> oneEmpty(1);
    EXPECT_EQ(readDictionaryFile(dir.filePath(u"absent.odm"_s)), oneEmpty);
    EXPECT_EQ(readDictionaryFile(test::writeFile(dir, u"empty.odm"_s, "")), oneEmpty);
    EXPECT_EQ(readDictionaryFile(test::writeFile(dir, u"comments.odm"_s, "# tylko komentarz\r\n")),
              oneEmpty);
    // Exists but cannot be read as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.odm"_s));
    EXPECT_EQ(readDictionaryFile(dir.filePath(u"folder.odm"_s)), oneEmpty);
}

TEST(DictionaryFile, LoadingReadsTheProgramFolderAndReplacesTheList)
{
    QTemporaryDir dir;
    NameDictionaries dict{ProgramFolder(dir.path())};
    dict.loadAll();
    EXPECT_EQ(dict.UserFirstNames().size(), 1u);
    EXPECT_EQ(dict.FindFirstName(u"Jan"_s)->Dopelniacz, u"Jana"_s);

    test::writeFile(dir, u"SlownikI.odm"_s, cp1250("K;Adam;Ady;;Adę;;;\r\nM;Jan;Janka;;Janka;;;\r\n"));
    test::writeFile(dir, u"SlownikN.odm"_s, cp1250("M;Nowak;Nowakowej;;Nowakową;;;\r\n"));
    dict.LoadUserFirstNames();
    dict.LoadUserSurnames();
    EXPECT_EQ(dict.UserFirstNames().size(), 2u);
    EXPECT_EQ(dict.FindFirstName(u"Adam"_s)->Biernik, u"Adę"_s);
    QString nowak = u"Nowak"_s;
    EXPECT_EQ(dict.OdmienNazw(nowak, u"M"_s, u"B"_s), u"Nowakową"_s);

    // Reading again empties the list first.
    test::writeFile(dir, u"SlownikI.odm"_s, cp1250("M;Jan;Jasia;;Jasia;;;\r\n"));
    dict.LoadUserFirstNames();
    EXPECT_EQ(dict.UserFirstNames().size(), 1u);
    EXPECT_EQ(dict.FindFirstName(u"Adam"_s)->Dopelniacz, u"Adama"_s);
    EXPECT_EQ(dict.FindFirstName(u"Jan"_s)->Dopelniacz, u"Jasia"_s);
}

TEST(DictionaryFile, WriterRoundTripIsByteForByte)
{
    QTemporaryDir dir;
    const QByteArray original = cp1250("M;Jan;Jana;Janowi;Jana;Janem;Janie;Janie\r\n"
                                       ";;;;;;;\r\n"
                                       "K;Łucja;Łucji;Łucji;Łucję;Łucją;Łucji;Łucjo\r\n"
                                       "K;Żaneta;Żanety;;Żanetę;;; \r\n");
    const QString source = test::writeFile(dir, u"in.odm"_s, original);
    const QString target = dir.filePath(u"out.odm"_s);

    // The empty entry (seven separators) is a line of eight fields like any other.
    const std::vector<DeclensionEntry> entries = readDictionaryFile(source);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1], DeclensionEntry{});
    ASSERT_TRUE(writeDictionaryFile(target, entries));
    EXPECT_EQ(test::readBytes(target), original);

    // Writing replaces the whole file.
    ASSERT_TRUE(writeDictionaryFile(target, {DeclensionEntry{}}));
    EXPECT_EQ(test::readBytes(target), QByteArray(";;;;;;;\r\n"));
}

TEST(DictionaryFile, WriterReportsEveryFailedStep)
{
    QTemporaryDir dir;
    QStringList failures;
    const bool ok = writeDictionaryFile(dir.filePath(u"missing/SlownikI.odm"_s),
                                        {entry("M", "Jan", "Jana", "Jana"), DeclensionEntry{}},
                                        [&](const QString &d) { failures.append(d); });
    EXPECT_FALSE(ok);
    // The opening and each of the two lines.
    EXPECT_EQ(failures.size(), 3);
    EXPECT_FALSE(failures.first().isEmpty());
}

} // namespace
