// How user text goes into the book's formats: the RTF and HTML escapes, the
// names of anchors and the paths of links.

#include "book/textcoding.h"

#include <gtest/gtest.h>

using namespace potomnik;
using namespace Qt::StringLiterals;

namespace {

// One row of a coding table: the text as the user wrote it and the exact string the function must
// return for it.
struct Coding {
    const char16_t *text;
    const char16_t *expected;
};

TEST(KodujRTF, EscapesEverythingThatIsNotPlainAscii)
{
    const Coding cases[] = {
        {u"Jan Kowalski, 1900-1950.", u"Jan Kowalski, 1900-1950."},
        {u"Łódź", u"\\u321\\'3f\\u243\\'3fd\\u378\\'3f"},
        {u"{\\par}", u"\\{\\\\par\\}"},
        {u"a\tb", u"a\\tab b"},
        {u"a\r\nb\rc\nd", u"a\\line b\\line c\\line d"},
        {u"a\u0001b\u007fc", u"abc"},
        {u"\u00a0", u"\\u160\\'3f"},
        {u"\u7fff\u8000\uffff", u"\\u32767\\'3f\\u-32768\\'3f\\u-1\\'3f"},
        {u"\U0001D11E", u"\\u-10188\\'3f\\u-8930\\'3f"}, // two UTF-16 units
        {u"", u""},
    };
    for (const Coding &c : cases)
        EXPECT_EQ(KodujRTF(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected));
}

TEST(HtmlText, EscapesTheFiveMarkupCharacters)
{
    EXPECT_EQ(htmlText(u"Kraków"_s), u"Kraków"_s);
    EXPECT_EQ(htmlText(u"<a href=\"x\">Tom & Jerry's</a>"_s),
              u"&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&#39;s&lt;/a&gt;"_s);
    // Text that already looks like an entity is escaped again, so the page shows it as typed.
    EXPECT_EQ(htmlText(u"&amp;"_s), u"&amp;amp;"_s);
}

TEST(AnchorName, KeepsIdsSafeAndApart)
{
    // Letters, digits, '-', '.' and ':' pass unchanged. Any other character becomes its hex code
    // between underscores: a space (U+0020) becomes _20_ and Ł (U+0141) becomes _141_.
    const Coding cases[] = {
        {u"I1", u"I1"},
        {u"P-1.2:3", u"P-1.2:3"},
        {u"I_1", u"I_5f_1"},
        {u"I 1", u"I_20_1"},
        {u"I'1", u"I_27_1"},
        {u"Ł", u"_141_"},
    };
    for (const Coding &c : cases)
        EXPECT_EQ(anchorName(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected));
    // "_" is escaped too, so an escaped id never equals another one.
    EXPECT_NE(anchorName(u"I_20_1"), anchorName(u"I 1"));
}

TEST(LinkPath, EscapesWhatMeansSomethingInALink)
{
    // Underscores and non-ASCII letters stay; spaces and reserved characters become %XX with
    // uppercase hex.
    EXPECT_EQ(linkPath(u"ksiega_pliki"), u"ksiega_pliki"_s);
    EXPECT_EQ(linkPath(u"księga rodzinna_pliki"), u"księga%20rodzinna_pliki"_s);
    EXPECT_EQ(linkPath(u"a#b?c%d&e'f\"g<h>"), u"a%23b%3Fc%25d%26e%27f%22g%3Ch%3E"_s);
    // Backslashes become forward slashes, so a Windows-style relative path still works as a link.
    EXPECT_EQ(linkPath(u"folder\\pliki"), u"folder/pliki"_s);
}

} // namespace
