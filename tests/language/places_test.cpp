// Places as the book writes them: the place of a path, churches beside their
// town, countries in Polish, the locative with "w"/"we", the fallback and the
// user's dictionary.

#include "language/placelocative.h"
#include "language/places.h"

#include "support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace potomnik;
using namespace Qt::StringLiterals;

namespace {

struct PathCase {
    const char16_t *written;
    const char16_t *nominative; // as label lines write it
    const char16_t *form = nullptr; // the header's PLAC/FORM
};

TEST(PlacePath, ThePlaceNotThePath)
{
    const PathCase cases[] = {
        // County, region and Poland are not written; repeats and empty parts go.
        {u"Osie, Osie, świecki, kujawsko-pomorskie, Polska", u"Osie"},
        {u"Kraków, Polska", u"Kraków"},
        {u"Kraków", u"Kraków"},
        {u"Wola Rzędzińska, gm. Tarnów, pow. tarnowski, woj. małopolskie, Poland", u"Wola Rzędzińska"},
        {u", Warszawa, , mazowieckie, POLSKA", u"Warszawa"},
        {u"kraków, Kraków", u"kraków"},
        // Postcodes.
        {u"Tarnów, 33-100, Polska", u"Tarnów"},
        {u", Saint-Lô, 50502, Manche, Normandie, France", u"Saint-Lô (Francja)"},
        {u"Amsterdam, 1012 AB, Nederland", u"Amsterdam (Holandia)"},
        // Other countries in brackets, in Polish, whatever their language.
        {u"London, England", u"London (Anglia)"},
        {u"Boston, , Suffolk County, MA, USA", u"Boston (Stany Zjednoczone)"},
        {u"Stamford, Fairfield, Connecticut, United States of America",
         u"Stamford (Stany Zjednoczone)"},
        {u"Lwów, Ukraina", u"Lwów (Ukraina)"},
        {u"Wien, Österreich", u"Wien (Austria)"},
        {u"Berlin, Deutschland", u"Berlin (Niemcy)"},
        {u"Paris,France", u"Paris (Francja)"},
        {u"Chicago, Cook County, Illinois, U.S.A.", u"Chicago (Stany Zjednoczone)"},
        {u"Vilnius, LTU", u"Vilnius (Litwa)"},
        // A country alone.
        {u", , , , Ireland", u"Irlandia"},
        {u"Niemcy", u"Niemcy"},
        // Two-letter state codes are no countries.
        {u"Salt Lake City, UT, USA", u"Salt Lake City (Stany Zjednoczone)"},
        {u"Toronto, ON, CA", u"Toronto"},
        // A part that names nothing known is a town.
        {u"Somewhere", u"Somewhere"},
        {u"", u""},
        {u" , , ", u""},
    };
    for (const PathCase &c : cases) {
        const PlaceForm form(c.form ? QString::fromUtf16(c.form) : QString());
        EXPECT_EQ(parsePlace(QStringView(c.written), form).nominative(), QString::fromUtf16(c.nominative))
            << QString::fromUtf16(c.written).toStdString();
    }
}

TEST(PlacePath, ChurchesStayWithTheirTown)
{
    const PathCase cases[] = {
        {u"Kościół św. Mikołaja, Imielno, Polska", u"Imielno (kościół św. Mikołaja)"},
        {u"Wojnicz, kościół św. Wojciecha", u"Wojnicz (kościół św. Wojciecha)"},
        {u"Katedra, Tarnów", u"Tarnów (katedra)"},
        {u"Tarnów, katedra, tarnowski, małopolskie, Polska", u"Tarnów (katedra)"},
        {u"Wojnicz, cmentarz parafialny", u"Wojnicz (cmentarz parafialny)"},
        {u"parafia Imielno, Imielno", u"Imielno (parafia Imielno)"},
        {u"Szpital św. Łazarza, Kraków", u"Kraków (szpital św. Łazarza)"},
        {u"Kaplica, Bazylika Mariacka, Kraków", u"Kraków (kaplica, bazylika Mariacka)"},
        {u"Klasztor Benedyktynów, Tyniec", u"Tyniec (klasztor Benedyktynów)"},
        {u"St. Mary's Church, Evanston, Illinois", u"Evanston (St. Mary's Church)"},
        {u"St. Mary's Hosp.,Paddington,London,England", u"Paddington (St. Mary's Hosp., Anglia)"},
        {u"Spring Hill Cemetery, Stamford, Fairfield, Connecticut, United States of America",
         u"Stamford (Spring Hill Cemetery, Stany Zjednoczone)"},
        {u"Marienkirche, Danzig, Preußen", u"Danzig (Marienkirche, Prusy)"},
        {u"Église Saint-Sulpice, Paris, France", u"Paris (Église Saint-Sulpice, Francja)"},
        // A town named after a saint is a town.
        {u"St. Denis,France", u"St. Denis (Francja)"},
        {u"Saint-Lô, France", u"Saint-Lô (Francja)"},
        {u"San Francisco, California, USA", u"San Francisco (Stany Zjednoczone)"},
        {u"Święta Lipka, Polska", u"Święta Lipka"},
        {u"Kościelec, Polska", u"Kościelec"},
        {u"Kościerzyna, pomorskie", u"Kościerzyna"},
        // Only a church: it stands for the place.
        {u"Kościół św. Mikołaja", u"Kościół św. Mikołaja"},
    };
    for (const PathCase &c : cases)
        EXPECT_EQ(parsePlace(QStringView(c.written)).nominative(), QString::fromUtf16(c.nominative))
            << QString::fromUtf16(c.written).toStdString();
}

TEST(PlacePath, TheHeaderFormTellsWhatEachPartIs)
{
    const PathCase cases[] = {
        // The county slot holds the town when the town slot holds a church.
        {u"Temple Protestant de L'Oratoire du Louvre,75101,Paris,Île-de-France,FRANCE,",
         u"Paris (Temple Protestant de L'Oratoire du Louvre, Francja)",
         u"Town , Area code , County , Region , Country, Subdivision"},
        {u"Saint-Séverin,75105,Paris,Île-de-France,FRANCE,", u"Saint-Séverin (Francja)",
         u"Town , Area code , County , Region , Country, Subdivision"},
        {u"Paris,75006,Paris,Île-de-France,FRANCE,Saint-Sulpice", u"Paris (Saint-Sulpice, Francja)",
         u"Town , Area code , County , Region , Country, Subdivision"},
        // A code that does not look like a postcode is still one.
        {u"Boston, MA02101, Suffolk County, MA, USA", u"Boston (Stany Zjednoczone)",
         u"City, Zip_Code, County, State, Country"},
        // The country slot keeps a name ICU does not know.
        {u"Some City, Some County, Some State, Some Country", u"Some City (Some Country)",
         u"City, County, State, Country"},
        {u"Imielno, Imielno, jędrzejowski, świętokrzyskie, Polska", u"Imielno",
         u"Miejscowość, Parafia, Powiat, Województwo, Kraj"},
        // A form of another length is no help: the path is read as usual.
        {u"Kraków, Polska", u"Kraków", u"City, County, State, Country"},
    };
    for (const PathCase &c : cases) {
        const PlaceForm form(QString::fromUtf16(c.form));
        EXPECT_EQ(parsePlace(QStringView(c.written), form).nominative(), QString::fromUtf16(c.nominative))
            << QString::fromUtf16(c.written).toStdString();
    }
}

TEST(PlacePath, Postcodes)
{
    for (const char16_t *code : {u"33-100", u"75105", u"D-12345", u"1012 AB", u"SW1A 1AA", u"02101"})
        EXPECT_TRUE(isPostcode(QStringView(code))) << QString::fromUtf16(code).toStdString();
    for (const char16_t *text : {u"Kraków", u"MA", u"1 Maja", u"Zip", u"12"})
        EXPECT_FALSE(isPostcode(QStringView(text))) << QString::fromUtf16(text).toStdString();
}

struct LocativeCase {
    const char16_t *town;
    const char16_t *phrase; // nullptr: no form
    LocativeSource source = LocativeSource::None;
};

TEST(PlaceLocative, FormsAndTheirSources)
{
    const PlaceDeclension declension{ProgramFolder(QString())};
    const LocativeCase cases[] = {
        {u"Kraków", u"w Krakowie", LocativeSource::Table},
        {u"Warszawa", u"w Warszawie", LocativeSource::Table},
        {u"Kielce", u"w Kielcach", LocativeSource::Table},
        {u"Zakopane", u"w Zakopanem", LocativeSource::Table},
        {u"Osie", u"w Osiu", LocativeSource::Table},
        {u"Imielno", u"w Imielnie", LocativeSource::Table},
        {u"Jarosław", u"w Jarosławiu", LocativeSource::Table},
        // "we" before w or f and a consonant, and before Lw.
        {u"Wrocław", u"we Wrocławiu", LocativeSource::Table},
        {u"Lwów", u"we Lwowie", LocativeSource::Table},
        {u"Włocławek", u"we Włocławku", LocativeSource::Table},
        {u"Frombork", u"we Fromborku", LocativeSource::Table},
        {u"Wadowice", u"w Wadowicach", LocativeSource::Table},
        {u"Wieliczka", u"w Wieliczce", LocativeSource::Table},
        // Names of several words: adjective and noun, hyphenated parts.
        {u"Nowy Sącz", u"w Nowym Sączu", LocativeSource::Composed},
        {u"Bielsko-Biała", u"w Bielsku-Białej", LocativeSource::Composed},
        {u"Zielona Góra", u"w Zielonej Górze", LocativeSource::Composed},
        {u"Biała Podlaska", u"w Białej Podlaskiej", LocativeSource::Composed},
        {u"Ruda Śląska", u"w Rudzie Śląskiej", LocativeSource::Composed},
        {u"Stalowa Wola", u"w Stalowej Woli", LocativeSource::Composed},
        {u"Tarnowskie Góry", u"w Tarnowskich Górach", LocativeSource::Composed},
        {u"Gorzów Wielkopolski", u"w Gorzowie Wielkopolskim", LocativeSource::Composed},
        {u"Stare Miasto", u"w Starym Mieście", LocativeSource::Composed},
        {u"Wola Rzędzińska", u"w Woli Rzędzińskiej", LocativeSource::Composed},
        {u"Busko-Zdrój", u"w Busku-Zdroju", LocativeSource::Composed},
        {u"Kędzierzyn-Koźle", u"w Kędzierzynie-Koźlu", LocativeSource::Composed},
        {u"Rudnik nad Sanem", u"w Rudniku nad Sanem", LocativeSource::Table},
        {u"Nowe Miasto nad Pilicą", u"w Nowym Mieście nad Pilicą", LocativeSource::Composed},
        {u"Wólka Pełkińska", u"w Wólce Pełkińskiej", LocativeSource::Composed},
        {u"Wysokie Mazowieckie", u"w Wysokiem Mazowieckim", LocativeSource::Composed},
        // Ending rules where the dictionary has no exception.
        {u"Mędrzechów", u"w Mędrzechowie", LocativeSource::Rule},
        {u"Chrostkowo", u"w Chrostkowie", LocativeSource::Rule},
        {u"Pantalowice", u"w Pantalowicach", LocativeSource::Rule},
        // Capitals.
        {u"KRAKÓW", u"w KRAKOWIE", LocativeSource::Table},
        // Nothing certain: no form.
        {u"Saint-Lô", nullptr},
        {u"Somewhere", nullptr},
        {u"Końskie", nullptr},
        {u"", nullptr},
    };
    for (const LocativeCase &c : cases) {
        const QString town = QString::fromUtf16(c.town);
        const std::optional<PlaceLocative> l = declension.locative(town);
        if (!c.phrase) {
            EXPECT_FALSE(l.has_value()) << town.toStdString() << " → " << (l ? l->phrase() : QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(l.has_value()) << town.toStdString();
        EXPECT_EQ(l->phrase(), QString::fromUtf16(c.phrase)) << town.toStdString();
        EXPECT_EQ(l->source, c.source) << town.toStdString();
    }
}

TEST(PlaceLocative, PrepositionWe)
{
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"Wrocławiu", u"we"}, {u"Wschowie", u"we"}, {u"Fromborku", u"we"}, {u"Lwowie", u"we"},
        {u"Wleniu", u"we"},    {u"Wadowicach", u"w"}, {u"Wyszkowie", u"w"}, {u"Fordonie", u"w"},
        {u"Krakowie", u"w"},   {u"Łodzi", u"w"},      {u"Łańcucie", u"w"},  {u"W", u"w"},
    };
    for (const auto &[form, preposition] : cases)
        EXPECT_EQ(prepositionBefore(QStringView(form)), QString::fromUtf16(preposition))
            << QString::fromUtf16(form).toStdString();
}

TEST(PlaceLocative, InASentence)
{
    const PlaceDeclension declension{ProgramFolder(QString())};
    PlaceStyle off;
    PlaceStyle on;
    on.locative = true;
    const auto sentence = [&](const char16_t *written, const PlaceStyle &style) {
        return placeInSentence(parsePlace(QStringView(written), style.form), style, declension);
    };
    EXPECT_EQ(sentence(u"Kraków, Polska", off), u"w miejscowości Kraków"_s);
    EXPECT_EQ(sentence(u"Kraków, Polska", on), u"w Krakowie"_s);
    EXPECT_EQ(sentence(u"Kościół św. Mikołaja, Imielno, Polska", off),
              u"w miejscowości Imielno (kościół św. Mikołaja)"_s);
    EXPECT_EQ(sentence(u"Kościół św. Mikołaja, Imielno, Polska", on),
              u"w Imielnie (kościół św. Mikołaja)"_s);
    EXPECT_EQ(sentence(u", Saint-Lô, 50502, Manche, Normandie, France", on),
              u"w miejscowości Saint-Lô (Francja)"_s);
    EXPECT_EQ(sentence(u"Lwów, Ukraina", on), u"we Lwowie (Ukraina)"_s);
    EXPECT_EQ(sentence(u"Warszawa", on), u"w Warszawie"_s);
    // A country alone is declined when its form is certain, in either style.
    EXPECT_EQ(sentence(u", , , , Ireland", off), u"w Irlandii"_s);
    EXPECT_EQ(sentence(u"Ukraine", on), u"na Ukrainie"_s);
    EXPECT_EQ(sentence(u"Francja", off), u"we Francji"_s);
    EXPECT_EQ(sentence(u"Northern Ireland", off), u"w Irlandii Północnej"_s);
    EXPECT_EQ(sentence(u"", on), QString());
}

TEST(PlaceLocative, TheUsersDictionaryComesFirst)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file as the dictionary editor writes it (Windows-1250, CR LF).
    const auto row = [](const char16_t *town, const char16_t *locative) {
        DeclensionEntry e;
        e.Mianownik = QString::fromUtf16(town);
        e.Miejscownik = QString::fromUtf16(locative);
        return e;
    };
    ASSERT_TRUE(writeDictionaryFile(dir.filePath(u"SlownikM.odm"_s),
                                    {row(u"Kraków", u"Grodzie Kraka"), row(u"Hel", u"na Helu"),
                                     row(u"Końskie", u"Końskich"),
                                     row(u"Saint-Lô", u""), // no locative: passed over
                                     row(u"Wilno", u"we Wilnie")}));
    PlaceDeclension declension{ProgramFolder(dir.path())};
    declension.LoadUserPlaces();
    ASSERT_EQ(declension.UserPlaces().size(), 5u);

    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"Kraków", u"w Grodzie Kraka"}, {u"Hel", u"na Helu"},     {u"Końskie", u"w Końskich"},
        {u"Wilno", u"we Wilnie"},        {u"Warszawa", u"w Warszawie"},
    };
    for (const auto &[town, phrase] : cases) {
        const std::optional<PlaceLocative> l = declension.locative(QString::fromUtf16(town));
        ASSERT_TRUE(l.has_value()) << QString::fromUtf16(town).toStdString();
        EXPECT_EQ(l->phrase(), QString::fromUtf16(phrase));
    }
    EXPECT_EQ(declension.locative(u"Kraków"_s)->source, LocativeSource::UserDictionary);
    EXPECT_EQ(declension.locative(u"Kraków"_s)->row, 0);
    EXPECT_FALSE(declension.locative(u"Saint-Lô"_s).has_value());

    // An absent file: one empty row, and the table answers.
    PlaceDeclension none{ProgramFolder(dir.filePath(u"nic"_s))};
    none.LoadUserPlaces();
    EXPECT_EQ(none.UserPlaces().size(), 1u);
    EXPECT_EQ(none.locative(u"Kraków"_s)->phrase(), u"w Krakowie"_s);
}

