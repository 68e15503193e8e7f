// Whole books: the frame of each format around the narrative, the numbered
// sources of each generation of an RTF book, the index entries, and the links
// of an HTML book, every one of which must lead to a page and an anchor that
// are written.

#include "bookfixture.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// Józef Nowak and Wanda; their son Adam and his wife Ewa; Adam's son Cezary.
const QString Nowakowie = uR"(
0 @R@ INDI
1 NAME Józef /Nowak/
1 SEX M
1 BIRT
2 DATE 1900
2 SOUR @S1@
1 DEAT
2 DATE 1970
2 SOUR @S2@
1 FAMS @F1@
0 @W@ INDI
1 NAME Wanda /Lis/
1 SEX F
1 FAMS @F1@
0 @A@ INDI
1 NAME Adam /Nowak/
1 SEX M
1 BIRT
2 DATE 1930
2 SOUR @S1@
1 FAMC @F1@
1 FAMS @F2@
0 @E@ INDI
1 NAME Ewa /Kos/
1 SEX F
1 FAMS @F2@
0 @C@ INDI
1 NAME Cezary /Nowak/
1 SEX M
1 FAMC @F2@
0 @S1@ SOUR
1 TITL Księga chrztów
0 @S2@ SOUR
1 TITL 1
0 @F1@ FAM
1 HUSB @R@
1 WIFE @W@
1 CHIL @A@
0 @F2@ FAM
1 HUSB @A@
1 WIFE @E@
1 CHIL @C@)"_s;

// Each byte of the file becomes one character, so any byte of 128 or more in the RTF shows up as a
// character above 127 rather than being merged into a multi-byte letter; the escaping check in
// TheEntryHeadWithoutAPicture relies on this.
QString rtfBook(const QString &path)
{
    return QString::fromLatin1(readBytes(path));
}

// HTML pages are read as UTF-8, so Polish letters in the expected strings and in the anchor and
// link checks compare as written.
QString utf8File(const QString &path)
{
    return QString::fromUtf8(readBytes(path));
}

TEST(BookFrameTxt, AWholeSmallBook)
{
    BookFixture f;
    // With this off the introduction has no line counting dates, which the exact expected text
    // below relies on.
    f.settings.Statystyki = false;
    f.load(Nowakowie);
    const BookResult result = f.write(u"R"_s, BookFormatKind::Txt);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written) << result.errorText.toStdString();
    // The expected text ends lines with CR LF. Józef is number 1, Adam 3 and Cezary 5. Adam's
    // child line starts with >> because he has his own entry in generation two; Cezary has no
    // children and no entry of his own, so his line starts with spaces instead.
    EXPECT_EQ(txtBook(result.OstatLok),
              u"\r\nKsięga potomków Józefa Nowaka\r\nLiczba przed imieniem i nazwiskiem oraz (num …) "
              "przy dziecku to numer osoby w księdze; znak >> przed dzieckiem odsyła do jego własnego "
              "wpisu.\r\n\r\n\r\nPokolenie pierwsze\r\n"
              "\r\n\r\n1.  Józef Nowak urodził się w 1900 roku. \r\nZmarł w wieku 70 lat w 1970 "
              "roku.\r\n\r\nJózef poślubił Wandę Lis. \r\n\r\nDzieci z małżeństwa Józefa i "
              "Wandy:\r\n>> (num 3)\t1. Syn Adam Nowak - urodził się w 1930 roku. \r\n"
              "\r\n\r\n---------------\r\nPokolenie drugie\r\n\r\n3.  Adam Nowak (potomek Józefa) "
              "urodził się w 1930 roku. \r\n\r\nAdam poślubił Ewę Kos. \r\n\r\nDzieci z małżeństwa "
              "Adama i Ewy:\r\n   (num 5)\t1. Syn Cezary Nowak \r\n"_s);
}

