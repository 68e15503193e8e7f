// Whole runs of the book: the questions before it, the files it writes in each
// format, the frame around the narrative, its failures and warnings.

#include "bookfixture.h"
#include "support/htmlcheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// Three generations: Jan and Anna, their son Piotr (married to Ewa), Piotr's
// daughter Zofia.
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

// Answers every question as told, and remembers the questions and the
// status line.
class AnsweringUi : public RecordingUserInterface {
public:
    // Titles of every yes/no question in the order asked; a generator reused across runs keeps
    // adding to this list.
    QStringList titles;
    // Paths handed to openDocument, which here records them instead of opening anything.
    QStringList opened;
    // Records the title and then gives the base class's answer, so tests steer the answer through
    // the inherited field and read the questions here.
    bool askYesNo(const QString &title, const QString &question) override
    {
        titles.append(title);
        return RecordingUserInterface::askYesNo(title, question);
    }
    void openDocument(const QString &path) override { opened.append(path); }
};

// Turns the progress log into the run's phases: an update repeating the previous text is dropped,
// so several progress updates in a row count once while the order of different texts is kept.
QStringList statusTexts(const RecordingUserInterface &ui)
{
    QStringList texts;
    for (const auto &p : ui.progress) {
        if (texts.isEmpty() || texts.last() != p.text)
            texts.append(p.text);
    }
    return texts;
}

