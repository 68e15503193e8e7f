// The web site: its files, pages and links, the index of persons, portraits,
// sources, escaping of everything the person wrote, and how a folder that is
// there already is treated.

#include "bookfixture.h"
#include "support/chromium.h"
#include "support/htmlcheck.h"

#include "book/lifeyears.h"
#include "book/webfolder.h"
#include "book/textcoding.h"
#include "book/webpages.h"
#include "gedcom/reader.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// Reads a whole written file as UTF-8 text; every page and script checked below goes through here.
QString page(const QString &path)
{
    return QString::fromUtf8(readBytes(path));
}

// Every file under the folder, by its path relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Recursive so files under portrety/ are listed, and hidden so a leftover dotfile would show
    // up in the comparisons.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // Sorted so the list can be compared directly with the literal, alphabetically ordered lists
    // the tests expect.
    files.sort();
    return files;
}

// The entries of a folder, hidden ones too.
QStringList entriesOf(const QString &folder)
{
    // Sorted by name, so the result can be compared to a literal list or to a sorted copy of an
    // earlier listing.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Gathers the first capture group of every match, in the order of appearance; with no match the
// list is empty.
QStringList captures(const QString &text, const QString &pattern)
{
    QStringList found;
    for (const auto &m : QRegularExpression(pattern).globalMatch(text))
        found.append(m.captured(1));
    return found;
}

// Three generations with sources: Jan and Anna, their son Piotr (married to
// Ewa), Piotr's daughter Zofia.
const QString ThreeGenerations = uR"(
0 @I1@ INDI
1 NAME Jan /Kowalski/
1 SEX M
1 BIRT
2 DATE 5 MAY 1900
2 PLAC Kraków
2 SOUR @S1@
1 DEAT
2 DATE 1 FEB 1970
2 SOUR @S1@
1 FAMS @F1@
0 @I2@ INDI
1 NAME Anna /Nowak/
1 SEX F
1 FAMS @F1@
0 @I3@ INDI
1 NAME Piotr /Kowalski/
1 SEX M
1 BIRT
2 DATE 3 MAR 1925
2 SOUR @S2@
1 FAMC @F1@
1 FAMS @F2@
0 @I4@ INDI
1 NAME Ewa /Lis/
1 SEX F
1 FAMS @F2@
0 @I5@ INDI
1 NAME Zofia /Kowalska/
1 SEX F
1 BIRT
2 DATE 7 JUL 1950
2 SOUR @S1@
1 FAMC @F2@
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
1 CHIL @I3@
0 @F2@ FAM
1 HUSB @I3@
1 WIFE @I4@
1 CHIL @I5@
0 @S1@ SOUR
1 TITL Księga urodzeń
0 @S2@ SOUR
1 TITL Księga chrztów)"_s;

// Answers yes, and fails like a full disk when asked about a missing portrait.
class FailingOnPortraitUi : public RecordingUserInterface {
public:
    // The missing-portrait question comes while the book is being generated, so throwing the
    // full-disk write error here interrupts a run partway. Every other question goes to the
    // recording base, which answers as configured.
    bool askYesNo(const QString &title, const QString &question) override
    {
        if (question.startsWith(u"Zdjęcia nie znaleziono"_s))
            throw writeErrorOf(ENOSPC, u"/dysk"_s, {});
        return RecordingUserInterface::askYesNo(title, question);
    }
};