TEST(BookFrameTxt, TheIntroductionCountsNoPhotographs)
{
    BookFixture f;
    f.settings.DodajFotki = true;
    // The file is not a real image. The test checks that after the count of the three dates (1900,
    // 1970 and 1930) the introduction goes straight to the separator, with no line about
    // photographs.
    writeFile(f.dir, u"jozef.jpg"_s, QByteArray("not really a picture"));
    QString records = Nowakowie;
    records.replace(u"1 NAME Józef /Nowak/\n"_s,
                    u"1 NAME Józef /Nowak/\n1 OBJE\n2 FORM jpg\n2 FILE "_s + f.dir.filePath(u"jozef.jpg"_s)
                        + u"\n"_s);
    f.load(records);
    const BookResult result = f.write(u"R"_s, BookFormatKind::Txt);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
    const QString text = txtBook(result.OstatLok);
    EXPECT_TRUE(text.contains(u"W księdze tej zapisano 3 daty.\r\n\r\n\r\n\r\n---------------\r\n"
                              "Pokolenie pierwsze"_s))
        << text.toStdString();
}

// --- RTF ------------------------------------------------------------------------------

TEST(BookFrameRtf, TheEntryHeadWithoutAPicture)
{
    BookFixture f;
    f.load(Nowakowie);
    const BookResult result = f.write(u"R"_s, BookFormatKind::Rtf);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
    const QString book = rtfBook(result.OstatLok);
    EXPECT_TRUE(book.contains(
        u"{\\f36\\fs22\\lbr3\\insrsid1779615 \\line } \\par \\par \\pard\\pard\\tqr \\tx989\\tql "
        "\\tx1061\\tqr \\tx1853\\tql \\tx1997\\li1997\\fi-1997\\pard\\tqr \\tx528\\tql \\tx557\\li557"
        "\\fi-557 {\\f0\\fs22 \\tab 3.}{\\v {\\xe {\\v {\\f0\\fs20 Nowak Adam}}}}{\\ql \\b\\f0\\fs22 "
        "\\tab Adam Nowak}{\\ql \\f0\\fs22{ (potomek J\\u243\\'3fzefa) urodzi\\u322\\'3f "
        "si\\u281\\'3f{\\super 1} w 1930 roku. }}"_s))
        << book.toStdString();
    // The title and the footers are escaped as the text is.
    EXPECT_TRUE(book.contains(u"{\\qc \\b\\f1\\fs52Ksi\\u281\\'3fga potomk\\u243\\'3fw J\\u243\\'3fzefa "
                              "Nowaka\\par}"_s));
    EXPECT_TRUE(book.contains(u"{\\f0\\fs14 \\tab Autor opracowania: Anna Autorka}"_s));
    EXPECT_TRUE(book.contains(u"{\\f0\\fs14 \\tab Ksi\\u281\\'3fga potomk\\u243\\'3fw J\\u243\\'3fzefa "
                              "Nowaka}{\\f0\\fs14 \\tab 13 grudnia 2026 \\par}}"_s));
    // Together with the Latin-1 reading, this proves that every non-ASCII character of the book
    // was written as an escape.
    for (QChar c : book)
        ASSERT_LT(c.unicode(), 128) << "not escaped: " << QString(c).toStdString();
}

TEST(BookFrameRtf, TheIndexPageHoldsAnIndexFieldShowingTheNamesWithTheirEntries)
{
    BookFixture f;
    f.load(Nowakowie);
    const BookResult result = f.write(u"R"_s, BookFormatKind::Rtf);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
    const QString book = rtfBook(result.OstatLok);
    // A page of its own with the heading, then two columns with the field:
    // each name under its initial with the entries that tell it (the spouses
    // in the entry of their marriage, Cezary in his father's children).
    const QString line = u"\\pard \\s1\\ql \\fi-283\\li283\\tqr\\tldot\\tx4228 {\\f0\\fs22 "_s;
    const QString letter = u"\\pard \\s2\\ql \\sb240\\sa60\\keepn {\\b\\f1\\fs24 "_s;
    // Searching from the end lets mid() run from the index's own page break to the end of the
    // file, so the comparison covers only the index.
    const qsizetype page = book.lastIndexOf(u"\\par \\sect \\sectd \\sbkpage"_s);
    ASSERT_GE(page, 0);
    // Within the field, names are grouped under their initials K, L and N and sorted by surname,
    // then given name. Each number is the entry that tells the person: Wanda is in entry 1,
    // Józef's; Ewa and Cezary are in entry 3, Adam's. The field result is written out in full, so
    // the names show even before the field is updated.
    EXPECT_EQ(book.mid(page),
              u"\\par \\sect \\sectd \\sbkpage\\endnhere \\pard \\par \\pard \\qc \\li0\\ri0\\widctlpar"
              "\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0\\pararsid5056806 {\\f1\\fs47 \\i "
              "\\ul Indeks Nazwisk \\ul0 \\i0 \\line  \\par }{\\b\\f0\\fs21 \\par}\\pard \\qc \\sa240 "
              "{\\i\\f0\\fs18 Liczby przy nazwiskach to numery wpis\\u243\\'3fw, w kt\\u243\\'3frych osoba "
              "wyst\\u281\\'3fpuje.\\par}\r\n\\sect \\sectd \\sbknone\\cols2\\colsx567\\endnhere \\pard \\ql "
              "\r\n{\\field{\\*\\fldinst { INDEX \\\\e \"\\tab \" \\\\h \"A\" \\\\z \"1045\" }}{\\fldrslt {\r\n"_s
                  + letter + u"K}\\par"_s + line + u"Kos Ewa\\tab 3}\\par\r\n"_s
                  + letter + u"L}\\par"_s + line + u"Lis Wanda\\tab 1}\\par\r\n"_s
                  + letter + u"N}\\par"_s + line + u"Nowak Adam\\tab 3}\\par\r\n"_s
                  + line + u"Nowak Cezary\\tab 3}\\par\r\n"_s
                  + line + u"Nowak J\\u243\\'3fzef\\tab 1}\\par\r\n"_s
                  + u"}}}\\pard \r\n}\r\n"_s);
}

