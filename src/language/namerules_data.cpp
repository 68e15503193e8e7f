// The data of the second layer of declension: rules by ending and the
// exceptions, for surnames and given names of men and women.
//
// A rule replaces the longest ending of the word that has a rule (and whose
// syllable limits the word meets) by its genitive or accusative ending. The
// surname rules are asked only when no built-in surname ending applies, except
// the corrections, which are asked before the built-in endings because those
// give a wrong form for them:
//
//   - a man's surname in -iek after n, s, z, c or a labial: the e is mobile and
//     the i goes with it (Bieniek → Bieńka, Maciek → Maćka, Siwiek → Siwka; the
//     built-in "ek" gave Bienika, Macika, Siwika);
//   - a man's surname in -ek of one syllable keeps its e (Bek → Beka, Ćwiek →
//     Ćwieka; the built-in "ek" gave Bka, Ćwika);
//   - a woman's surname in -oś is not declined (Woś, Łoś; the built-in row
//     gave Wosi, Łosię);
//   - a woman's surname in a vowel and -na, and in -ówna, is a noun (Wrona →
//     Wrony, Wronę; Malina → Maliny; Nowakówna → Nowakówny); the built-in "na"
//     declines it as an adjective (Wronej, Wroną);
//   - a woman's surname in -owa of three syllables or more is the wife's form
//     of a surname, an adjective (Nowakowa → Nowakowej, Nowakową); the built-in
//     "wa" gave Nowakowy, Nowakowę.
//
// The exceptions of surnames are asked before the built-in endings as well.
// Where a built-in ending applies to one of them its form is wrong Polish:
// Wróbel, Pytel, Węgiel (the built-in "el" keeps the mobile e: Wróbela),
// Kwiecień, Grudzień, Wrzesień (the built-in "ień" gives Kwiecnia, Grudznia,
// Wrzesnia), the women's adjectival surnames of the list (Mała → Małej, Długa
// → Długiej, Mądra → Mądrej, Złota → Złotej, where the built-in "ła", "ga",
// "ra", "ta" and the like give Mały, Długi, Mądry, Złoty) and the women's
// nouns in a consonant and -na (Sarna → Sarny, not Sarnej).

#include "language/namerules.h"

#include <iterator>