// Writes the example family, portraits included, as a site named rodzina descending from I1, and
// checks its files, page frame, portraits, index and links.
TEST(WebSite, TheExampleFamily)
{
    BookFixture f;
    SilentUserInterface silent;
    ASSERT_TRUE(WczytajGedcom(sourceFile(u"examples/rodzina.ged"_s), f.g, silent).ok);
    f.settings.DodajFotki = true;
    f.gedcomFolder = sourceFile(u"examples"_s);
    const BookResult result = f.write(u"I1"_s, BookFormatKind::Web, u"rodzina"_s);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written) << result.errorText.toStdString();
    // OstatLok reports where the site went, in native separators, and the tests use it as the site
    // root.
    EXPECT_EQ(result.OstatLok, QDir::toNativeSeparators(f.dir.filePath(u"rodzina"_s)));
    EXPECT_EQ(result.photosEmbedded, 8);
    EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join(u'\n').toStdString();

    const QString site = result.OstatLok;
    const QStringList files = filesUnder(site);
    // One page per generation (four here), plus the start page and the index of persons.
    EXPECT_EQ(files.filter(QRegularExpression(u"\\.html$"_s)),
              (QStringList{u"index.html"_s, u"osoby.html"_s, u"pokolenie-1.html"_s,
                           u"pokolenie-2.html"_s, u"pokolenie-3.html"_s, u"pokolenie-4.html"_s}));
    EXPECT_TRUE(files.contains(u"styl.css"_s));
    // Nothing else was left beside the site.
    EXPECT_EQ(entriesOf(f.dir.path()).filter(u"rodzina"_s), QStringList{u"rodzina"_s});
    // Following the links from the start page must find no target that is missing.
    EXPECT_EQ(brokenLinks(QDir(site).filePath(u"index.html"_s), true), QStringList());

    // Every page is HTML5 in UTF-8 for a phone's screen, with the stylesheet.
    for (const QString &name : files.filter(QRegularExpression(u"\\.html$"_s))) {
        SCOPED_TRACE(name.toStdString());
        const QString html = page(QDir(site).filePath(name));
        EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n"
                                    "<meta charset=\"utf-8\">\n<meta name=\"viewport\" "
                                    "content=\"width=device-width, initial-scale=1\">"_s));
        EXPECT_TRUE(html.contains(u"<link rel=\"stylesheet\" href=\"styl.css\">"_s));
        EXPECT_TRUE(html.endsWith(u"</body>\n</html>\n"_s));
    }

    // One portrait per picture, upright and no larger than a page shows it,
    // each with its person's name for those who cannot see it.
    const QStringList portraits = files.filter(QRegularExpression(u"^portrety/"_s));
    // Eight portrait files, the same number the result reports as embedded.
    EXPECT_EQ(portraits.size(), 8);
    for (const QString &name : portraits) {
        const QSize size = QImageReader(QDir(site).filePath(name)).size();
        // An unreadable image gives an invalid size and fails here, as does one larger than
        // 360×480.
        EXPECT_TRUE(size.isValid() && size.width() <= 360 && size.height() <= 480) << name.toStdString();
    }
    const QString second = page(QDir(site).filePath(u"pokolenie-2.html"_s));
    // The img tag carries fixed width and height attributes and an alt text with the person's full
    // name.
    EXPECT_TRUE(second.contains(u"<figure class=\"portret\"><img src=\"portrety/jozef_kowalski.jpg\" "
                                "width=\"120\" height=\"160\" alt=\"Józef Kowalski\""_s));

    // The start page: the title, the introduction and the contents.
    const QString start = page(QDir(site).filePath(u"index.html"_s));
    EXPECT_TRUE(start.contains(u"<h1>Księga potomków Jana Kowalskiego h. Nałęcz</h1>"_s));
    EXPECT_TRUE(start.contains(u"Opracowanie to przedstawia wykaz potomków"_s));
    EXPECT_TRUE(start.contains(u"<li><a href=\"pokolenie-3.html\">Pokolenie trzecie</a>"_s));
    // The count of 25 persons shown here matches the 25 list items of the index checked below.
    EXPECT_TRUE(start.contains(u"<a href=\"osoby.html\">Indeks osób</a> <span class=\"nr\">(25 osób)"_s));

    // The index: each person with the years of its life and its number,
    // under its surname, the surnames in Polish order.
    const QString index = page(QDir(site).filePath(u"osoby.html"_s));
    EXPECT_TRUE(index.contains(u"<li><a href=\"pokolenie-1.html#I1\">Kowalski Jan h. Nałęcz</a> "
                               "<span class=\"lata\">1832–1898</span> <span class=\"nr\">nr 1</span></li>"_s));
    // The heading of each surname section, in page order, so the collation can be checked.
    // Dąbrowska comes first and Kowalska before Kowalski.
    const QStringList surnames = captures(index, u"<section class=\"nazwisko\">\\n<h2[^>]*>([^<]*)</h2>"_s);
    EXPECT_EQ(surnames.first(), u"Dąbrowska"_s);
    EXPECT_LT(surnames.indexOf(u"Kowalska"_s), surnames.indexOf(u"Kowalski"_s));
    EXPECT_LT(surnames.indexOf(u"Nowak"_s), surnames.indexOf(u"Sikorska"_s));
    // Every li in the index page is a person, so this count equals the number on the start page.
    EXPECT_EQ(captures(index, u"(<li>)"_s).size(), 25);

    // The ancestor line and the children told elsewhere lead to them.
    EXPECT_TRUE(second.contains(u"(kowal, potomek <a href=\"pokolenie-1.html#I1\">Jana</a>)"_s));
    // A child whose entry is on the next generation's page is linked to its anchor there, by the
    // anchorName of its id.
    EXPECT_TRUE(second.contains(u"Syn <a href=\"pokolenie-3.html#I10\"><b>Andrzej Kowalski</b></a>"_s));
}