TEST(BookFrameRtf, SourcesAreNumberedAndListedForEachGeneration)
{
    BookFixture f;
    f.settings.Statystyki = false;
    f.load(Nowakowie);
    const BookResult result = f.write(u"R"_s, BookFormatKind::Rtf);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
    const QString book = rtfBook(result.OstatLok);

    // Each generation ends with this bordered "Źródła:" heading, followed by its numbered sources.
    const QString list = u"\\par \\pard \\ql \\li0\\ri0\\widctlpar\\brdrt\\brdrs\\brdrw10\\brsp20 "
                         "\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\rtlgutter\\itap0 "
                         "\r\n{\\f0\\fs22 \\b \\u377\\'3fr\\u243\\'3fd\\u322\\'3fa:\\b0 "_s;
    // The first generation: the birth and the death of Józef, the second
    // source titled "1".
    const qsizetype first = book.indexOf(list);
    ASSERT_GE(first, 0) << book.toStdString();
    // In generation one, S1 is numbered 1 and S2 is numbered 2. S2's title is the text 1, which is
    // printed as it stands after "2. ". The list is followed by a page break and the heading of
    // the second generation.
    EXPECT_TRUE(book.mid(first).startsWith(
        list + u"\\line 1. Ksi\\u281\\'3fga chrzt\\u243\\'3fw\\line 2. 1\r\n \\par}\r\n\\par \\pard "
               "\\page \\par {\\b\\f0\\fs27 \\par\r\n}{\\qc \\b\\f1\\fs27 Pokolenie drugie\\par"_s))
        << book.mid(first, 400).toStdString();
    // The numbers in Józef's text match the list: 1 after the birth, which cites S1, and 2 after
    // the death, which cites S2.
    EXPECT_TRUE(book.contains(u"urodzi\\u322\\'3f si\\u281\\'3f{\\super 1} w 1900 roku. \r\n"
                              "Zmar\\u322\\'3f{\\super 2} w wieku 70 lat"_s));
    // The second generation starts its numbering again.
    const qsizetype second = book.indexOf(list, first + 1);
    ASSERT_GT(second, first);
    // Only Adam's birth cites anything in generation two, so its list holds S1 alone, numbered 1
    // again.
    EXPECT_TRUE(book.mid(second).startsWith(list + u"\\line 1. Ksi\\u281\\'3fga chrzt\\u243\\'3fw\r\n \\par}"_s));
    // No later part of the book cites a source, so there are exactly two lists.
    EXPECT_EQ(book.indexOf(list, second + 1), -1);
}

