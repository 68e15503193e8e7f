#include "gedcom/dates.h"

#include <gtest/gtest.h>

using namespace potomnik;

namespace {

const char *kindName(DateKind k)
{
    switch (k) {
    case DateKind::None: return "None";
    case DateKind::Exact: return "Exact";
    case DateKind::About: return "About";
    case DateKind::Calculated: return "Calculated";
    case DateKind::Estimated: return "Estimated";
    case DateKind::Before: return "Before";
    case DateKind::After: return "After";
    case DateKind::Between: return "Between";
    case DateKind::FromTo: return "FromTo";
    case DateKind::From: return "From";
    case DateKind::To: return "To";
    case DateKind::Interpreted: return "Interpreted";
    case DateKind::Phrase: return "Phrase";
    case DateKind::Unreadable: return "Unreadable";
    }
    return "?";
}

// The kind, the points in their short form and the phrase after "|".
std::string described(const DateValue &v)
{
    std::string s = kindName(v.kind());
    if (v.hasPoint())
        s += ' ' + v.first().normalised().toStdString();
    if (v.hasTwoPoints())
        s += ' ' + v.second().normalised().toStdString();
    if (!v.phrase().isEmpty())
        s += " |" + v.phrase().toString().toStdString();
    if (v.zeroDropped())
        s += " (0)";
    return s;
}

struct ReadCase {
    const char *text;
    const char *expected;
};

TEST(DateValueRead, EveryFormOfRealFilesAndOfPeopleTyping)
{
    const ReadCase cases[] = {
        // GEDCOM's exact dates, any letter case, any spaces.
        {"12 MAR 1900", "Exact 1900-03-12"},
        {"12 mar 1900", "Exact 1900-03-12"},
        {"MAR 1900", "Exact 1900-03"},
        {"1900", "Exact 1900"},
        {"       1027", "Exact 1027"},
        {"  5 MAY 1980 ", "Exact 1980-05-05"},
        {"Dec 1859", "Exact 1859-12"},
        {"20 JUL", "Exact 07-20"},
        {"10 JAN", "Exact 01-10"},
        {"950", "Exact 950"},
        {"0005", "Exact 5"},
        // Polish, English, German and Latin month words, Roman numerals.
        {"12 stycznia 1900", "Exact 1900-01-12"},
        {"12 styczeń 1900", "Exact 1900-01-12"},
        {"12 sty 1900", "Exact 1900-01-12"},
        {"3 maja 1791", "Exact 1791-05-03"},
        {"7 WRZESIEŃ 1939", "Exact 1939-09-07"},
        {"2 paź 1920", "Exact 1920-10-02"},
        {"2 pazdziernika 1920", "Exact 1920-10-02"},
        {"czerwiec 1920", "Exact 1920-06"},
        {"w marcu 1900 r.", "Exact 1900-03"},
        {"dnia 12 marca 1900 roku", "Exact 1900-03-12"},
        {"March 12, 1900", "Exact 1900-03-12"},
        {"12 Dezember 1900", "Exact 1900-12-12"},
        {"12 Mär 1900", "Exact 1900-03-12"},
        {"12 Februarii 1750", "Exact 1750-02-12"},
        {"12 III 1900", "Exact 1900-03-12"},
        {"12.XI.1900", "Exact 1900-11-12"},
        // Numeric dates.
        {"12.05.1900", "Exact 1900-05-12"},
        {"12-MAR-1900", "Exact 1900-03-12"},
        {"1900-05-12", "Exact 1900-05-12"},
        {"12-05-1900", "Exact 1900-05-12"},
        {"05.1900", "Exact 1900-05"},
        {"1900-05", "Exact 1900-05"},
        {"12.05", "Exact 05-12"},
        // Qualifiers in any case, with or without a period; the program's signs.
        {"ABT 1850", "About 1850"},
        {"abt. 1850", "About 1850"},
        {"ABT    1986", "About 1986"},
        {"about 1933", "About 1933"},
        {"ok. 1850", "About 1850"},
        {"ok 1850", "About 1850"},
        {"około 1850", "About 1850"},
        {"ca 1850", "About 1850"},
        {"ca. 1850", "About 1850"},
        {"c. 1850", "About 1850"},
        {"circa 1850", "About 1850"},
        {"1850?", "About 1850"},
        {"~MAR 1900", "About 1900-03"},
        {"CAL 31 DEC 1997", "Calculated 1997-12-31"},
        {"EST 30 DEC 1997", "Estimated 1997-12-30"},
        {"BEF 1 JAN 1900", "Before 1900-01-01"},
        {"Bef. 1900", "Before 1900"},
        {"przed 1900", "Before 1900"},
        {"<1850", "Before 1850"},
        {"AFT 1900", "After 1900"},
        {"po 12 marca 1900", "After 1900-03-12"},
        {">1900", "After 1900"},
        // Ranges and periods.
        {"BET 13 NOV 1823 AND 18 JAN 1830", "Between 1823-11-13 1830-01-18"},
        {"BET 1850 AND 1860", "Between 1850 1860"},
        {"bet. 1850 and 1860", "Between 1850 1860"},
        {"między 1850 a 1860", "Between 1850 1860"},
        {"między 1850 i 1860", "Between 1850 1860"},
        {"BET MAY 1979 AND AUG 1979", "Between 1979-05 1979-08"},
        {"1850-1860", "Between 1850 1860"},
        {"1850 - 1860", "Between 1850 1860"},
        {"AFT 1850 BEF 1860", "Between 1850 1860"},
        {"FROM 1945 TO 1946", "FromTo 1945 1946"},
        {"from 1900 to 1905", "FromTo 1900 1905"},
        {"FROM Jan 1820 TO DEC 1825", "FromTo 1820-01 1825-12"},
        {"FROM APR 2000 TO 5 MAR 2001", "FromTo 2000-04 2001-03-05"},
        {"od 1831 do 1840", "FromTo 1831 1840"},
        {"FROM 3 MAY 1945", "From 1945-05-03"},
        {"TO 1946", "To 1946"},
        {"TO 31 DEC 1997", "To 1997-12-31"},
        // Dual years.
        {"11 MAR 1698/99", "Exact 1698/99-03-11"},
        {"1698/1699", "Exact 1698/1699"},
        {"27 OCT 1699/00", "Exact 1699/00-10-27"},
        {"FEB 1731/32", "Exact 1731/32-02"},
        {"       1027/1028", "Exact 1027/1028"},
        {"ABT    1103/1105", "About 1103/1105"},
        {"BET 5 APR 1712/13 AND 28 SEP 1714/15", "Between 1712/13-04-05 1714/15-09-28"},
        {"1700/1699", "Unreadable"},
        // Before Christ.
        {"44 B.C.", "Exact 44 p.n.e."},
        {"ABT 560 BC", "About 560 p.n.e."},
        {"5 AUG 1100 B.C.", "Exact 1100-08-05 p.n.e."},
        {"5 MAY 0005 B.C.", "Exact 5-05-05 p.n.e."},
        {"44 p.n.e.", "Exact 44 p.n.e."},
        {"44 BCE", "Exact 44 p.n.e."},
        {"1900 AD", "Exact 1900"},
        // Calendars: escapes of GEDCOM 5.5, words of 7.0, month words of their own.
        {"@#DJULIAN@ 1 JAN 1700", "Exact 1700-01-01 (jul.)"},
        {"@#DJULIAN@ 11 FEB 1731/32", "Exact 1731/32-02-11 (jul.)"},
        {"@#DJULIAN@ 15 MAR 44 BC", "Exact 44-03-15 p.n.e. (jul.)"},
        {"JULIAN 1 JAN 1700", "Exact 1700-01-01 (jul.)"},
        {"@#DGREGORIAN@ 1 JAN 1700", "Exact 1700-01-01"},
        {"@#DFRENCH R@ 1 VEND 12", "Exact 12-01-01 (fr. rep.)"},
        {"@#DFRENCH R@ 5 COMP 1", "Exact 1-13-05 (fr. rep.)"},
        {"@#DFRENCH R@ THER 2", "Exact 2-11 (fr. rep.)"},
        {"FRENCH_R 18 BRUM 8", "Exact 8-02-18 (fr. rep.)"},
        {"5 VEND 0010", "Exact 10-01-05 (fr. rep.)"},
        {"@#DHEBREW@ 1 TSH 5784", "Exact 5784-01-01 (hebr.)"},
        {"@#DHEBREW@ 14 ADS 5784", "Exact 5784-07-14 (hebr.)"},
        {"@#DHEBREW@ 14 ADS 5785", "Unreadable"},
        {"FROM 25 SVN 5757 TO 26 IYR 5757", "FromTo 5757-10-25 (hebr.) 5757-09-26 (hebr.)"},
        {"BET 1700 AND @#DJULIAN@ 1750", "Between 1700 1750 (jul.)"},
        {"ABT @#DJULIAN@ MAR 1066", "About 1066-03 (jul.)"},
        {"@#DJULIAN@ 1 VEND 12", "Unreadable"},
        {"@#DROMAN@ 12 AUC", "Unreadable"},
        {"@#DUNKNOWN@ 12", "Unreadable"},
        // Phrases.
        {"INT 1850 (wg spisu)", "Interpreted 1850 |wg spisu"},
        {"INT @#DJULIAN@ 1700 (about seventeen hundred)", "Interpreted 1700 (jul.) |about seventeen hundred"},
        {"(w czasie wojny)", "Phrase |w czasie wojny"},
        {"(No idea of the date)", "Phrase |No idea of the date"},
        {"(ok. 1850)", "Phrase |ok. 1850"},
        {"1850 (wg spisu", "Exact 1850 |wg spisu"},
        // Days that do not exist, texts that are no date.
        {"31 FEB 1900", "Unreadable"},
        {"29 FEB 1900", "Unreadable"},
        {"29 FEB 1904", "Exact 1904-02-29"},
        {"29 FEB 1700", "Unreadable"},
        {"@#DJULIAN@ 29 FEB 1700", "Exact 1700-02-29 (jul.)"},
        {"31 APR 1900", "Unreadable"},
        {"5 13 1900", "Unreadable"},
        {"32 JAN 1900", "Unreadable"},
        {"0 JAN 1900", "Exact 1900-01 (0)"},
        {"00 JAN 1900", "Exact 1900-01 (0)"},
        {"00.00.1900", "Exact 1900 (0)"},
        {"0", "Unreadable"},
        {"?", "Unreadable"},
        {"12/05/1900", "Unreadable"},
        {"nieznana", "Unreadable"},
        {"ABT", "Unreadable"},
        {"BET 1850", "Unreadable"},
        {"12 MAR 1900 ABT", "Unreadable"},
        {"1 2 3 1900", "Unreadable"},
        {"99999999999999999999", "Unreadable"},
        {"12345", "Unreadable"},
        {"()", "Unreadable"},
        {"", "None"},
        {"   ", "None"},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.text);
        const DateValue v = DateValue::read(QString::fromUtf8(c.text));
        EXPECT_EQ(described(v), std::string(c.expected));
        EXPECT_EQ(v.text(), QString::fromUtf8(c.text));
        // The reader hands dates over as UTF-8 bytes: they read the same.
        EXPECT_EQ(DateValue::read(QByteArrayView(c.text)), v);
    }
}