// Jan's birth and death cite S1, Piotr's birth cites S2, and the check looks at how citation
// marks, notes and back-links pair up on each page.
TEST(WebSite, SourcesAreNotesAtTheEndOfTheirPageLinkedBothWays)
{
    BookFixture f;
    f.load(ThreeGenerations);
    const BookResult result = f.write(u"I1"_s, BookFormatKind::Web);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written) << result.errorText.toStdString();
    const QString first = page(QDir(result.OstatLok).filePath(u"pokolenie-1.html"_s));
    const QString second = page(QDir(result.OstatLok).filePath(u"pokolenie-2.html"_s));
    // The entry numbers of Jan and Piotr, used to build the expected "↑ wpis N" back-link labels.
    const QString jan = u"1"_s;   // the numbers of Jan's and Piotr's entries
    const QString piotr = u"3"_s;

    // The birth and the death of Jan cite one source: one note, linked back
    // to the first citation of the entry.
    EXPECT_TRUE(first.contains(u"urodził się<sup><a href=\"#z1\" id=\"c1\">1</a></sup>"_s));
    EXPECT_TRUE(first.contains(u"Zmarł<sup><a href=\"#z1\" id=\"c2\">1</a></sup>"_s));
    EXPECT_TRUE(first.contains(u"<h2>Źródła</h2>\n<ol>\n<li id=\"z1\">Księga urodzeń <a class=\"powrot\" "
                               "href=\"#c1\">↑ wpis "_s + jan + u"</a></li>\n</ol>"_s));
    // The next page numbers its own sources from 1.
    EXPECT_TRUE(second.contains(u"<li id=\"z1\">Księga chrztów <a class=\"powrot\" href=\"#c1\">↑ wpis "_s
                                + piotr + u"</a></li>\n<li id=\"z2\">Księga urodzeń"_s));
    EXPECT_EQ(brokenLinks(QDir(result.OstatLok).filePath(u"index.html"_s), true), QStringList());

    // Without sources the book has neither marks nor notes.
    f.settings.WastawZrodla = false;
    // The name "bez" writes this site beside the first one, so the two runs do not touch each
    // other.
    const BookResult plain = f.write(u"I1"_s, BookFormatKind::Web, u"bez"_s);
    EXPECT_FALSE(page(QDir(plain.OstatLok).filePath(u"pokolenie-1.html"_s)).contains(u"<sup>"_s));
    EXPECT_FALSE(page(QDir(plain.OstatLok).filePath(u"pokolenie-1.html"_s)).contains(u"Źródła"_s));
}

TEST(WebSite, WhatThePersonWroteIsEscapedAndFileNamesAreSafe)
{
    BookFixture f;
    f.settings.DodajFotki = true;
    f.gedcomFolder = f.dir.path();
    // A file name carrying a quote, angle brackets, a space and a non-ASCII letter, saved as a
    // real JPEG so the portrait is actually embedded.
    const QString hostileFile = u"x\"><img src=y onerror=alert(3)> ą.jpg"_s;
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(f.dir.filePath(hostileFile), "JPEG"));
    // The id, name, surname, occupation, place, note and source title all carry markup or quotes,
    // and the portrait points at the hostile file.
    f.load(uR"(
0 @A"<&>'@ INDI
1 NAME <b onmouseover="x">Jan & Co /O"Brien & <b>/
1 SEX M
1 OCCU kowal 'i' "ślusarz" & syn
1 BIRT
2 DATE 5 MAY 1900
2 PLAC Kraków <i>
2 SOUR @S1@
1 NOTE </span><script>alert(2)</script>
1 OBJE
2 FORM jpg
2 FILE )"_s + hostileFile + uR"(
2 _PRIM Y
1 FAMS @F1@
0 @I2@ INDI
1 NAME Anna /Nowak & Syn/
1 SEX F
1 FAMS @F1@
0 @I3@ INDI
1 NAME Jan "Janek" /Kowalski/
1 SEX M
1 FAMC @F1@
0 @F1@ FAM
1 HUSB @A"<&>'@
1 WIFE @I2@
1 CHIL @I3@
0 @S1@ SOUR
1 TITL <img src=x onerror=alert(4)> & "Księga")"_s);
    // The folder's entries before the run: afterwards only the new site folder ksiega may have
    // been added.
    const QStringList before = entriesOf(f.dir.path());
    const BookResult result = f.write(u"A\"<&>'"_s, BookFormatKind::Web);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written) << result.errorText.toStdString();
    EXPECT_EQ(result.photosEmbedded, 1);
    QStringList after = before + QStringList{u"ksiega"_s};
    after.sort();
    EXPECT_EQ(entriesOf(f.dir.path()), after);

    const QString site = result.OstatLok;
    EXPECT_EQ(brokenLinks(QDir(site).filePath(u"index.html"_s), true), QStringList());
    const QStringList files = filesUnder(site);
    // Each written file name is lowercase ASCII letters, digits, '_' or '-', so the hostile
    // portrait name was rewritten.
    for (const QString &name : files)
        EXPECT_TRUE(QRegularExpression(u"^(portrety/)?[a-z0-9_-]+\\.(html|css|js|jpg)$"_s).match(name).hasMatch())
            << name.toStdString();
    QString all;
    for (const QString &name : files.filter(QRegularExpression(u"\\.html$"_s))) {
        const QString html = page(QDir(site).filePath(name));
        // The only script is the index's own search.
        EXPECT_EQ(html.count(u"<script"_s), name.startsWith(u"osoby"_s) ? 1 : 0) << name.toStdString();
        EXPECT_FALSE(QRegularExpression(u"<[^>]*\\sonerror="_s).match(html).hasMatch()) << name.toStdString();
        all += html;
    }
    EXPECT_FALSE(all.contains(u"<script>alert"_s));
    // The slashes around the surname are gone, so a raw "<b>/" would mean the surname was copied
    // without escaping.
    EXPECT_FALSE(all.contains(u"<b>/"_s));
    EXPECT_FALSE(all.contains(u"<b onmouseover"_s));
    EXPECT_TRUE(all.contains(u"&lt;b onmouseover=&quot;x&quot;&gt;Jan &amp; Co O&quot;Brien &amp; &lt;b&gt;"_s));
    EXPECT_TRUE(all.contains(u"&lt;/span&gt;&lt;script&gt;alert(2)&lt;/script&gt;"_s));
    EXPECT_TRUE(all.contains(u"kowal &#39;i&#39; &quot;ślusarz&quot; &amp; syn"_s));
    EXPECT_TRUE(all.contains(u"&lt;img src=x onerror=alert(4)&gt; &amp; &quot;Księga&quot;"_s));
    // The portrait's alt attribute is escaped the same way as the text.
    EXPECT_TRUE(all.contains(u"alt=\"&lt;b onmouseover=&quot;x&quot;&gt;Jan &amp; Co O&quot;Brien &amp; &lt;b&gt;\""_s));
    // The id is an anchor and a link however it is written.
    EXPECT_TRUE(all.contains(u" id=\""_s + anchorName(u"A\"<&>'"_s) + u'"'));
}