TEST(BookFrameRtf, APrivateEntry)
{
    BookFixture f;
    f.settings.UkryjZyjacych = true;
    f.settings.Statystyki = false;
    QString records = Nowakowie;
    // Born in 1980, Adam counts as living against the fixture's date in 2026.
    records.replace(u"2 DATE 1930\n"_s, u"2 DATE 1980\n"_s); // Adam living
    // Wanda gets a recorded death without a date, so she is not taken for living and entry 1 stays
    // public.
    records.replace(u"1 NAME Wanda /Lis/\n"_s, u"1 NAME Wanda /Lis/\n1 DEAT Y\n"_s);
    f.load(records);
    const BookResult result = f.write(u"R"_s, BookFormatKind::Rtf);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
    const QString book = rtfBook(result.OstatLok);
    // Entry 3 keeps its number, but its bold name is replaced by "Dane prywatne".
    EXPECT_TRUE(book.contains(u"{\\f36\\fs22\\lbr3\\insrsid1779615 \\line } \\par \\pard\\tqr \\tx528"
                              "\\tql \\tx557\\li557\\fi-557 {\\f0\\fs22 \\tab 3. }{\\ql \\b\\f0\\fs22 "
                              "\\tab Dane prywatne}"_s))
        << book.toStdString();
    // Adam's name is missing from the index too, and Cezary, told only inside Adam's entry, does
    // not appear at all.
    EXPECT_FALSE(book.contains(u"Nowak Adam"_s));
    EXPECT_FALSE(book.contains(u"Cezary"_s));
}

// Whether every group of the RTF text closes, and none before the end.
bool groupsBalance(const QString &rtf)
{
    // The depth counts open groups. A brace after a backslash is text, not a group, so each
    // backslash skips the character after it.
    qint64 depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == u'\\') {
            ++i; // an escaped character or the first letter of a control word
        } else if (rtf[i] == u'{') {
            ++depth;
        } else if (rtf[i] == u'}') {
            // Falling back to depth zero while another '{' still follows means the document is
            // more than one top group; for example "{a}{b}" fails at the first '}'.
            if (--depth == 0 && rtf.indexOf(u'{', i) >= 0)
                return false;
        }
    }
    return depth == 0;
}

TEST(BookFrameRtf, EveryGroupIsClosed)
{
    // A second family of Adam without a wife, with a wedding and a daughter
    // told in the list, with notes.
    QString records = Nowakowie + uR"(
0 @D@ INDI
1 NAME Dorota /Nowak/
1 SEX F
1 FAMC @F3@
1 BAPM
2 PLAC Kraków
2 NOTE W domu.
1 BURI
2 PLAC Kraków
2 NOTE Grób {rodzinny}.
1 NOTE Ostatnia z rodu.
0 @F3@ FAM
1 HUSB @A@
1 MARR
2 DATE 1960
1 CHIL @D@)"_s;
    // Each run builds the book from the same records: Dorota is told in a list, a wedding sits in
    // a family without a wife, and the notes include braces that must be escaped. The first run
    // has hiding the living and OdwrMalz both off, the second has both on.
    for (const bool hidden : {false, true}) {
        BookFixture f;
        f.settings.UkryjZyjacych = hidden;
        f.settings.OdwrMalz = hidden;
        f.load(records);
        const BookResult result = f.write(u"R"_s, BookFormatKind::Rtf);
        ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
        EXPECT_TRUE(groupsBalance(rtfBook(result.OstatLok))) << rtfBook(result.OstatLok).toStdString();
    }
    BookFixture example;
    SilentUserInterface silent;
    // The example file is read from the source tree with the program's own file reader, not
    // through load(), and its ancestor is I1.
    ASSERT_TRUE(WczytajGedcom(sourceFile(u"examples/rodzina.ged"_s), example.g, silent).ok);
    const BookResult result = example.write(u"I1"_s, BookFormatKind::Rtf);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
    EXPECT_TRUE(groupsBalance(rtfBook(result.OstatLok)));
}

// --- HTML ------------------------------------------------------------------------------

// Every page of the folder with the anchors it holds.
QHash<QString, QSet<QString>> anchorsOfPages(const QString &folder)
{
    // Every file in the folder gets an entry, even one with no anchors, so a link to a page alone
    // still finds the page.
    QHash<QString, QSet<QString>> anchors;
    static const QRegularExpression anchor(u"<a name='([^']*)'"_s);
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QSet<QString> &set = anchors[name];
        for (const auto &m : anchor.globalMatch(utf8File(folder + u'/' + name)))
            set.insert(m.captured(1));
    }
    return anchors;
}

