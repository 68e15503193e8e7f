#include "language/dates_pl.h"

#include "language/languageerror.h"

#include <gtest/gtest.h>

#include <array>

using namespace potomnik;

namespace {

struct PhraseCase {
    const char *datas;
    int typ;
    const char *okres;
    const char *expected;
};

TEST(DataPL, PhrasesInTheGenitive)
{
    const PhraseCase cases[] = {
        // Full dates; the day loses its leading zero.
        {"1900-03-12", 1, "", "dnia 12 marca 1900 roku"},
        {"1900-03-05", 2, "", "5 marca 1900 roku"},
        {"2026-12-11", 3, "", "11 grudnia 2026"},
        {"0950-03-05", 2, "", "5 marca 950 roku"},
        // A qualifier takes the place of "dnia".
        {"1900-03-12", 1, "przed ", "przed 12 marca 1900 roku"},
        {"1900-03-12", 1, "około ", "około 12 marca 1900 roku"},
        {"1900-03-12", 1, "po ", "po 12 marca 1900 roku"},
        {"1900-03-12", 2, "przed ", "przed 12 marca 1900 roku"},
        {"1900-03-12", 3, "po ", "po 12 marca 1900"},
        {"1900-03-12", 1, "około", "około 12 marca 1900 roku"},
        // Short full dates keep their day; day-first texts are full dates too.
        {"1900-5-3", 1, "", "dnia 3 maja 1900 roku"},
        {"1900-1-1", 2, "", "1 stycznia 1900 roku"},
        {"12-05-1900", 1, "", "dnia 12 maja 1900 roku"},
        {"3-5-1791", 2, "", "3 maja 1791 roku"},
        // Month and year: the qualifier governs the month's case.
        {"1900-03", 1, "", "w marcu 1900 roku"},
        {"1900-03", 2, "", "w marcu 1900 roku"},
        {"1900-03", 3, "", "w marcu 1900"},
        {"1900-09", 2, "", "we wrześniu 1900 roku"},
        {"1900-03", 2, "przed ", "przed marcem 1900 roku"},
        {"1900-03", 1, "około ", "około marca 1900 roku"},
        {"1900-03", 2, "po ", "po marcu 1900 roku"},
        {"1900-09", 2, "po ", "po wrześniu 1900 roku"},
        {"1900-03", 3, "przed ", "przed marcem 1900"},
        {"1900-3", 1, "", "w marcu 1900 roku"},
        {"950-3", 1, "", "w marcu 950 roku"},
        // A year alone.
        {"1900", 1, "", "w 1900 roku"},
        {"1900", 2, "", "w 1900 roku"},
        {"1900", 2, "przed ", "przed 1900 rokiem"},
        {"1900", 2, "około ", "około 1900 roku"},
        {"1900", 1, "po ", "po 1900 roku"},
        {"1900", 3, "przed ", "1900"},
        {"950", 2, "", "w 950 roku"},
        {" 1900 ", 1, "", "w 1900 roku"},
        // Month and day without a year.
        {"03-12", 2, "", "12 marca"},
        {"03-12", 1, "", "12 marca"},
        {"03-12", 2, "przed ", "przed 12 marca"},
        {"03-12", 3, "", "12 marca"},
        {"12-03", 2, "", "3 grudnia"},
        {"02-29", 2, "", "29 lutego"},
        // Other Typ values.
        {"1900-03-12", 0, "", ""},
        {"1900", 4, "", ""},
        {"nie data", 4, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.datas << " typ " << c.typ << " okres '" << c.okres
                                        << "'");
        EXPECT_EQ(dataPL(QString::fromUtf8(c.datas), 1, c.typ, QString::fromUtf8(c.okres)),
                  QString::fromUtf8(c.expected));
    }
}

struct WordsCase {
    const char *date; // as the file writes it
    const char *typ1; // the words with Typ 1 ("dnia" before a day)
    const char *typ2; // with Typ 2, when they differ
};

TEST(DataPL, WordsOfEveryDateForm)
{
    const WordsCase cases[] = {
        // Exact dates.
        {"12 MAR 1900", "dnia 12 marca 1900 roku", "12 marca 1900 roku"},
        {"5 MAR 1900", "dnia 5 marca 1900 roku", "5 marca 1900 roku"},
        {"MAR 1900", "w marcu 1900 roku", nullptr},
        {"SEP 1900", "we wrześniu 1900 roku", nullptr},
        {"1900", "w 1900 roku", nullptr},
        {"950", "w 950 roku", nullptr},
        {"20 JUL", "20 lipca", nullptr},
        // Ranges and periods.
        {"BET 13 NOV 1823 AND 18 JAN 1830", "między 13 listopada 1823 a 18 stycznia 1830 roku", nullptr},
        {"BET 1850 AND 1860", "między 1850 a 1860 rokiem", nullptr},
        {"między 1850 a 1860", "między 1850 a 1860 rokiem", nullptr},
        {"BET MAY 1979 AND AUG 1979", "między majem 1979 a sierpniem 1979 roku", nullptr},
        {"BET 1823 AND 18 JAN 1830", "między 1823 rokiem a 18 stycznia 1830 roku", nullptr},
        {"FROM 1945 TO 1946", "od 1945 do 1946 roku", nullptr},
        {"FROM 3 MAY 1945", "od 3 maja 1945 roku", nullptr},
        {"TO 1946", "do 1946 roku", nullptr},
        {"FROM APR 2000 TO 5 MAR 2001", "od kwietnia 2000 roku do 5 marca 2001 roku", nullptr},
        {"FROM 1 JAN 1980 TO 1 FEB 1982", "od 1 stycznia 1980 do 1 lutego 1982 roku", nullptr},
        {"od 1831 do 1840", "od 1831 do 1840 roku", nullptr},
        // Qualifiers: the case follows the preposition.
        {"ABT 1850", "około 1850 roku", nullptr},
        {"ok. 1850", "około 1850 roku", nullptr},
        {"about 1850", "około 1850 roku", nullptr},
        {"circa 1850", "około 1850 roku", nullptr},
        {"about 1933", "około 1933 roku", nullptr},
        {"CAL 1850", "około 1850 roku", nullptr},
        {"EST MAR 1850", "około marca 1850 roku", nullptr},
        {"ABT 12 MAR 1900", "około 12 marca 1900 roku", nullptr},
        {"BEF 1900", "przed 1900 rokiem", nullptr},
        {"BEF MAR 1900", "przed marcem 1900 roku", nullptr},
        {"BEF 12 JAN 1857", "przed 12 stycznia 1857 roku", nullptr},
        {"AFT 1900", "po 1900 roku", nullptr},
        {"AFT SEP 1900", "po wrześniu 1900 roku", nullptr},
        {"AFT 12 MAR 1900", "po 12 marca 1900 roku", nullptr},
        // Dual years and years before Christ.
        {"11 MAR 1698/99", "dnia 11 marca 1698/99 roku", "11 marca 1698/99 roku"},
        {"11 MAR 1775/76", "dnia 11 marca 1775/76 roku", "11 marca 1775/76 roku"},
        {"FEB 1731/32", "w lutym 1731/32 roku", nullptr},
        {"1698/1699", "w 1698/1699 roku", nullptr},
        {"44 B.C.", "w 44 roku p.n.e.", nullptr},
        {"ABT 560 BC", "około 560 roku p.n.e.", nullptr},
        {"BEF 560 BC", "przed 560 rokiem p.n.e.", nullptr},
        {"BET 100 BC AND 44 BC", "między 100 a 44 rokiem p.n.e.", nullptr},
        {"5 AUG 1100 B.C.", "dnia 5 sierpnia 1100 roku p.n.e.", "5 sierpnia 1100 roku p.n.e."},
        // Calendars.
        {"@#DJULIAN@ 1 JAN 1700", "dnia 1 stycznia 1700 roku (według kalendarza juliańskiego)",
         "1 stycznia 1700 roku (według kalendarza juliańskiego)"},
        {"@#DJULIAN@ 1066", "w 1066 roku (według kalendarza juliańskiego)", nullptr},
        {"FROM @#DJULIAN@ 1700 TO @#DJULIAN@ 1750", "od 1700 do 1750 roku (według kalendarza juliańskiego)", nullptr},
        {"BET 1700 AND @#DJULIAN@ 1750", "między 1700 rokiem a 1750 rokiem (według kalendarza juliańskiego)", nullptr},
        {"FROM @#DJULIAN@ 1700 TO 1750", "od 1700 roku (według kalendarza juliańskiego) do 1750 roku", nullptr},
        {"@#DFRENCH R@ 1 VEND 12", "dnia 1 vendémiaire'a roku XII (według kalendarza republikańskiego)",
         "1 vendémiaire'a roku XII (według kalendarza republikańskiego)"},
        {"@#DFRENCH R@ 18 BRUM 8", "dnia 18 brumaire'a roku VIII (według kalendarza republikańskiego)",
         "18 brumaire'a roku VIII (według kalendarza republikańskiego)"},
        {"@#DFRENCH R@ THER 2", "w miesiącu thermidor roku II (według kalendarza republikańskiego)", nullptr},
        {"@#DFRENCH R@ 7", "w roku VII (według kalendarza republikańskiego)", nullptr},
        {"BEF @#DFRENCH R@ 7", "przed rokiem VII (według kalendarza republikańskiego)", nullptr},
        {"@#DFRENCH R@ 5 COMP 1", "dnia 5 dnia dopełniającego roku I (według kalendarza republikańskiego)",
         "5 dnia dopełniającego roku I (według kalendarza republikańskiego)"},
        {"@#DHEBREW@ 15 NSN 5784", "dnia 15 nisan 5784 roku (według kalendarza żydowskiego)",
         "15 nisan 5784 roku (według kalendarza żydowskiego)"},
        {"@#DHEBREW@ 14 ADR 5784", "dnia 14 adar I 5784 roku (według kalendarza żydowskiego)",
         "14 adar I 5784 roku (według kalendarza żydowskiego)"},
        {"@#DHEBREW@ 14 ADR 5783", "dnia 14 adar 5783 roku (według kalendarza żydowskiego)",
         "14 adar 5783 roku (według kalendarza żydowskiego)"},
        {"@#DHEBREW@ NSN 5784", "w miesiącu nisan 5784 roku (według kalendarza żydowskiego)", nullptr},
        {"@#DHEBREW@ 5784", "w 5784 roku (według kalendarza żydowskiego)", nullptr},
        // Phrases.
        {"INT 1850 (wg spisu)", "w 1850 roku (wg spisu)", nullptr},
        {"INT 12 MAR 1900 (wg metryki)", "dnia 12 marca 1900 roku (wg metryki)",
         "12 marca 1900 roku (wg metryki)"},
        {"(w czasie wojny)", "w czasie wojny", nullptr},
        {"(ok. 1850)", "ok. 1850", nullptr},
        // A zero day: the month and year that were given.
        {"0 JAN 1900", "w styczniu 1900 roku", nullptr},
        // Unreadable texts stay as written; no date gives nothing.
        {"31 FEB 1900", "31 FEB 1900", nullptr},
        {" nieznana ", "nieznana", nullptr},
        {"", "", nullptr},
    };
    for (const WordsCase &c : cases) {
        SCOPED_TRACE(c.date);
        const DateValue v = DateValue::read(QString::fromUtf8(c.date));
        EXPECT_EQ(dataPL(v, 1, 1), QString::fromUtf8(c.typ1));
        EXPECT_EQ(dataPL(v, 1, 2), QString::fromUtf8(c.typ2 ? c.typ2 : c.typ1));
    }
}

TEST(DataPL, ValueWithoutYearWords)
{
    const WordsCase cases[] = {
        {"12 MAR 1900", "12 marca 1900", nullptr},
        {"MAR 1900", "w marcu 1900", nullptr},
        {"1900", "w 1900", nullptr},
        {"BET 1850 AND 1860", "między 1850 a 1860", nullptr},
    };
    for (const WordsCase &c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(dataPL(DateValue::read(QString::fromUtf8(c.date)), 1, 3), QString::fromUtf8(c.typ1));
    }
    EXPECT_EQ(dataPL(DateValue::read(u"12 MAR 1900"), 1, 0), QString());
    EXPECT_THROW(dataPL(DateValue::read(u"12 MAR 1900"), 3, 1), LanguageError);
}

TEST(DataPL, EveryMonthInEveryCase)
{
    struct Row {
        const char16_t *nominative, *genitive, *in, *before, *after;
    };
    const std::array<Row, 12> rows = {{
        {u"styczeń", u"stycznia", u"w styczniu", u"styczniem", u"styczniu"},
        {u"luty", u"lutego", u"w lutym", u"lutym", u"lutym"},
        {u"marzec", u"marca", u"w marcu", u"marcem", u"marcu"},
        {u"kwiecień", u"kwietnia", u"w kwietniu", u"kwietniem", u"kwietniu"},
        {u"maj", u"maja", u"w maju", u"majem", u"maju"},
        {u"czerwiec", u"czerwca", u"w czerwcu", u"czerwcem", u"czerwcu"},
        {u"lipiec", u"lipca", u"w lipcu", u"lipcem", u"lipcu"},
        {u"sierpień", u"sierpnia", u"w sierpniu", u"sierpniem", u"sierpniu"},
        {u"wrzesień", u"września", u"we wrześniu", u"wrześniem", u"wrześniu"},
        {u"październik", u"października", u"w październiku", u"październikiem",
         u"październiku"},
        {u"listopad", u"listopada", u"w listopadzie", u"listopadem", u"listopadzie"},
        {u"grudzień", u"grudnia", u"w grudniu", u"grudniem", u"grudniu"},
    }};
    using namespace Qt::StringLiterals;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const Row &r = rows[size_t(m - 1)];
        const QString full = u"1900-%1-2"_s.arg(m);
        const QString monthYear = u"1900-%1"_s.arg(m);
        const QString n = QString::fromUtf16(r.nominative), g = QString::fromUtf16(r.genitive),
                      in = QString::fromUtf16(r.in);
        EXPECT_EQ(dataPL(full, 0, 3, u""), u"2 "_s + n + u" 1900"_s);
        EXPECT_EQ(dataPL(full, 1, 3, u""), u"2 "_s + g + u" 1900"_s);
        EXPECT_EQ(dataPL(full, 2, 3, u""), u"2 "_s + in + u" 1900"_s);
        EXPECT_EQ(dataPL(monthYear, 0, 3, u""), n + u" 1900"_s);
        EXPECT_EQ(dataPL(monthYear, 1, 3, u""), in + u" 1900"_s);
        EXPECT_EQ(dataPL(monthYear, 2, 3, u""), in + u" 1900"_s);
        EXPECT_EQ(dataPL(monthYear, 1, 3, u"przed "),
                  u"przed "_s + QString::fromUtf16(r.before) + u" 1900"_s);
        EXPECT_EQ(dataPL(monthYear, 1, 3, u"około "), u"około "_s + g + u" 1900"_s);
        EXPECT_EQ(dataPL(monthYear, 1, 3, u"po "),
                  u"po "_s + QString::fromUtf16(r.after) + u" 1900"_s);
    }
}