// Checks which kinds of existing target the web writer may replace: a folder of other files, an
// empty folder, an earlier site, a run that fails, and a plain file.
TEST(WebSite, AFolderIsReplacedOnlyWhenItIsASiteAndTheNewOneIsComplete)
{
    BookFixture f;
    f.load(ThreeGenerations);
    const QString target = f.dir.filePath(u"ksiega"_s);

    // A folder of the person's own files is never replaced.
    ASSERT_TRUE(QDir().mkpath(target));
    writeFile(f.dir, u"ksiega/list.txt"_s, "moje");
    // The folder exists but holds list.txt, so the run fails with an error saying it is not a book
    // site.
    BookResult result = f.write(u"I1"_s, BookFormatKind::Web);
    EXPECT_EQ(result.outcome, BookResult::Outcome::Failed);
    EXPECT_TRUE(result.errorText.contains(u"nie jest witryną księgi"_s)) << result.errorText.toStdString();
    EXPECT_EQ(entriesOf(target), QStringList{u"list.txt"_s});
    EXPECT_EQ(entriesOf(f.dir.path()), QStringList{u"ksiega"_s});

    // An empty folder takes the site.
    ASSERT_TRUE(QFile::remove(QDir(target).filePath(u"list.txt"_s)));
    result = f.write(u"I1"_s, BookFormatKind::Web);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written) << result.errorText.toStdString();
    // isBookSite now recognises the folder, which is what allows the later replacement.
    EXPECT_TRUE(isBookSite(target));

    // A site is replaced after the question, whole.
    writeFile(f.dir, u"ksiega/stara.html"_s, "");
    // With the question answered no, the run is Cancelled and the old site, stray file included,
    // stays.
    f.ui.answer = false;
    EXPECT_EQ(f.write(u"I1"_s, BookFormatKind::Web).outcome, BookResult::Outcome::Cancelled);
    EXPECT_TRUE(QFileInfo::exists(QDir(target).filePath(u"stara.html"_s)));
    f.ui.answer = true;
    // Answered yes, the folder is replaced whole: the stale page disappears and nothing is left
    // beside it.
    EXPECT_EQ(f.write(u"I1"_s, BookFormatKind::Web).outcome, BookResult::Outcome::Written);
    EXPECT_FALSE(QFileInfo::exists(QDir(target).filePath(u"stara.html"_s)));
    EXPECT_EQ(entriesOf(f.dir.path()), QStringList{u"ksiega"_s});

    // A run that fails half-way leaves the old site as it was and nothing else.
    writeFile(f.dir, u"ksiega/stara.html"_s, "");
    // I3 gets a portrait that does not exist and photos are on, so the generator asks about it and
    // the failing UI throws.
    f.g.Persons[size_t(f.indexOf(u"I3"_s))].Portrait = u"nie_ma.jpg"_s;
    f.settings.DodajFotki = true;
    FailingOnPortraitUi failing;
    // Built by hand rather than through the fixture's write, because the generator must be given
    // the failing UI instead of the fixture's own.
    BookGenerator generator(f.g, f.dictionaries, failing);
    BookRequest request;
    request.ancestorIndex = f.indexOf(u"I1"_s);
    request.settings = f.settings;
    request.settings.TypRap = u"www"_s;
    request.settings.OstatLok = target;
    request.baseFolder = f.dir.path();
    request.today = f.today;
    // After the failed run the old site still holds stara.html and the parent folder still has
    // only ksiega.
    EXPECT_EQ(generator.run(request).outcome, BookResult::Outcome::Failed);
    EXPECT_TRUE(QFileInfo::exists(QDir(target).filePath(u"stara.html"_s)));
    EXPECT_EQ(entriesOf(f.dir.path()), QStringList{u"ksiega"_s});

    // A file where the folder should be stays a file.
    writeFile(f.dir, u"plik"_s, "tekst");
    // A plain file named like the target folder makes the run fail, and its contents are kept.
    result = f.write(u"I1"_s, BookFormatKind::Web, u"plik"_s);
    EXPECT_EQ(result.outcome, BookResult::Outcome::Failed);
    EXPECT_EQ(readBytes(f.dir.filePath(u"plik"_s)), QByteArray("tekst"));
}