// The links of the pages that lead nowhere.
QStringList brokenLinks(const QString &folder)
{
    const QHash<QString, QSet<QString>> anchors = anchorsOfPages(folder);
    // Group 1 is the part of the link before '#' and group 2 is the optional fragment; for
    // href='pokolenie2.htm#A' they are pokolenie2.htm and A. A link without a fragment only needs
    // its page to exist.
    static const QRegularExpression href(u"href='([^'#]*)(?:#([^']*))?'"_s);
    QStringList broken;
    for (auto it = anchors.cbegin(); it != anchors.cend(); ++it) {
        for (const auto &m : href.globalMatch(utf8File(folder + u'/' + it.key()))) {
            const QString page = m.captured(1);
            const QString fragment = m.captured(2);
            // A link to a file that is not in the folder is counted as broken too; each broken
            // link is recorded with its page and the whole matched attribute.
            if (!anchors.contains(page) || (!fragment.isEmpty() && !anchors[page].contains(fragment)))
                broken.append(it.key() + u": "_s + m.captured(0));
        }
    }
    return broken;
}

TEST(BookFrameHtml, EveryLinkLeadsToAWrittenAnchor)
{
    {
        BookFixture f;
        Genealogy &g = f.g;
        SilentUserInterface silent;
        ASSERT_TRUE(WczytajGedcom(sourceFile(u"examples/rodzina.ged"_s), g, silent).ok);
        const BookResult result = f.write(u"I1"_s, BookFormatKind::Html);
        ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
        EXPECT_EQ(brokenLinks(result.NazwaF), QStringList());
        // The 25 persons of the family are told and listed.
        EXPECT_EQ(utf8File(result.NazwaF + u"spis.htm"_s).count(u"<br> "_s), 25);
    }
    {
        // Living persons hidden: their entries have no anchor, so nothing
        // links to them and the name list leaves them out.
        BookFixture f;
        f.settings.UkryjZyjacych = true;
        QString records = Nowakowie;
        records.replace(u"2 DATE 1930\n"_s, u"2 DATE 1980\n"_s); // Adam living
    records.replace(u"1 NAME Wanda /Lis/\n"_s, u"1 NAME Wanda /Lis/\n1 DEAT Y\n"_s);
        f.load(records);
        const BookResult result = f.write(u"R"_s, BookFormatKind::Html);
        ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
        EXPECT_EQ(brokenLinks(result.NazwaF), QStringList());
        const QString list = utf8File(result.NazwaF + u"spis.htm"_s);
        // Józef's anchor is his record id R, on the page of generation one.
        EXPECT_TRUE(list.contains(u"<a target='opis' href='pokolenie1.htm#R' >Nowak Józef</a><br> "_s));
        EXPECT_FALSE(list.contains(u"Adam"_s));
        EXPECT_FALSE(list.contains(u"Cezary"_s));
        EXPECT_TRUE(utf8File(result.NazwaF + u"pokolenie2.htm"_s)
                        .contains(u"<BR><BR>3. <b>Dane prywatne</b>"_s));
    }
    {
        // Ids with characters that mean something in HTML and in links.
        BookFixture f;
        QString records = Nowakowie;
        // Each of the characters ', &, #, < and > is written as an underscore, its lowercase hex
        // code and another underscore; for example A'1&x#y becomes A_27_1_26_x_23_y.
        records.replace(u"@A@"_s, u"@A'1&x#y@"_s).replace(u"@E@"_s, u"@E<2>@"_s);
        f.load(records);
        const BookResult result = f.write(u"R"_s, BookFormatKind::Html);
        ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
        EXPECT_EQ(brokenLinks(result.NazwaF), QStringList());
        EXPECT_TRUE(utf8File(result.NazwaF + u"spis.htm"_s)
                        .contains(u"<a target='opis' href='pokolenie2.htm#A_27_1_26_x_23_y' >Nowak Adam</a>"_s));
        EXPECT_TRUE(utf8File(result.NazwaF + u"pokolenie2.htm"_s)
                        .contains(u"<a name='E_3c_2_3e_'><b> Ewę Kos</b></a>"_s));
    }
}

