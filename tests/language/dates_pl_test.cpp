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