// An ancestor with many children, each with a child of its own: the second
// generation is cut into parts, the index into pages.
QString manyChildren(int children)
{
    // Given names cycle through ten entries and surnames of the grandchildren through five.
    const char16_t *given[] = {u"Jan", u"Piotr", u"Anna", u"Maria", u"Józef", u"Zofia",
                               u"Stanisław", u"Helena", u"Tadeusz", u"Jadwiga"};
    const char16_t *surnames[] = {u"Nowak", u"Wójcik", u"Zając", u"Łuczak", u"Kowalczyk"};
    // Roman (R) heads family F0, whose children are C0..C(n-1). The book therefore holds 1 + 2n
    // persons, 1601 for n = 800.
    QString text = u"0 @R@ INDI\n1 NAME Roman /Nowak/\n1 SEX M\n1 FAMS @F0@\n"
                   "0 @F0@ FAM\n1 HUSB @R@\n"_s;
    for (int i = 0; i < children; ++i)
        text += u"1 CHIL @C"_s + QString::number(i) + u"@\n"_s;
    for (int i = 0; i < children; ++i) {
        const QString n = QString::number(i);
        // Odd-numbered children are women. The sex decides whether the child is HUSB or WIFE of
        // its own family, and each birth day is 1 + i % 28.
        const bool woman = i % 2 == 1;
        text += u"0 @C"_s + n + u"@ INDI\n1 NAME "_s + QString::fromUtf16(given[i % 10]) + u" /Nowak/\n1 SEX "_s
            + (woman ? u"F"_s : u"M"_s) + u"\n1 BIRT\n2 DATE "_s + QString::number(1 + i % 28)
            + u" MAR 1900\n1 FAMC @F0@\n1 FAMS @F"_s + QString::number(i + 1) + u"@\n"_s;
        // Grandchild D_i has surname surnames[i % 5]; for 800 children that gives 160 of each,
        // such as Łuczak at i % 5 == 3.
        text += u"0 @D"_s + n + u"@ INDI\n1 NAME "_s + QString::fromUtf16(given[(i + 3) % 10]) + u" /"_s
            + QString::fromUtf16(surnames[i % 5]) + u"/\n1 FAMC @F"_s + QString::number(i + 1) + u"@\n"_s;
        text += u"0 @F"_s + QString::number(i + 1) + (woman ? u"@ FAM\n1 WIFE @C"_s : u"@ FAM\n1 HUSB @C"_s) + n
            + u"@\n1 CHIL @D"_s + n + u"@\n"_s;
    }
    return text;
}