TEST(BookRun, WritesEachFormatWithItsFrame)
{
    BookFixture f;
    f.load(ThreeGenerations);

    // f.write runs the generator for the given ancestor and format and returns its result; the
    // counters checked next summarise the five persons over three generations.
    const BookResult txt = f.write(u"I1"_s, BookFormatKind::Txt);
    ASSERT_EQ(txt.outcome, BookResult::Outcome::Written) << txt.errorText.toStdString();
    EXPECT_EQ(txt.OstatLok, QDir::toNativeSeparators(f.dir.filePath(u"ksiega.txt"_s)));
    EXPECT_EQ(txt.entries, 3);
    EXPECT_EQ(txt.generations, 3);
    EXPECT_EQ(txt.persons, 5);
    // txtBook reads the text file back; lines end in CR LF, as the expected strings show.
    const QString text = txtBook(txt.OstatLok);
    EXPECT_TRUE(text.startsWith(u"\r\nKsięga potomków Jana Kowalskiego\r\nLiczba przed imieniem i "
                                "nazwiskiem oraz (num …) przy dziecku to numer osoby w księdze; znak >> "
                                "przed dzieckiem odsyła do jego własnego wpisu.\r\n\r\n\r\n\r\nOpracowanie"_s))
        << text.left(80).toStdString();
    EXPECT_TRUE(text.contains(u"\r\n---------------\r\nPokolenie pierwsze\r\n\r\n\r\n1.  Jan Kowalski "_s));
    EXPECT_TRUE(text.contains(u"\r\n---------------\r\nPokolenie drugie"_s));
    EXPECT_FALSE(text.contains(u"Pokolenie trzecie"_s)); // the last generation has no entries
    EXPECT_TRUE(text.endsWith(u"\r\n"_s));

    // With RoznaStopka off the book has a single footer, checked below, and no "\footerr".
    f.settings.RoznaStopka = false;
    const BookResult rtf = f.write(u"I1"_s, BookFormatKind::Rtf);
    ASSERT_EQ(rtf.outcome, BookResult::Outcome::Written);
    const QByteArray bytes = readBytes(rtf.OstatLok);
    // A serif face for the text and a sans serif for the headings, each with
    // a face that every word processor has in its place; Polish text.
    EXPECT_TRUE(bytes.startsWith(
        "{\\rtf1\\ansi\\ansicpg1252\\uc1 \\deff0\\deflang1045 {\\fonttbl "
        "{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose 02040503050406030204}Cambria{\\*\\falt Times New Roman};}"
        "{\\f1\\fswiss\\fcharset0\\fprq2{\\*\\panose 020f0502020204030204}Calibri{\\*\\falt Arial};}}\r\n"));
    // The Normal style uses font f0 and the same language code as the header's default.
    EXPECT_TRUE(bytes.contains("{\\stylesheet{\\ql \\f0\\lang1045 \\snext0 Normal;}"));
    EXPECT_TRUE(bytes.contains("\\endnhere\\lang1045\r\n{\\footer "));
    EXPECT_TRUE(bytes.endsWith("\r\n}\r\n"));
    // The footer sets a centred and a right tab stop and holds, in order, the fixture's day, the
    // book's title and the page number field.
    EXPECT_TRUE(bytes.contains("{\\footer \\pard \\pard\\tqc \\tx4511\\tqr \\tx9023\\brdrt\\brdrs\\brdrw15"
                               "\\brsp150{\\f0\\fs14 13 grudnia 2026}{\\f0\\fs14 \\tab Potomkowie Jana "
                               "Kowalskiego}{\\f0\\fs14 \\tab Strona \\chpgn \\par}}"));
    EXPECT_FALSE(bytes.contains("\\footerr"));
    // The title uses f1, the sans serif face of the font table, while the text uses f0.
    EXPECT_TRUE(bytes.contains("{\\qc \\b\\f1\\fs52Ksi\\u281\\'3fga potomk\\u243\\'3fw Jana Kowalskiego\\par}"));
    EXPECT_TRUE(bytes.contains("\\i \\ul Indeks Nazwisk \\ul0 \\i0 \\line  \\par }"));
    // Letters outside ASCII are written as escapes, so without photographs every byte stays below
    // 128.
    for (const char c : bytes)
        ASSERT_TRUE(uchar(c) < 128) << "RTF without photographs is plain ASCII";

    const BookResult html = f.write(u"I1"_s, BookFormatKind::Html);
    ASSERT_EQ(html.outcome, BookResult::Outcome::Written);
    // NazwaPC is the frameset's file name, NazwaP its stem, and NazwaF the pages folder, named
    // from the stem with "_pliki" and ending in a separator.
    EXPECT_EQ(html.NazwaPC, u"ksiega.html"_s);
    EXPECT_EQ(html.NazwaP, u"ksiega"_s);
    const QDir pages(f.dir.filePath(u"ksiega_pliki"_s));
    EXPECT_EQ(html.NazwaF, QDir::toNativeSeparators(pages.path() + u'/'));
    // Three generations give two generation pages, besides the list and the start page; the third
    // generation has no entries and so no page.
    EXPECT_EQ(pages.entryList(QDir::Files),
              (QStringList{u"pokolenie1.htm"_s, u"pokolenie2.htm"_s, u"spis.htm"_s, u"start.htm"_s}));
    // The frameset loads the list and the start page into the frames named "spis" and "opis", by
    // paths relative to its own folder.
    const QString frameset = QString::fromUtf8(readBytes(html.OstatLok));
    EXPECT_TRUE(frameset.contains(u"<frame name='spis' src='ksiega_pliki/spis.htm' target='_self'>"_s));
    EXPECT_TRUE(frameset.contains(u"<frame name='opis' src='ksiega_pliki/start.htm' target='_self'>"_s));
    // G = 3: the first page links forward only, the second back only.
    const QString first = QString::fromUtf8(readBytes(pages.filePath(u"pokolenie1.htm"_s)));
    const QString second = QString::fromUtf8(readBytes(pages.filePath(u"pokolenie2.htm"_s)));
    EXPECT_TRUE(first.contains(u"Pokolenie pierwsze<a target='opis' href='pokolenie2.htm' > &gt;</a>"_s));
    EXPECT_TRUE(second.contains(u"<a target='opis' href='pokolenie1.htm' >&lt; </a>Pokolenie drugie</font>"_s));
    EXPECT_TRUE(first.endsWith(u"</body></html>"_s));
    // The check of the book's links must report none.
    EXPECT_EQ(brokenLinks(html.OstatLok), QStringList());
}