TEST(DataPL, TodayAsQDate)
{
    EXPECT_EQ(dataPL(QDate(2026, 12, 11), 1, 3, u""), u"11 grudnia 2026");
    EXPECT_EQ(dataPL(QDate(2026, 1, 5), 1, 1, u""), u"dnia 5 stycznia 2026 roku");
    EXPECT_THROW(dataPL(QDate(), 1, 3, u""), LanguageError);
}

TEST(DataPL, ErrorsPassToTheCaller)
{
    const struct {
        const char *datas;
        int odmiana;
        const char *okres;
        LanguageError::Kind kind;
    } cases[] = {
        {"", 1, "", LanguageError::Kind::InvalidDate},
        {"abc", 1, "", LanguageError::Kind::InvalidDate},
        {"1900-13", 1, "", LanguageError::Kind::InvalidDate},
        {"1900-02-30", 1, "", LanguageError::Kind::InvalidDate},
        {"1900-00", 1, "", LanguageError::Kind::InvalidDate},
        {"1900-03-12-1", 1, "", LanguageError::Kind::InvalidDate},
        {"1900/03/12", 1, "", LanguageError::Kind::InvalidDate},
        {"12 MAR 1900", 1, "", LanguageError::Kind::InvalidDate},
        {"1900-03", 3, "", LanguageError::Kind::InvalidArgument},
        {"1900-03", -1, "", LanguageError::Kind::InvalidArgument},
        {"1900-03", 1, "ok. ", LanguageError::Kind::InvalidArgument},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.datas);
        try {
            dataPL(QString::fromUtf8(c.datas), c.odmiana, 1, QString::fromUtf8(c.okres));
            ADD_FAILURE() << "no error";
        } catch (const LanguageError &e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_FALSE(e.description().isEmpty());
        }
    }
}

} // namespace