TEST(WebSite, ALargeGenerationIsCutIntoPartsAndALargeIndexIntoPages)
{
    BookFixture f;
    // Statistics are turned off before this book is written.
    f.settings.Statystyki = false;
    f.load(manyChildren(800));
    const BookResult result = f.write(u"R"_s, BookFormatKind::Web);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written) << result.errorText.toStdString();
    const QString site = result.OstatLok;
    const QStringList files = filesUnder(site);

    // 800 entries of two persons each: four parts of 200.
    EXPECT_EQ(files.filter(u"pokolenie-2"_s),
              (QStringList{u"pokolenie-2-2.html"_s, u"pokolenie-2-3.html"_s, u"pokolenie-2-4.html"_s,
                           u"pokolenie-2.html"_s}));
    // Each part after the first holds 200 of the 800 entries of the second generation.
    EXPECT_EQ(page(QDir(site).filePath(u"pokolenie-2-2.html"_s)).count(u"<article"_s), 200);
    const QString part = page(QDir(site).filePath(u"pokolenie-2-2.html"_s));
    EXPECT_TRUE(part.contains(u"<h1>Pokolenie drugie, część 2</h1>"_s));
    EXPECT_TRUE(part.contains(u"<a rel=\"prev\" href=\"pokolenie-2.html\">‹ Pokolenie drugie, część 1</a>"
                              "<a rel=\"next\" href=\"pokolenie-2-3.html\">Pokolenie drugie, część 3 ›</a>"_s));
    const QString start = page(QDir(site).filePath(u"index.html"_s));
    // The start page lists each part of the generation separately, down to part 4.
    EXPECT_TRUE(start.contains(u"<li><a href=\"pokolenie-2-4.html\">część 4</a> <span class=\"nr\">wpisy "_s));

    // 1601 persons: two index pages, and every name in the search's script.
    EXPECT_TRUE(files.contains(u"osoby-2.html"_s));
    EXPECT_FALSE(files.contains(u"osoby-3.html"_s));
    const QString index = page(QDir(site).filePath(u"osoby.html"_s));
    // The search box finds the data file to load through the data-dane attribute.
    EXPECT_TRUE(index.contains(u"<div id=\"indeks\" data-dane=\"osoby-szukaj.js\">"_s));
    EXPECT_EQ(index.count(u"<li><a"_s) + page(QDir(site).filePath(u"osoby-2.html"_s)).count(u"<li><a"_s),
              1601);
    const QString data = page(QDir(site).filePath(u"osoby-szukaj.js"_s));
    EXPECT_TRUE(data.startsWith(u"window.potomnikOsoby = [\n"_s));
    // Each person is one line starting with [", so the count must equal every person in the book.
    EXPECT_EQ(data.count(u"\n[\""_s), 1601);

    EXPECT_EQ(brokenLinks(QDir(site).filePath(u"index.html"_s), true), QStringList());
    // The links of the search's script lead to anchors as well.
    QStringList broken;
    // The last field of each record is the link. It is split at '#' into the page and the anchor,
    // and that page must carry the anchor as an id.
    for (const QString &href : captures(data, u",\"(pokolenie[^\"]*)\"\\]"_s)) {
        const QString html = page(QDir(site).filePath(href.section(u'#', 0, 0)));
        if (!html.contains(u" id=\""_s + href.section(u'#', 1) + u'"'))
            broken.append(href);
    }
    EXPECT_EQ(broken, QStringList());
}

TEST(WebSite, TheYearsOfALife)
{
    // Dates are ISO-like text, and the qualifiers are the words written before a date. Died holds
    // "Y" when the death is known but not dated.
    const struct {
        const char *birth;
        const char *birthQualifier;
        const char *christening;
        const char *death;
        const char *deathQualifier;
        const char *burial;
        const char *died;
        const char16_t *years;
    } cases[] = {
        {"1832-03-12", "", "", "1898-11-03", "", "", "", u"1832–1898"},
        {"1938", "", "", "", "", "", "", u"ur. 1938"},
        {"1859-06-08", "", "", "", "", "", "Y", u"1859–?"},
        {"", "", "", "1865-02", "", "", "", u"zm. 1865"},
        {"1835", "około ", "", "1865-02-14", "", "", "", u"ok. 1835 – 1865"},
        {"", "", "1840-05-01", "", "", "1900", "", u"1840–1900"},
        {"1800", "", "", "1850", "przed ", "", "", u"1800 – przed 1850"},
        {"nie wiadomo", "", "", "", "", "", "", u""},
        {"", "", "", "", "", "", "Y", u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.birth);
        PersonRecord p;
        p.BirthDate = QString::fromUtf8(c.birth);
        p.BirthDateQualifier = QString::fromUtf8(c.birthQualifier);
        p.ChristeningDate = QString::fromUtf8(c.christening);
        p.DeathDate = QString::fromUtf8(c.death);
        p.DeathDateQualifier = QString::fromUtf8(c.deathQualifier);
        p.BurialDate = QString::fromUtf8(c.burial);
        p.Died = QString::fromUtf8(c.died);
        EXPECT_EQ(lifeYears(p), QString::fromUtf16(c.years));
    }
}