TEST(DateValueRead, Gedcom7PhraseLine)
{
    const DateValue range = DateValue::read(QStringLiteral("FROM 1700 TO 1800"))
                                .withPhrase(QStringLiteral("No date phrase"));
    EXPECT_EQ(described(range), "FromTo 1700 1800 |No date phrase");
    const DateValue alone = DateValue().withPhrase(QStringLiteral("w czasie wojny"));
    EXPECT_EQ(described(alone), "Phrase |w czasie wojny");
    const DateValue none = DateValue::read(QStringLiteral("1900")).withPhrase(QStringLiteral(" "));
    EXPECT_EQ(described(none), "Exact 1900");
}

TEST(DateValueRead, NormalisedShortForm)
{
    const ReadCase cases[] = {
        {"3 maja 1791", "1791-05-03"},
        {"ABT 1850", "ok. 1850"},
        {"BEF MAR 1900", "przed 1900-03"},
        {"AFT 1900", "po 1900"},
        {"BET 1850 AND 1860", "między 1850 a 1860"},
        {"FROM 1945 TO 1946", "od 1945 do 1946"},
        {"FROM 1945", "od 1945"},
        {"TO 1946", "do 1946"},
        {"INT 1850 (wg spisu)", "1850 (wg spisu)"},
        {"(w czasie wojny)", "w czasie wojny"},
        {" 31 FEB 1900 ", "31 FEB 1900"},
        {"11 MAR 1698/99", "1698/99-03-11"},
        {"44 B.C.", "44 p.n.e."},
        {"", ""},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateValue::read(QString::fromUtf8(c.text)).normalised(), QString::fromUtf8(c.expected));
    }
}