namespace potomnik {

namespace {

// ---------------------------------------------------------------------------
// Shared groups

// A noun in -a, a man's or a woman's (Socha, Kania, Czaja, Kuba, Albina,
// Leokadia, Zosia, Maja).
constexpr NameRuleRow nounInA[] = {
    {u"a", u"y", u"ę"},
    {u"ka", u"ki", u"kę"},
    {u"ga", u"gi", u"gę"},
    {u"la", u"li", u"lę"},
    {u"ja", u"ji", u"ję"},
    {u"aja", u"ai", u"aję"},
    {u"eja", u"ei", u"eję"},
    {u"oja", u"oi", u"oję"},
    {u"uja", u"ui", u"uję"},
    {u"ia", u"ii", u"ię"},
    {u"ea", u"ei", u"eę"},
    // A soft consonant written with i: Kania → Kani, Zosia → Zosi, Kasia →
    // Kasi. A name of three syllables or more in -nia, -sia, -zia, -cia is a
    // Latin name whose i is a sound of its own: Antonia → Antonii.
    {u"nia", u"ni", u"nię", 0, 2},
    {u"sia", u"si", u"się", 0, 2},
    {u"zia", u"zi", u"zię", 0, 2},
    {u"cia", u"ci", u"cię", 0, 2},
};

// A man's name ending in a consonant takes -a (Mazur → Mazura, Szulc →
// Szulca, Schmidt → Schmidta; Max → Maksa); a soft consonant is written with
// i before it (Banaś → Banasia, Kmieć → Kmiecia, Smoleń → Smolenia).
constexpr NameRuleRow manConsonant[] = {
    {u"b", u"ba", u"ba"},   {u"c", u"ca", u"ca"},   {u"d", u"da", u"da"},
    {u"f", u"fa", u"fa"},   {u"g", u"ga", u"ga"},   {u"h", u"ha", u"ha"},
    {u"j", u"ja", u"ja"},   {u"k", u"ka", u"ka"},   {u"l", u"la", u"la"},
    {u"ł", u"ła", u"ła"},   {u"m", u"ma", u"ma"},   {u"n", u"na", u"na"},
    {u"p", u"pa", u"pa"},   {u"r", u"ra", u"ra"},   {u"s", u"sa", u"sa"},
    {u"t", u"ta", u"ta"},   {u"v", u"va", u"va"},   {u"w", u"wa", u"wa"},
    {u"x", u"ksa", u"ksa"}, {u"z", u"za", u"za"},   {u"ż", u"ża", u"ża"},
    {u"ś", u"sia", u"sia"}, {u"ć", u"cia", u"cia"}, {u"ń", u"nia", u"nia"},
    {u"ź", u"zia", u"zia"},
};

// The mobile e of a man's name: it drops in -ek, -ec, -eł and -eć after
// another syllable (Dudek → Dudka, Marzec → Marca, Gaweł → Gawła, Kopeć →
// Kopcia), and a consonant that was soft before it is written as soft
// (Wawrzyniec → Wawrzyńca, Grzesiek → Grześka). After a labial the i that
// marked its softness drops with the e (Kupiec → Kupca, Siwiek → Siwka).
constexpr NameRuleRow mobileE[] = {
    {u"ek", u"ka", u"ka", 2},
    {u"ec", u"ca", u"ca", 2},
    {u"eł", u"ła", u"ła", 2},
    {u"ieł", u"ła", u"ła", 2},
    {u"eć", u"cia", u"cia", 2},
    {u"niek", u"ńka", u"ńka", 2},
    {u"siek", u"śka", u"śka", 2},
    {u"ziek", u"źka", u"źka", 2},
    {u"ciek", u"ćka", u"ćka", 2},
    {u"biek", u"bka", u"bka", 2},
    {u"piek", u"pka", u"pka", 2},
    {u"wiek", u"wka", u"wka", 2},
    {u"miek", u"mka", u"mka", 2},
    {u"niec", u"ńca", u"ńca", 2},
    {u"biec", u"bca", u"bca", 2},
    {u"piec", u"pca", u"pca", 2},
    {u"wiec", u"wca", u"wca", 2},
    {u"miec", u"mca", u"mca", 2},
    // The rz before the e was a softened r (Marzec → Marca, Orzeł → Orła).
    {u"rzec", u"rca", u"rca", 2},
    {u"rzeł", u"rła", u"rła", 2},
};

// A man's name in -y or -i is an adjective (Walenty → Walentego, Biały →
// Białego, Długi → Długiego); after a vowel the y is a consonant (Stanley →
// Stanleya).
constexpr NameRuleRow manAdjective[] = {
    {u"y", u"ego", u"ego"},
    {u"i", u"iego", u"iego"},
    {u"ay", u"aya", u"aya"},
    {u"ey", u"eya", u"eya"},
    {u"oy", u"oya", u"oya"},
};

// ---------------------------------------------------------------------------
// Surnames of men

// The o of the last syllable becomes ó before a voiced consonant and o again
// when the word grows (Mróz → Mroza, Sokół → Sokoła, Róg → Roga); the
// surname Król keeps its ó, as the noun does.
constexpr NameRuleRow manSurnameOwn[] = {
    {u"ób", u"oba", u"oba"}, {u"ód", u"oda", u"oda"}, {u"óg", u"oga", u"oga"},
    {u"óz", u"oza", u"oza"}, {u"óż", u"oża", u"oża"}, {u"ół", u"oła", u"oła"},
    {u"ór", u"ora", u"ora"},
    // A man's surname in -o declines as a noun in -a (Fredro → Fredry,
    // Kościuszko → Kościuszki, Jagiełło → Jagiełły); in -e as an adjective
    // (Linde → Lindego, Krauze → Krauzego).
    {u"o", u"y", u"ę"},       {u"ko", u"ki", u"kę"},    {u"go", u"gi", u"gę"},
    {u"e", u"ego", u"ego"},
};

constexpr NameRuleRow manSurnameCorrections[] = {
    {u"ek", u"eka", u"eka", 0, 1},
    {u"niek", u"ńka", u"ńka", 2},
    {u"siek", u"śka", u"śka", 2},
    {u"ziek", u"źka", u"źka", 2},
    {u"ciek", u"ćka", u"ćka", 2},
    {u"biek", u"bka", u"bka", 2},
    {u"piek", u"pka", u"pka", 2},
    {u"wiek", u"wka", u"wka", 2},
    {u"miek", u"mka", u"mka", 2},
};

constexpr NameExceptionRow manSurnameExceptions[] = {
    {u"Wróbel", u"Wróbla", u"Wróbla"},
    {u"Pytel", u"Pytla", u"Pytla"},
    {u"Węgiel", u"Węgla", u"Węgla"},
    {u"Kozieł", u"Kozła", u"Kozła"},
    {u"Mróz", u"Mroza", u"Mroza"},
    {u"Bieniek", u"Bieńka", u"Bieńka"},
    {u"Kupiec", u"Kupca", u"Kupca"},
    {u"Dudek", u"Dudka", u"Dudka"},
    {u"Lew", u"Lwa", u"Lwa"},
    {u"Pies", u"Psa", u"Psa"},
    {u"Gwóźdź", u"Gwoździa", u"Gwoździa"},
    {u"Kwiecień", u"Kwietnia", u"Kwietnia"},
    {u"Grudzień", u"Grudnia", u"Grudnia"},
    {u"Styczeń", u"Stycznia", u"Stycznia"},
    {u"Wrzesień", u"Września", u"Września"},
};

// ---------------------------------------------------------------------------
// Surnames of women

constexpr NameRuleRow womanSurnameCorrections[] = {
    {u"oś", u"oś", u"oś"},
    {u"ona", u"ony", u"onę"},
    {u"ina", u"iny", u"inę"},
    {u"yna", u"yny", u"ynę"},
    {u"ana", u"any", u"anę"},
    {u"ena", u"eny", u"enę"},
    {u"una", u"uny", u"unę"},
    {u"ówna", u"ówny", u"ównę"},
    {u"owa", u"owej", u"ową", 3},
};

constexpr NameExceptionRow womanSurnameExceptions[] = {
    // Feminine forms of adjectival surnames (Biały, Mały, Długi, Mądry).
    {u"Biała", u"Białej", u"Białą"},
    {u"Mała", u"Małej", u"Małą"},
    {u"Wesoła", u"Wesołej", u"Wesołą"},
    {u"Cicha", u"Cichej", u"Cichą"},
    {u"Głucha", u"Głuchej", u"Głuchą"},
    {u"Sucha", u"Suchej", u"Suchą"},
    {u"Chuda", u"Chudej", u"Chudą"},
    {u"Długa", u"Długiej", u"Długą"},
    {u"Dzika", u"Dzikiej", u"Dziką"},
    {u"Wielka", u"Wielkiej", u"Wielką"},
    {u"Krzywa", u"Krzywej", u"Krzywą"},
    {u"Siwa", u"Siwej", u"Siwą"},
    {u"Łysa", u"Łysej", u"Łysą"},
    {u"Gruba", u"Grubej", u"Grubą"},
    {u"Ślepa", u"Ślepej", u"Ślepą"},
    {u"Złota", u"Złotej", u"Złotą"},
    {u"Żółta", u"Żółtej", u"Żółtą"},
    {u"Święta", u"Świętej", u"Świętą"},
    {u"Mądra", u"Mądrej", u"Mądrą"},
    {u"Dobra", u"Dobrej", u"Dobrą"},
    {u"Stara", u"Starej", u"Starą"},
    {u"Bystra", u"Bystrej", u"Bystrą"},
    {u"Szczera", u"Szczerej", u"Szczerą"},
    {u"Szara", u"Szarej", u"Szarą"},
    {u"Zielona", u"Zielonej", u"Zieloną"},
    {u"Czerwona", u"Czerwonej", u"Czerwoną"},
    {u"Szalona", u"Szalonej", u"Szaloną"},
    // Nouns in a consonant and -na, and in -owa.
    {u"Sarna", u"Sarny", u"Sarnę"},
    {u"Sosna", u"Sosny", u"Sosnę"},
    {u"Michna", u"Michny", u"Michnę"},
    {u"Dąbrowa", u"Dąbrowy", u"Dąbrowę"},
    {u"Podkowa", u"Podkowy", u"Podkowę"},
    {u"Osnowa", u"Osnowy", u"Osnowę"},
};

// ---------------------------------------------------------------------------
// Given names

constexpr NameRuleRow manFirstNameOwn[] = {
    // Names in -ander, -ester, -cper and -asper drop their e (Leander →
    // Leandra, Kasper → Kaspra, like Aleksander, Sylwester and Kacper of the
    // table).
    {u"ander", u"andra", u"andra"},
    {u"ester", u"estra", u"estra"},
    {u"cper", u"cpra", u"cpra"},
    {u"asper", u"aspra", u"aspra"},
    // After l the i is no sound of its own (Bazyli → Bazylego, like Marceli).
    {u"li", u"lego", u"lego"},
    // A man's name in -o takes -a (Mieszko → Mieszka, Antonio → Antonia,
    // Pablo → Pabla); the Spanish names in -go stay as they are (Diego,
    // Santiago), and so does Stefano, an exception.
    {u"o", u"a", u"a"},
    {u"go", u"go", u"go"},
};

constexpr NameExceptionRow manFirstNameExceptions[] = {
    {u"Otto", u"Ottona", u"Ottona"},
    {u"Hugo", u"Hugona", u"Hugona"},
    {u"Iwo", u"Iwona", u"Iwona"},
    {u"Stefano", u"Stefano", u"Stefano"},
    {u"Lew", u"Lwa", u"Lwa"},
};

constexpr NameExceptionRow noExceptions[] = {{u"", u"", u""}};

// ---------------------------------------------------------------------------

constexpr std::span<const NameRuleRow> manSurnameCorrectionGroups[] = {manSurnameCorrections};
constexpr std::span<const NameRuleRow> womanSurnameCorrectionGroups[] = {womanSurnameCorrections};
constexpr std::span<const NameRuleRow> manSurnameGroups[] = {
    manConsonant, mobileE, manAdjective, nounInA, manSurnameOwn};
constexpr std::span<const NameRuleRow> womanSurnameGroups[] = {nounInA};
constexpr std::span<const NameRuleRow> manFirstNameGroups[] = {
    manConsonant, mobileE, manAdjective, nounInA, manFirstNameOwn};
constexpr std::span<const NameRuleRow> womanFirstNameGroups[] = {nounInA};

const NameRuleData data = {
    {manSurnameExceptions, womanSurnameExceptions},
    {manSurnameCorrectionGroups, womanSurnameCorrectionGroups},
    {manSurnameGroups, womanSurnameGroups},
    {manFirstNameExceptions, std::span<const NameExceptionRow>(noExceptions).first(0)},
    {manFirstNameGroups, womanFirstNameGroups},
};

} // namespace

const NameRuleData &builtInNameRuleData()
{
    return data;
}

} // namespace potomnik