// Marks are removed and letters lowercased. Runs of any other characters become one '-', and
// leading dots and slashes are dropped. An empty result becomes "plik", and the name is cut to 40
// characters: the long example ends at "pra", the 40th.
TEST(WebSite, SafeFileNames)
{
    const struct {
        const char16_t *name;
        const char16_t *safe;
    } cases[] = {
        {u"jan_kowalski", u"jan_kowalski"},
        {u"Łucja Żółkiewska", u"lucja-zolkiewska"},
        {u"x\"><img src=y onerror=alert(3)>", u"x-img-src-y-onerror-alert-3"},
        {u"../../etc/passwd", u"etc-passwd"},
        {u"Ångström", u"angstrom"},
        {u"...", u"plik"},
        {u"Ἀθῆναι", u"plik"},
        {u"bardzo długa nazwa pliku z portretem pradziadka Józefa", u"bardzo-dluga-nazwa-pliku-z-portretem-pra"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(safeFileName(QString::fromUtf16(c.name)), QString::fromUtf16(c.safe));
}

#ifdef POTOMNIK_GENGEDCOM
// The large book of the benchmark (the synthetic file of 100 000 persons, the
// ancestor with the most descendants): no page of its site is larger than a
// browser on a phone opens at ease, and every link still leads somewhere.
TEST(WebSite, NoPageOfTheLargeBenchmarkBookIsOverTheLimit)
{
    // The largest size allowed for any page of the benchmark site, 512 KiB.
    constexpr qint64 PageLimit = 512 * 1024;
    BookFixture f;
    const QString gedcom = f.dir.filePath(u"duzy.ged"_s);
    QProcess generator;
    // The generator named by POTOMNIK_GENGEDCOM writes a synthetic file of 100 000 persons into
    // the test folder.
    generator.start(QStringLiteral(POTOMNIK_GENGEDCOM), {u"-n"_s, u"100000"_s, u"-o"_s, gedcom});
    // Allowed two minutes; on a timeout or a nonzero exit code the test stops before reading the
    // file.
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitCode(), 0);
    SilentUserInterface silent;
    ASSERT_TRUE(WczytajGedcom(gedcom, f.g, silent).ok);
    const BookResult result = f.write(u"I5"_s, BookFormatKind::Web);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written) << result.errorText.toStdString();
    // More than 20 000 entries make sure the book is large enough for the page limit to matter.
    ASSERT_GT(result.entries, 20000);

    qint64 largest = 0;
    const QFileInfoList pages = QDir(result.OstatLok).entryInfoList({u"*.html"_s}, QDir::Files);
    for (const QFileInfo &page : pages) {
        EXPECT_LE(page.size(), PageLimit) << page.fileName().toStdString();
        largest = std::max(largest, page.size());
    }
    EXPECT_GT(pages.size(), 100);
    EXPECT_EQ(brokenLinks(QDir(result.OstatLok).filePath(u"index.html"_s), true), QStringList());
    // The page count and the largest size in kB are printed so the margin to the limit is visible
    // in the log.
    std::printf("%lld pages, the largest of %lld kB\n", static_cast<long long>(pages.size()),
                static_cast<long long>(largest / 1024));
}
#endif

// --- In a browser ------------------------------------------------------------------

#define POTOMNIK_REQUIRE_CHROMIUM(browser)                                                  \
    do {                                                                                   \
        if (HeadlessChromium::executable().isEmpty())                                      \
            GTEST_SKIP() << "Chromium is not installed";                                   \
        ASSERT_TRUE((browser).isRunning());                                                \
    } while (false)

// How many persons of the index a reader sees, and what the counter says.
struct Seen {
    // Persons in the index or the results list that are actually rendered; -1 if the evaluation
    // does not yield a number.
    int persons;
    QString counter;
};

// A list item whose offsetParent is null is not rendered, so only visible persons are counted.
Seen seenInIndex(HeadlessChromium &browser)
{
    const QJsonValue persons = browser.evaluate(
        u"Array.from(document.querySelectorAll('#indeks li, #wyniki li'))"
        ".filter(li => li.offsetParent !== null).length"_s);
    return {persons.toInt(-1), browser.evaluate(u"document.getElementById('licznik').textContent"_s).toString()};
}

// Types the text into the emptied search box.
void search(HeadlessChromium &browser, const QString &text)
{
    // The box is cleared and an input event fired, so the page resets its filter before the new
    // text is typed.
    browser.evaluate(u"(() => { const box = document.getElementById('szukaj'); box.value = ''; "
                     "box.dispatchEvent(new Event('input')); box.focus(); })()"_s);
    browser.type(text);
}