TEST(BookRun, AskesBeforeItWrites)
{
    // One generator and one ui serve four runs in turn, so the titles and the status log carry
    // over from run to run unless cleared.
    BookFixture f;
    f.load(ThreeGenerations);
    AnsweringUi ui;
    BookGenerator generator(f.g, f.dictionaries, ui);
    BookRequest request;
    request.settings = f.settings;
    request.settings.TypRap = u"txt"_s;
    request.ancestorIndex = f.indexOf(u"I1"_s);
    request.today = f.today;

    // A folder that is not there: No ends the run at once.
    request.settings.OstatLok = f.dir.filePath(u"brak/ksiega.txt"_s);
    ui.answer = false;
    EXPECT_EQ(generator.run(request).outcome, BookResult::Outcome::Cancelled);
    EXPECT_EQ(ui.titles, QStringList{u"Błędny adres"_s});
    // Refusing at that question stops the run before any status update.
    EXPECT_TRUE(ui.progress.empty());

    // Yes: the file picked is written without the question of an existing file.
    ui.answer = true;
    ui.fileToPick = writeFile(f.dir, u"wybrana.txt"_s, "stara");
    const BookResult picked = generator.run(request);
    EXPECT_EQ(picked.outcome, BookResult::Outcome::Written);
    EXPECT_EQ(picked.OstatLok, QDir::toNativeSeparators(ui.fileToPick));
    EXPECT_EQ(ui.titles, (QStringList{u"Błędny adres"_s, u"Błędny adres"_s}));
    // The old contents were replaced by the book.
    EXPECT_NE(readBytes(ui.fileToPick), "stara");

    // An existing file: No leaves it alone and says so on the status line.
    request.settings.OstatLok = ui.fileToPick;
    ui.answer = false;
    ui.progress.clear();
    EXPECT_EQ(generator.run(request).outcome, BookResult::Outcome::Cancelled);
    EXPECT_EQ(ui.titles.last(), u"Plik istnieje"_s);
    // A refusal leaves only the cancel message on the status line.
    EXPECT_EQ(statusTexts(ui), QStringList{u"Anulowano generowanie księgi!"_s});

    // Yes: replaced; the status line follows the run; the book is opened.
    ui.answer = true;
    ui.progress.clear();
    // With OtworzGotowy the finished book is handed to openDocument by its native path.
    request.settings.OtworzGotowy = true;
    EXPECT_EQ(generator.run(request).outcome, BookResult::Outcome::Written);
    // The phases follow one another: compacting the data, generating the book, and the closing
    // message.
    EXPECT_EQ(statusTexts(ui),
              (QStringList{u"Rozpoczęto kompaktowanie danych"_s, u"Postęp kompaktowania danych: "_s,
                           u"Rozpoczęto generowanie księgi rodzinnej"_s,
                           u"Postęp w generowaniu księgi: "_s, u"Wygenerowano księgę rodzinną!"_s}));
    EXPECT_EQ(ui.opened, QStringList{QDir::toNativeSeparators(ui.fileToPick)});
}

