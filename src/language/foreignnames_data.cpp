// The data of the foreign names: how a final consonant and e is read, and the
// names that the rules of foreignnames.cpp would decline otherwise than
// Polish usage does.
//
// A final e after a consonant is silent in English and French names (George,
// Moore, Pierre: George'a) and pronounced in German, Italian, Spanish, Dutch,
// Scandinavian and Polish ones (Goethe, Dante, Arne, Linde: Goethego). The
// program does not know a name's language; the endings below tell it as far
// as they can, the longest one that a word has deciding: English and French
// names end in -ce, -ge, -ke after a vowel or r, -le, -me, -ne, -re, -te after
// a vowel, -ve; German ones in -nde, -nge, -lke, -nke, -se, -the, -ze; Italian
// and Spanish ones in -nte, -ste, -one; Scandinavian ones in a doubled
// consonant (Lasse, Kalle, Ebbe). A word whose ending stands nowhere below is
// read as English: a silent e.

#include "language/foreignnames.h"

namespace potomnik {

namespace {

constexpr FinalE S = FinalE::Silent;
constexpr FinalE P = FinalE::Pronounced;

constexpr FinalERow finalE[] = {
    // -be: German (Raabe, Grube).
    {u"be", P},
    {u"ce", S},
    // -de: German and Dutch (Linde, Bode, Reede); English after y, au and
    // in -ilde (Clyde, Claude, Wilde).
    {u"de", P},
    {u"yde", S},
    {u"aude", S},
    {u"ilde", S},
    {u"fe", S},
    {u"ffe", P},
    // -ge: English and French (George, Page, Serge, Lodge); German after n,
    // l and in -gge (Lange, Helge, Rogge).
    {u"ge", S},
    {u"arge", P},
    {u"aage", P},
    {u"nge", P},
    {u"lge", P},
    {u"gge", P},
    // -he: German -the (Goethe); French -che, -phe (Roche, Rodolphe).
    {u"he", P},
    {u"che", S},
    {u"phe", S},
    {u"je", P},
    // -ke: German after a consonant or a long vowel (Lemke, Janke, Fricke,
    // Hauke, Rieke); English after a short vowel, r and oo (Blake, Mike,
    // Luke, Clarke, Cooke).
    {u"ke", P},
    {u"ake", S},
    {u"ike", S},
    {u"oke", S},
    {u"uke", S},
    {u"yke", S},
    {u"rke", S},
    {u"aake", P},
    {u"eike", P},
    {u"ieke", P},
    {u"auke", P},
    // -le: English and French (Dale, Doyle, Riddle, Steele, Merle);
    // Scandinavian -lle (Kalle, Olle), but French -ille, -elle. Italian
    // -ale, -ele, -ile, -ole of three syllables are pronounced (Pasquale,
    // Daniele, Gentile, Ercole): foreignnames.cpp.
    {u"le", S},
    {u"lle", P},
    {u"ille", S},
    {u"elle", S},
    {u"hle", P},
    {u"me", S},
    {u"mme", P},
    // Swedish and Spanish -lme (Palme, Riquelme).
    {u"lme", P},
    // -ne: English and French (Wayne, Levine, Antoine, Étienne); Italian
    // -one (Leone, Simone), but English -lone, -tone, -oone; German -eine,
    // -hne (Heine, Kühne); Scandinavian -arne, -une (Arne, Aune).
    {u"ne", S},
    {u"one", P},
    {u"lone", S},
    {u"tone", S},
    {u"oone", S},
    {u"eine", P},
    {u"hne", P},
    {u"arne", P},
    {u"une", P},
    // -pe: English and French (Pope, Philippe); Spanish -ipe (Felipe),
    // Italian -ppe.
    {u"pe", S},
    {u"ipe", P},
    {u"ppe", P},
    {u"ippe", S},
    {u"que", S},
    {u"uque", P},
    // -re: English and French (Moore, Theodore, Pierre, Voltaire); Dutch
    // -uere (Verschuere).
    {u"re", S},
    {u"uere", P},
    // Scandinavian -ure, -hre, -indre, -ondre (Sture, Myhre, Sindre).
    {u"ure", P},
    {u"hre", P},
    {u"indre", P},
    {u"ondre", P},
    // Italian -iore, -tore (Fiore, Salvatore); Spanish -stre (Sastre).
    {u"iore", P},
    {u"tore", P},
    {u"stre", P},
    // Spanish and Basque -rre (Aguirre, Torre), but French -erre (Pierre).
    {u"irre", P},
    {u"orre", P},
    {u"urre", P},
    // -se: German and Dutch (Krause, Hesse, Jansse, Lasse); English after a
    // vowel (Rose, Chase, House).
    {u"se", P},
    {u"ase", S},
    {u"ose", S},
    {u"use", S},
    {u"ise", S},
    {u"yse", S},
    {u"aase", P},
    {u"ause", P},
    {u"euse", S},
    // Dutch -erse, -arse (Peterse, Laarse); English -orse (Morse).
    {u"rse", P},
    {u"orse", S},
    // -te: English and French (Tate, White, Laporte, Lafitte); Italian and
    // Spanish -nte, -ste (Dante, Belmonte, Oreste); German -lte, -chte
    // (Schulte, Fichte).
    {u"te", S},
    {u"nte", P},
    {u"ste", P},
    {u"lte", P},
    {u"hte", P},
    // Spanish and Basque -arte (Duarte, Ugarte); French -orte (Laporte);
    // German -ute (Gute).
    {u"arte", P},
    {u"ute", P},
    {u"ve", S},
    {u"gve", P},
    // -we: German (Uwe, Löwe); English -owe (Lowe, Marlowe).
    {u"we", P},
    {u"owe", S},
    {u"xe", S},
    // -ze: German and Polish (Krauze, Kunze, Schulze).
    {u"ze", P},
    // Doubled consonants: Scandinavian, German, Italian (Ebbe, Frede,
    // Lasse, Giuseppe); French -rre, -tte, -nne (Pierre, Lafitte, Étienne).
    {u"bbe", P},
    {u"dde", P},
    {u"kke", P},
    {u"sse", P},
    {u"rre", S},
    {u"tte", S},
    {u"nne", S},
};

// Given names that their endings would read otherwise.
constexpr FinalERow givenNameFinalE[] = {
    // Pronounced: Italian, Spanish, Scandinavian.
    {u"Cesare", P},
    {u"Salvatore", P},
    {u"Ettore", P},
    {u"Felice", P},
    {u"Achille", P},
    {u"Ole", P},
    {u"Ove", P},
    {u"Tore", P},
    {u"Sverre", P},
    {u"Jorge", P},
    // Silent: English.
    {u"Abe", S},
    {u"Jude", S},
    {u"Wade", S},
};

// Names that the rules would decline otherwise than Polish usage does.
constexpr ForeignExceptionRow manExceptions[] = {
    // Left undeclined by usage.
    {u"Joe", u"Joe", u"Joe"},
    {u"Giuseppe", u"Giuseppe", u"Giuseppe"},
    {u"Jose", u"Jose", u"Jose"},
    {u"José", u"José", u"José"},
    {u"René", u"René", u"René"},
    {u"Franco", u"Franco", u"Franco"},
    {u"Castro", u"Castro", u"Castro"},
    // A pronounced e without its accent.
    {u"Rene", u"Renego", u"Renego"},
    // A mobile e (Abel and Pavel as the Bible and Czech decline them), kept
    // in Alec; a German Alois (not a French -ois).
    {u"Abel", u"Abla", u"Abla"},
    {u"Pavel", u"Pavla", u"Pavla"},
    {u"Havel", u"Havla", u"Havla"},
    {u"Alec", u"Aleca", u"Aleca"},
    {u"Alois", u"Aloisa", u"Aloisa"},
    // French names in -es that the dictionary declines with an apostrophe
    // (others in -es, Hercules, Morales, take -a).
    {u"Georges", u"Georges'a", u"Georges'a"},
    {u"Jules", u"Jules'a", u"Jules'a"},
    // The stem in -on of the Latin names (Tycho Brahe → Tychona Brahego;
    // Otto, Hugo, Iwo are among the Polish rules).
    {u"Tycho", u"Tychona", u"Tychona"},
    {u"Ivo", u"Ivona", u"Ivona"},
    {u"Kuno", u"Kunona", u"Kunona"},
    {u"Odo", u"Odona", u"Odona"},
    {u"Gero", u"Gerona", u"Gerona"},
    // A Spanish surname whose i is a syllable (García), which the Polish
    // rules would read as a soft c (Garci).
    {u"Garcia", u"Garcii", u"Garcii"},
};

const ForeignNameData data = {finalE, givenNameFinalE, manExceptions};

} // namespace

const ForeignNameData &builtInForeignNameData()
{
    return data;
}

} // namespace potomnik