// The days a date may mean, as Gregorian days (an empty text for an open end).
std::string days(const DateValue &v)
{
    const DayRange r = v.range();
    const auto day = [](const std::optional<qint64> &n) {
        if (!n)
            return std::string("-");
        const calendars::GregorianDay g = calendars::gregorianDay(*n);
        return QStringLiteral("%1-%2-%3").arg(g.year).arg(g.month, 2, 10, QLatin1Char('0'))
            .arg(g.day, 2, 10, QLatin1Char('0')).toStdString();
    };
    return day(r.earliest) + ".." + day(r.latest) + (r.approximate ? " ~" : "");
}

TEST(DateValueRead, TheDaysADateMayMean)
{
    const ReadCase cases[] = {
        {"12 MAR 1900", "1900-03-12..1900-03-12"},
        {"FEB 1900", "1900-02-01..1900-02-28"},
        {"1900", "1900-01-01..1900-12-31"},
        {"ABT 1850", "1850-01-01..1850-12-31 ~"},
        {"BEF 12 JAN 1857", "-..1857-01-11"},
        {"AFT 1900", "1901-01-01..-"},
        {"BET 1850 AND 1860", "1850-01-01..1860-12-31"},
        {"BET 1860 AND 1850", "1850-01-01..1860-12-31"},
        {"FROM 1945", "1945-01-01..-"},
        {"TO 1946", "-..1946-12-31"},
        // A day of a dual year lies in the later year; the year alone in either.
        {"11 MAR 1698/99", "1699-03-11..1699-03-11"},
        {"1698/99", "1698-01-01..1699-12-31"},
        {"1103/1105", "1103-01-01..1105-12-31"},
        // Other calendars on the Gregorian line.
        {"@#DJULIAN@ 1 JAN 1700", "1700-01-11..1700-01-11"},
        {"@#DJULIAN@ 4 OCT 1582", "1582-10-14..1582-10-14"},
        {"@#DFRENCH R@ 1 VEND 1", "1792-09-22..1792-09-22"},
        {"@#DFRENCH R@ 18 BRUM 8", "1799-11-09..1799-11-09"},
        {"@#DFRENCH R@ 9 THER 2", "1794-07-27..1794-07-27"},
        {"@#DFRENCH R@ 1 VEND 12", "1803-09-24..1803-09-24"},
        {"@#DHEBREW@ 1 TSH 5784", "2023-09-16..2023-09-16"},
        {"@#DHEBREW@ 15 NSN 5784", "2024-04-23..2024-04-23"},
        {"@#DHEBREW@ 14 ADS 5784", "2024-03-24..2024-03-24"},
        {"@#DHEBREW@ 14 ADR 5784", "2024-02-23..2024-02-23"},
        {"@#DHEBREW@ 14 ADR 5783", "2023-03-07..2023-03-07"},
        {"@#DHEBREW@ 5784", "2023-09-16..2024-10-02"},
        {"44 B.C.", "-43-01-01..-43-12-31"},
        // No days: no year, a phrase, an unreadable text.
        {"20 JUL", "-..-"},
        {"BET 20 JUL AND 1900", "-..-"},
        {"(w czasie wojny)", "-..-"},
        {"31 FEB 1900", "-..-"},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(days(DateValue::read(QString::fromUtf8(c.text))), std::string(c.expected));
    }
}

} // namespace