// Every file of a folder (hidden ones too), by relative path.
QStringList filesIn(const QString &folder)
{
    QStringList files;
    // Hidden entries and folders are listed too, each folder as an entry of its own, so any file
    // or folder a run leaves behind shows up; the sort makes the list comparable.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

TEST(BookRun, AnHtmlBookWrittenAgainReplacesItsPages)
{
    BookFixture f;
    f.load(ThreeGenerations);
    f.ui.answer = true;
    // Three runs into one folder with yes to every question: the listing must still hold one
    // frameset and one pages folder, so each run reuses "ksiega_pliki" rather than adding a
    // numbered one.
    for (int run = 0; run < 3; ++run)
        ASSERT_EQ(f.write(u"I1"_s, BookFormatKind::Html).outcome, BookResult::Outcome::Written);
    const QStringList book{u"ksiega.html"_s,          u"ksiega_pliki"_s,
                           u"ksiega_pliki/pokolenie1.htm"_s, u"ksiega_pliki/pokolenie2.htm"_s,
                           u"ksiega_pliki/spis.htm"_s, u"ksiega_pliki/start.htm"_s};
    EXPECT_EQ(filesIn(f.dir.path()), book);
    EXPECT_TRUE(readBytes(f.dir.filePath(u"ksiega_pliki/pokolenie2.htm"_s)).contains("Zofia"));

    // Written again without the living: nothing beside the book names them.
    f.settings.UkryjZyjacych = true;
    const BookResult hidden = f.write(u"I1"_s, BookFormatKind::Html);
    ASSERT_EQ(hidden.outcome, BookResult::Outcome::Written);
    EXPECT_EQ(hidden.NazwaF, QDir::toNativeSeparators(f.dir.filePath(u"ksiega_pliki/"_s)));
    EXPECT_EQ(filesIn(f.dir.path()), book);
    for (const QString &page : book)
        EXPECT_FALSE(readBytes(f.dir.filePath(page)).contains("Zofia")) << page.toStdString();
    EXPECT_EQ(brokenLinks(hidden.OstatLok), QStringList());
}

TEST(BookRun, AnHtmlBookKeepsFoldersThatAreNotItsOwn)
{
    BookFixture f;
    f.load(ThreeGenerations);
    f.ui.answer = true;
    // A page saved by a browser with its folder, and a copy of an earlier
    // book's frameset under another name that shows ksiega_pliki1.
    writeFile(f.dir, u"ksiega.htm"_s, "<html>zapisana strona</html>");
    // "ksiega_pliki" holds a foreign image and no list page of a book.
    QDir(f.dir.path()).mkdir(u"ksiega_pliki"_s);
    writeFile(f.dir, u"ksiega_pliki/obraz.png"_s, "obraz");
    QDir(f.dir.path()).mkdir(u"ksiega_pliki1"_s);
    writeFile(f.dir, u"ksiega_pliki1/spis.htm"_s,
              "<html><head><meta http-equiv='Content-Language' content='pl'><title>spis</title>");
    writeFile(f.dir, u"ksiega_pliki1/start.htm"_s, "start");
    // kopia.html shows ksiega_pliki1 by a path with a backslash and a trailing space.
    writeFile(f.dir, u"kopia.html"_s,
              "<frameset cols='15%,*'><frame name='spis' src='ksiega_pliki1\\spis.htm ' target='_self'>");
    // What an earlier run left of this book: a folder no frameset shows.
    QDir(f.dir.path()).mkdir(u"ksiega_pliki4"_s);
    writeFile(f.dir, u"ksiega_pliki4/spis.htm"_s,
              "<html><head><meta http-equiv='Content-Language' content='pl'><title>spis</title>");
    writeFile(f.dir, u"ksiega_pliki4/start.htm"_s, "Zofia");

    ASSERT_EQ(f.write(u"I1"_s, BookFormatKind::Html).outcome, BookResult::Outcome::Written);
    // The second run finds the folder its own frameset shows and writes there again.
    ASSERT_EQ(f.write(u"I1"_s, BookFormatKind::Html).outcome, BookResult::Outcome::Written);
    // The book's pages are in ksiega_pliki2; the browser page, the foreign image, ksiega_pliki1
    // and kopia.html stay untouched, and ksiega_pliki4, shown by no frameset, is gone.
    EXPECT_EQ(filesIn(f.dir.path()),
              (QStringList{u"kopia.html"_s, u"ksiega.htm"_s, u"ksiega.html"_s, u"ksiega_pliki"_s,
                           u"ksiega_pliki/obraz.png"_s, u"ksiega_pliki1"_s,
                           u"ksiega_pliki1/spis.htm"_s, u"ksiega_pliki1/start.htm"_s,
                           u"ksiega_pliki2"_s, u"ksiega_pliki2/pokolenie1.htm"_s,
                           u"ksiega_pliki2/pokolenie2.htm"_s, u"ksiega_pliki2/spis.htm"_s,
                           u"ksiega_pliki2/start.htm"_s}));
    // The frameset points at the folder chosen for this book.
    EXPECT_TRUE(readBytes(f.dir.filePath(u"ksiega.html"_s)).contains("src='ksiega_pliki2/spis.htm'"));
    EXPECT_EQ(brokenLinks(f.dir.filePath(u"ksiega.html"_s)), QStringList());
}

TEST(BookRun, SmallBooks)
{
    // An ancestor without children: the beginning and no entry. With children
    // who have none: one entry, no heading beyond the first; in HTML one page
    // without links between pages.
    BookFixture f;
    f.load(uR"(
0 @I1@ INDI
1 NAME Jan /Kowalski/
1 SEX M
1 FAMS @F1@
0 @I2@ INDI
1 NAME Anna /Nowak/
1 SEX F
1 FAMS @F1@
1 FAMS @F2@
0 @I3@ INDI
1 NAME Piotr /Kowalski/
1 SEX M
1 FAMC @F2@
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
0 @F2@ FAM
1 WIFE @I2@
1 CHIL @I3@)"_s);
    // The third argument names the output file, so each result of this test lands in a file of its
    // own.
    const BookResult alone = f.write(u"I1"_s, BookFormatKind::Txt, u"sam"_s);
    EXPECT_EQ(alone.entries, 1);
    EXPECT_EQ(alone.generations, 1);
    // The text ends with the first generation's heading and nothing after it.
    EXPECT_TRUE(txtBook(alone.OstatLok).endsWith(u"Pokolenie pierwsze\r\n"_s));

    // I2 is the wife in F1 and the mother in F2; F2 gives her a child, so her book has two
    // generations.
    const BookResult two = f.write(u"I2"_s, BookFormatKind::Html, u"dwa"_s);
    EXPECT_EQ(two.generations, 2);
    const QDir pages(f.dir.filePath(u"dwa_pliki"_s));
    EXPECT_EQ(pages.entryList(QDir::Files),
              (QStringList{u"pokolenie1.htm"_s, u"spis.htm"_s, u"start.htm"_s}));
    const QString page = QString::fromUtf8(readBytes(pages.filePath(u"pokolenie1.htm"_s)));
    EXPECT_TRUE(page.contains(u"<BR>Pokolenie pierwsze</font></b></p>"_s));
    // With a single generation page there is no forward link.
    EXPECT_FALSE(page.contains(u"&gt;</a>"_s));
    EXPECT_EQ(brokenLinks(two.OstatLok), QStringList());
}

TEST(BookRun, SourcesAreListedAndNumberedAgainInEachGeneration)
{
    BookFixture f;
    f.load(ThreeGenerations);
    const BookResult rtf = f.write(u"I1"_s, BookFormatKind::Rtf);
    ASSERT_EQ(rtf.outcome, BookResult::Outcome::Written);
    const QString text = QString::fromLatin1(readBytes(rtf.OstatLok));
    // The heading of each generation's list of sources, with its letters written as RTF escapes.
    const QString heading = u"{\\f0\\fs22 \\b \\u377\\'3fr\\u243\\'3fd\\u322\\'3fa:\\b0 "_s;
    // One list per generation that has entries: two here.
    ASSERT_EQ(text.count(heading), 2);
    // Generation 1: Jan's birth and death cite S1.
    const QString firstList = text.section(heading, 1, 1).section(u" \\par}"_s, 0, 0);
    EXPECT_EQ(firstList, u"\\line 1. Ksi\\u281\\'3fga urodze\\u324\\'3f\r\n"_s);
    // Generation 2 starts again from 1: Piotr's birth cites S2, his daughter's S1.
    const QString secondList = text.section(heading, 2, 2).section(u" \\par}"_s, 0, 0);
    EXPECT_EQ(secondList, u"\\line 1. Ksi\\u281\\'3fga chrzt\\u243\\'3fw\\line 2. Ksi\\u281\\'3fga urodze\\u324\\'3f\r\n"_s);
    // A citation in the text is a superscript with the source's number in its generation's list.
    EXPECT_TRUE(text.contains(u"urodzi\\u322\\'3f si\\u281\\'3f{\\super 1} 5 maja 1900 roku"_s));

    // With WastawZrodla off, neither superscripts nor source lists are written.
    f.settings.WastawZrodla = false;
    const BookResult plain = f.write(u"I1"_s, BookFormatKind::Rtf, u"bez"_s);
    const QByteArray bytes = readBytes(plain.OstatLok);
    EXPECT_FALSE(bytes.contains("\\super"));
    EXPECT_FALSE(bytes.contains("\\u377\\'3fr\\u243\\'3fd"));
}

TEST(BookRun, TheFrameFollowsTheSettings)
{
    BookFixture f;
    f.load(ThreeGenerations);
    f.settings.Statystyki = false;
    f.settings.MiejsceNaWstep = true;
    // Statistics off, room for an introduction on, room for the index off.
    f.settings.MiejsceNaSkorowidz = false;
    const BookResult rtf = f.write(u"I1"_s, BookFormatKind::Rtf);
    const QByteArray bytes = readBytes(rtf.OstatLok);
    EXPECT_FALSE(bytes.contains("\\page \\par {\\b\\f0\\fs27 \\par}\r\n{\\qc \\b\\f0\\fs27 Pokolenie pierwsze"));
    // Neither the introduction's text nor the index is written.
    EXPECT_FALSE(bytes.contains("Opracowanie"));
    EXPECT_FALSE(bytes.contains("Indeks Nazwisk"));
    // This book has "\footerr", unlike the run above with RoznaStopka off.
    EXPECT_TRUE(bytes.contains("{\\footerr"));
    // The author in the footer comes from the fixture's request.
    EXPECT_TRUE(bytes.contains("{\\f0\\fs14 \\tab Autor opracowania: Anna Autorka}"));

    f.settings.Statystyki = true;
    const BookResult withIntro = f.write(u"I1"_s, BookFormatKind::Rtf, u"wstep"_s);
    const QByteArray intro = readBytes(withIntro.OstatLok);
    const QByteArray newPage = "\r\n\\par \\page \\par {\\b\\f0\\fs27 \\par}";
    // With statistics back on, two page breaks in a row precede the first generation's heading,
    // which is now in font f1.
    EXPECT_TRUE(intro.contains(newPage + newPage + "\r\n{\\qc \\b\\f1\\fs27 Pokolenie pierwsze"));
}

TEST(BookRun, WithoutAnAuthorTheFooterLeavesTheAuthorOut)
{
    BookFixture f;
    f.load(ThreeGenerations);
    // An empty author and one of blanks must give the same footer.
    for (const QString &author : {QString(), u"  "_s}) {
        BookGenerator generator(f.g, f.dictionaries, f.ui);
        BookRequest request;
        request.ancestorIndex = f.indexOf(u"I1"_s);
        request.settings = f.settings;
        // The path has no extension; the run writes "bez_autora.rtf", which the read below relies
        // on.
        request.settings.OstatLok = f.dir.filePath(u"bez_autora"_s);
        request.baseFolder = f.dir.path();
        request.today = f.today;
        request.author = author;
        ASSERT_EQ(generator.run(request).outcome, BookResult::Outcome::Written);
        const QByteArray bytes = readBytes(f.dir.filePath(u"bez_autora.rtf"_s));
        EXPECT_FALSE(bytes.contains("Autor opracowania"));
        // The footer keeps both tabs, with nothing between the middle and the right one.
        EXPECT_TRUE(bytes.contains("{\\footerr \\pard \\pard\\tqc \\tx4511\\tqr \\tx9023\\brdrt\\brdrs"
                                   "\\brdrw15\\brsp150{\\f0\\fs14 13 grudnia 2026}{\\f0\\fs14 \\tab }"
                                   "{\\f0\\fs14 \\tab Strona \\chpgn \\par}}"));
    }
}

TEST(BookRun, LivingPersonsCanBeHidden)
{
    BookFixture f;
    f.load(ThreeGenerations);
    f.settings.UkryjZyjacych = true;
    const BookResult txt = f.write(u"I1"_s, BookFormatKind::Txt);
    const QString text = txtBook(txt.OstatLok);
    // Anna, without dates, is the mother of a son born in 1925: not living.
    EXPECT_TRUE(text.contains(u"\r\n\r\n1.  Jan Kowalski"_s));
    // Piotr has no death recorded: his entry is private, and so is he in his
    // father's list of children.
    EXPECT_TRUE(text.contains(u"\r\n\r\n3. Dane prywatne"_s));
    EXPECT_TRUE(text.contains(u"\r\n   (num 3)\t1. Syn - Dane prywatne"_s));
    EXPECT_FALSE(text.contains(u"Zofia"_s));
    EXPECT_FALSE(text.contains(u"najstarszym"_s));

    // Dead, but with a wife who may be living: still private.
    f.g.Persons[size_t(f.indexOf(u"I3"_s))].DeathDate = u"1990"_s;
    const BookResult dead = f.write(u"I1"_s, BookFormatKind::Txt, u"zmarly"_s);
    EXPECT_TRUE(txtBook(dead.OstatLok).contains(u"\r\n\r\n3. Dane prywatne"_s));

    const BookResult html = f.write(u"I1"_s, BookFormatKind::Html);
    const QString list = QString::fromUtf8(readBytes(f.dir.filePath(u"ksiega_pliki/spis.htm"_s)));
    EXPECT_FALSE(list.contains(u"Piotr"_s)); // told nowhere, so not listed
    EXPECT_EQ(brokenLinks(html.OstatLok), QStringList());
}

TEST(BookRun, BadDataOfOnePersonIsWrittenAsItStands)
{
    BookFixture f;
    f.load(ThreeGenerations);
    // A month of 13 and a day of 45 make no date.
    f.g.Persons[size_t(f.indexOf(u"I3"_s))].BirthDate = u"1925-13-45"_s;
    const BookResult txt = f.write(u"I1"_s, BookFormatKind::Txt);
    ASSERT_EQ(txt.outcome, BookResult::Outcome::Written) << txt.errorText.toStdString();
    // The text is copied into the sentence as it stands.
    EXPECT_TRUE(txtBook(txt.OstatLok).contains(u"urodził się 1925-13-45. "_s));
    // Exactly one warning, naming the person's id and the bad text.
    ASSERT_EQ(txt.warnings.size(), 1);
    EXPECT_TRUE(txt.warnings.first().contains(u"I3"_s));
    EXPECT_TRUE(txt.warnings.first().contains(u"1925-13-45"_s));
}

TEST(BookRun, AFileThatCannotBeWrittenEndsTheRunAndNamesTheFile)
{
    BookFixture f;
    f.load(ThreeGenerations);
    // The book's path is a folder.
    QDir(f.dir.path()).mkdir(u"zajete.txt"_s);
    // Yes to any question, so the run reaches the write and fails there.
    f.ui.answer = true;
    const BookResult result = f.write(u"I1"_s, BookFormatKind::Txt, u"zajete"_s);
    EXPECT_EQ(result.outcome, BookResult::Outcome::Failed);
    // The file is named in the result, in a message to the user, and the last status line reports
    // the error.
    EXPECT_TRUE(result.errorText.contains(u"zajete.txt"_s)) << result.errorText.toStdString();
    ASSERT_FALSE(f.ui.messages.empty());
    EXPECT_TRUE(f.ui.messages.back().contains(u"zajete.txt"_s));
    EXPECT_EQ(f.ui.progress.back().text, u"Wystąpił błąd podczas generowania księgi"_s);
}

TEST(BookRun, ACycleOfDescentGivesABookAndOneWarning)
{
    BookFixture f;
    f.load(uR"(
0 @R@ INDI
1 NAME Roman /Nowak/
1 SEX M
1 FAMS @F1@
0 @A@ INDI
1 NAME Adam /Nowak/
1 SEX M
1 FAMS @F2@
1 FAMC @F1@
1 FAMC @F3@
0 @B@ INDI
1 NAME Bogdan /Nowak/
1 SEX M
1 FAMS @F3@
1 FAMC @F2@
0 @F1@ FAM
1 HUSB @R@
1 CHIL @A@
0 @F2@ FAM
1 HUSB @A@
1 CHIL @B@
0 @F3@ FAM
1 HUSB @B@
1 CHIL @A@)"_s);
    // Each format must give a book in spite of the cycle.
    for (BookFormatKind kind : {BookFormatKind::Txt, BookFormatKind::Rtf, BookFormatKind::Html}) {
        f.ui.answer = true;
        const BookResult result = f.write(u"R"_s, kind);
        EXPECT_EQ(result.outcome, BookResult::Outcome::Written);
        // One warning per run, showing the cycle as a chain of ids.
        ASSERT_EQ(result.warnings.size(), 1);
        EXPECT_TRUE(result.warnings.first().contains(u"A → B → A"_s))
            << result.warnings.first().toStdString();
    }
    // Bogdan's entry names his ancestors up to R, though the cycle leads back to Adam.
    EXPECT_TRUE(txtBook(f.dir.filePath(u"ksiega.txt"_s)).contains(u"Bogdan Nowak (potomek Adama, Romana) "_s));
}

} // namespace