TEST(PlaceTable, ReadsItsFormat)
{
    const PlaceTable table = PlaceTable::fromText(
        u"# comment\n"
        "R\tów\tm\towie\t443\t1.0000\n"
        "A\tnowy\n"
        "N\tsącz\tm\t0u\n"
        "N\tKraków\tm\t2owie\n"
        "N\tKońskie\t?\n"_s);
    ASSERT_NE(table.noun(u"Kraków"_s), nullptr);
    EXPECT_EQ(table.noun(u"Kraków"_s)->locative, u"Krakowie"_s);
    EXPECT_EQ(table.noun(u"Kraków"_s)->cls, PlaceClass::Masculine);
    EXPECT_TRUE(table.noun(u"Końskie"_s)->ambiguous());
    EXPECT_EQ(table.noun(u"Warszawa"_s), nullptr);
    EXPECT_TRUE(table.isAdjective(u"nowy"_s));
    ASSERT_NE(table.rule(u"Tarnów"_s), nullptr);
    EXPECT_EQ(table.rule(u"Tarnów"_s)->replacement, u"owie"_s);
    EXPECT_EQ(table.rule(u"ów"_s), nullptr); // the ending alone is no name

    PlaceDeclension declension{ProgramFolder(QString()), table};
    EXPECT_EQ(declension.locative(u"Nowy Sącz"_s)->phrase(), u"w Nowym Sączu"_s);
    EXPECT_FALSE(declension.locative(u"Końskie"_s).has_value());
    EXPECT_EQ(declension.locative(u"Tarnów"_s)->source, LocativeSource::Rule);
}

TEST(PlaceTable, TheBuiltInTableIsThere)
{
    const PlaceTable &table = PlaceTable::builtIn();
    EXPECT_GT(table.nounCount(), 30000);
    EXPECT_GT(table.ruleCount(), 20);
    EXPECT_GT(table.adjectiveCount(), 50);
}

} // namespace