TEST(BookFrameHtml, GenerationPagesLinkToTheirNeighbours)
{
    BookFixture f;
    f.load(Nowakowie);
    const BookResult result = f.write(u"R"_s, BookFormatKind::Html);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
    const QString first = utf8File(result.NazwaF + u"pokolenie1.htm"_s);
    const QString second = utf8File(result.NazwaF + u"pokolenie2.htm"_s);
    // The first page links only forward, to page two.
    EXPECT_TRUE(first.contains(u"<BR>Pokolenie pierwsze<a target='opis' href='pokolenie2.htm' > &gt;</a>"
                               "</font></b></p>"_s));
    // The last page links only back, to page one.
    EXPECT_TRUE(second.contains(u"<BR><a target='opis' href='pokolenie1.htm' >&lt; </a>Pokolenie "
                                "drugie</font></b></p>"_s));
    // Cezary has no children, so he is told only in Adam's list and there is no third page.
    EXPECT_FALSE(QFileInfo::exists(result.NazwaF + u"pokolenie3.htm"_s));
    EXPECT_TRUE(second.contains(u"<BR><BR>3.  <a name='A'><b>Adam Nowak</b></a> (potomek Józefa) "_s));
    EXPECT_TRUE(second.endsWith(u"</body></html>"_s));

    // Two generations: one page, no links between pages.
    BookFixture two;
    QString records = Nowakowie;
    // Without his child, Adam has no entry of his own; he is told only in Józef's list, so the
    // book has the single page of generation one.
    records.replace(u"1 CHIL @C@"_s, QString());
    two.load(records);
    const BookResult one = two.write(u"R"_s, BookFormatKind::Html);
    ASSERT_EQ(one.outcome, BookResult::Outcome::Written);
    const QString only = utf8File(one.NazwaF + u"pokolenie1.htm"_s);
    EXPECT_TRUE(only.contains(u"<BR>Pokolenie pierwsze</font></b></p>"_s));
    EXPECT_FALSE(QFileInfo::exists(one.NazwaF + u"pokolenie2.htm"_s));
}

// --- Cousins married to each other ------------------------------------------------------

// Antoni and Barbara, grandchildren of Roman, married each other: their son
// Karol is listed once, with the first of them told; the other's entry says
// where. In each format.
TEST(BookFrame, ACousinMarriageListsItsChildrenOnce)
{
    const struct {
        BookFormatKind kind;
        const char16_t *reference;
    } formats[] = {
        {BookFormatKind::Txt, u"Dzieci z tego małżeństwa wymieniono przy numerze %1."},
        {BookFormatKind::Rtf, u"Dzieci z tego ma\\u322\\'3f\\u380\\'3fe\\u324\\'3fstwa wymieniono "
                              u"przy numerze %1.}"},
        {BookFormatKind::Html, u"Dzieci z tego małżeństwa wymieniono przy numerze <a target='opis' "
                               u"href='pokolenie3.htm#A1' >%1</a>."},
    };
    for (const auto &format : formats) {
        // Each format gets a fresh fixture, so every run reads the records and writes its book
        // from nothing.
        BookFixture f;
        f.load(cousinMarriage());
        const BookResult result = f.write(u"R"_s, format.kind);
        ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
        QString book;
        // The TXT and RTF books are single files. For HTML only pokolenie3.htm is read, the page
        // of Antoni's entry.
        if (format.kind == BookFormatKind::Txt)
            book = txtBook(result.OstatLok);
        else if (format.kind == BookFormatKind::Rtf)
            book = rtfBook(result.OstatLok);
        else
            book = utf8File(result.NazwaF + u"pokolenie3.htm"_s);
        // Antoni is number 4.
        EXPECT_TRUE(book.contains(QString::fromUtf16(format.reference).arg(4)))
            << book.toStdString();
        // Karol's line in a children list, at Antoni's entry only.
        EXPECT_EQ(book.count(u"Karol Nowak"_s), 1 + (format.kind == BookFormatKind::Txt ? 1 : 0)
                                                       + (format.kind == BookFormatKind::Rtf ? 1 : 0))
            << book.toStdString();
        if (format.kind == BookFormatKind::Rtf)
            EXPECT_TRUE(groupsBalance(book));
        if (format.kind == BookFormatKind::Html)
            EXPECT_EQ(brokenLinks(result.NazwaF), QStringList());
    }
}

} // namespace