TEST(WebSiteInABrowser, TheSearchBoxFiltersTheIndexAsOneTypes)
{
    HeadlessChromium browser;
    POTOMNIK_REQUIRE_CHROMIUM(browser);
    BookFixture f;
    SilentUserInterface silent;
    ASSERT_TRUE(WczytajGedcom(sourceFile(u"examples/rodzina.ged"_s), f.g, silent).ok);
    const BookResult result = f.write(u"I1"_s, BookFormatKind::Web, u"rodzina"_s);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
    const QString index = QDir(result.OstatLok).filePath(u"osoby.html"_s);
    // The expected number of hits is counted from the static HTML, not written into the test.
    const int kowalscy = page(index).count(QRegularExpression(u"<li><a [^>]*>Kowalsk"_s));
    ASSERT_GT(kowalscy, 10);

    // Opens the index in a 400×800 window, a phone-sized viewport.
    ASSERT_TRUE(browser.open(QUrl::fromLocalFile(index).toString(), 400, 800));
    EXPECT_EQ(seenInIndex(browser).persons, 25);
    search(browser, u"kowalsk"_s);
    EXPECT_EQ(seenInIndex(browser).persons, kowalscy);
    EXPECT_EQ(seenInIndex(browser).counter, u"Znaleziono "_s + QString::number(kowalscy) + u" osób."_s);
    // Only the sections of matching surnames stay visible.
    EXPECT_EQ(browser.evaluate(u"Array.from(document.querySelectorAll('section.nazwisko'))"
                               ".filter(s => s.offsetParent !== null).map(s => s.firstElementChild.textContent)"
                               ".join(', ')"_s)
                  .toString(),
              u"Kowalska, Kowalski"_s);
    // Each word narrows it further; letters typed without their marks find them.
    browser.type(u" 1832"_s);
    // "kowalsk 1832" leaves one person, and the counter uses the singular form.
    EXPECT_EQ(seenInIndex(browser).persons, 1);
    EXPECT_EQ(seenInIndex(browser).counter, u"Znaleziono 1 osobę."_s);
    // Typed without its ogonek, the word still finds Dąbrowska.
    search(browser, u"dabrowska"_s);
    EXPECT_EQ(seenInIndex(browser).persons, 1);
    search(browser, u"Xyz"_s);
    EXPECT_EQ(seenInIndex(browser).persons, 0);
    // With no match, the element with id brak becomes visible.
    EXPECT_TRUE(browser.evaluate(u"document.getElementById('brak').offsetParent !== null"_s).toBool());
    // An empty box brings back all 25 persons.
    search(browser, QString());
    EXPECT_EQ(seenInIndex(browser).persons, 25);
}

TEST(WebSiteInABrowser, TheSearchOfAnIndexCutIntoPagesFindsEveryone)
{
    HeadlessChromium browser;
    POTOMNIK_REQUIRE_CHROMIUM(browser);
    BookFixture f;
    f.settings.Statystyki = false;
    f.load(manyChildren(800));
    const BookResult result = f.write(u"R"_s, BookFormatKind::Web);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
    ASSERT_TRUE(browser.open(QUrl::fromLocalFile(QDir(result.OstatLok).filePath(u"osoby.html"_s)).toString(),
                             1280, 900));
    // The first page of the index holds no Łuczak; the search finds all 160.
    search(browser, u"Łuczak"_s);
    // Searching a paged index has to load the data script first. The test polls for up to 100 × 50
    // ms while the counter still says it is searching.
    for (int i = 0; i < 100 && seenInIndex(browser).counter == u"Szukam…"_s; ++i)
        QThread::msleep(50);
    // All 160 Łuczak grandchildren, not only those on the first index page.
    EXPECT_EQ(seenInIndex(browser).persons, 160);
    EXPECT_EQ(seenInIndex(browser).counter, u"Znaleziono 160 osób."_s);
    // The first result's link must lead to an existing id on the page it names.
    const QString href = browser.evaluate(u"document.querySelector('#wyniki a').getAttribute('href')"_s).toString();
    EXPECT_TRUE(page(QDir(result.OstatLok).filePath(href.section(u'#', 0, 0)))
                    .contains(u" id=\""_s + href.section(u'#', 1) + u'"')) << href.toStdString();
    // More than it shows: the first 200.
    search(browser, u"nowak"_s);
    // Nowak matches more than 200 persons, so only the first 200 are shown, and the counter says
    // so.
    EXPECT_EQ(seenInIndex(browser).persons, 200);
    EXPECT_TRUE(seenInIndex(browser).counter.endsWith(u"pokazano pierwsze 200."_s));
}

TEST(WebSiteInABrowser, NothingIsWiderThanAPhone)
{
    HeadlessChromium browser;
    POTOMNIK_REQUIRE_CHROMIUM(browser);
    BookFixture f;
    SilentUserInterface silent;
    ASSERT_TRUE(WczytajGedcom(sourceFile(u"examples/rodzina.ged"_s), f.g, silent).ok);
    f.settings.DodajFotki = true;
    f.gedcomFolder = sourceFile(u"examples"_s);
    const BookResult result = f.write(u"I1"_s, BookFormatKind::Web, u"rodzina"_s);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
    for (const QString &name : QDir(result.OstatLok).entryList({u"*.html"_s}, QDir::Files)) {
        // Each page at widths of 360 and 400: a scrollWidth equal to the width means nothing
        // overflows sideways.
        for (int width : {360, 400}) {
            SCOPED_TRACE((name + u" at "_s + QString::number(width)).toStdString());
            ASSERT_TRUE(browser.open(QUrl::fromLocalFile(QDir(result.OstatLok).filePath(name)).toString(),
                                     width, 800));
            EXPECT_EQ(browser.evaluate(u"document.documentElement.scrollWidth"_s).toInt(), width);
            // Every portrait is shown.
            EXPECT_TRUE(browser.evaluate(u"Promise.all(Array.from(document.images).map(i => { i.loading = 'eager'; "
                                         "return i.decode().then(() => i.naturalWidth > 0, () => false); }))"
                                         ".then(loaded => loaded.every(x => x))"_s)
                            .toBool());
        }
    }
}

} // namespace
