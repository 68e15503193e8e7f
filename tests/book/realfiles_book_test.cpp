// The book of every real file written by other programs: for the person with
// the most descendants, in the three formats, without a failure.

#include "bookfixture.h"
#include "support/htmlcheck.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// The person with the most distinct descendants.
qint32 mostDescendants(Genealogy &g)
{
    // The lookups are built once and reused for every person, while ZbierzPotomkow refills
    // tables.BookQueue on each call.
    BookTables tables;
    const Lookups lookups = tables.lookups(g);
    qint32 best = 0;
    qsizetype most = -1;
    // Index 0 is skipped.
    for (size_t i = 1; i < g.Persons.size(); ++i) {
        // Persons whose ZnajdzR lookup yields -1 first are passed over without collecting
        // descendants.
        if (lookups.ZnajdzR(g.Persons[i].Id, true).first() == -1)
            continue;
        tables.ZbierzPotomkow(lookups, g.Persons[i].Id, true);
        QSet<QString> distinct;
        // Queue entry 0 is skipped. The set counts a descendant reached through several lines only
        // once.
        for (size_t j = 1; j < tables.BookQueue.size(); ++j)
            distinct.insert(tables.BookQueue[j].Id);
        // The strict comparison keeps the earliest person on ties. Because most starts at -1, the
        // first eligible person is taken even with no descendants; best stays 0 only if no one is
        // eligible.
        if (distinct.size() > most) {
            most = distinct.size();
            best = qint32(i);
        }
    }
    return best;
}

class RealFileBook : public testing::TestWithParam<const char *> {};

TEST_P(RealFileBook, IsWrittenInEveryFormat)
{
    POTOMNIK_REQUIRE_REAL_FILES();
    const QString path = realFile(QString::fromUtf8(GetParam()));
    BookFixture f;
    SilentUserInterface silent;
    ASSERT_TRUE(WczytajGedcom(path, f.g, silent).ok);
    const qint32 ancestor = mostDescendants(f.g);
    ASSERT_GT(ancestor, 0);
    f.settings.DodajFotki = true;
    // A question about a missing photograph is answered no, so no portrait path is rewritten
    // between formats.
    f.ui.answer = false; // a missing photograph stays missing

    for (BookFormatKind kind : {BookFormatKind::Rtf, BookFormatKind::Html, BookFormatKind::Txt,
                                BookFormatKind::Web}) {
        SCOPED_TRACE(typRapOf(kind).toStdString());
        // A fresh generator and request per format, so the TXT branch's changes to the request do
        // not carry into the next format.
        BookGenerator generator(f.g, f.dictionaries, f.ui);
        BookRequest request;
        request.ancestorIndex = ancestor;
        request.settings = f.settings;
        request.settings.TypRap = typRapOf(kind);
        // Each format writes into the fixture's folder under the GEDCOM file's base name.
        request.settings.OstatLok = f.dir.filePath(QFileInfo(path).baseName());
        request.baseFolder = f.dir.path();
        request.today = f.today;
        request.gedcomFolder = QFileInfo(path).absolutePath();
        const BookResult result = generator.run(request);
        ASSERT_EQ(result.outcome, BookResult::Outcome::Written) << result.errorText.toStdString();
        EXPECT_GE(result.entries, 1);
        if (kind == BookFormatKind::Html)
            EXPECT_EQ(brokenLinks(result.OstatLok), QStringList());
        if (kind == BookFormatKind::Txt) {
            // Every character the code page lacks in Latin letters: no SUB
            // byte, and no question mark that the file's text does not have,
            // as the same book in UTF-8 shows.
            const QByteArray cp1250 = readBytes(result.OstatLok);
            // The same request is run again with only the encoding and output name changed, so the
            // two texts can be compared byte for byte.
            request.options.TxtUtf8 = true;
            request.settings.OstatLok = f.dir.filePath(QFileInfo(path).baseName() + u"-utf8"_s);
            const BookResult utf8 = generator.run(request);
            ASSERT_EQ(utf8.outcome, BookResult::Outcome::Written) << utf8.errorText.toStdString();
            const QByteArray unicode = readBytes(utf8.OstatLok);
            // 0x1A is the SUB byte that an unmappable character would become.
            EXPECT_FALSE(cp1250.contains('\x1a'));
            EXPECT_EQ(cp1250.count('?'), unicode.count('?'));
            // The UTF-8 book starts with a byte order mark and contains no carriage return.
            EXPECT_TRUE(unicode.startsWith("\xEF\xBB\xBF"));
            EXPECT_FALSE(unicode.contains('\r'));
        }
        if (kind == BookFormatKind::Web)
            EXPECT_EQ(brokenLinks(QDir(result.OstatLok).filePath(u"index.html"_s), true),
                      QStringList());
        if (kind == BookFormatKind::Rtf) {
            // Balanced groups outside the pictures' bytes.
            const QByteArray bytes = readBytes(result.OstatLok);
            qsizetype depth = 0;
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                const char c = bytes[i];
                // After \bin, its decimal count of raw picture bytes is read. The index is moved
                // so that the loop's ++i lands count bytes past the digits, and braces inside the
                // data are not counted.
                if (c == '\\' && bytes.mid(i, 4) == "\\bin") {
                    qsizetype j = i + 4;
                    qsizetype count = 0;
                    while (j < bytes.size() && bytes[j] >= '0' && bytes[j] <= '9')
                        count = count * 10 + (bytes[j++] - '0');
                    i = j + count - 1;
                } else if (c == '\\') {
                    // Skipping the byte after a backslash keeps escaped braces and backslashes out
                    // of the count.
                    ++i; // an escaped character or the first letter of a word
                } else if (c == '{') {
                    ++depth;
                } else if (c == '}') {
                    --depth;
                    // Stops at the first closing brace that has no opening one.
                    ASSERT_GE(depth, 0) << "at byte " << i;
                }
            }
            EXPECT_EQ(depth, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RealFileBook,
                         testing::Values("royal92/royal92.ged", "kennedy/kennedy.ged",
                                         "torture/TGC551LF.ged", "torture/TGC55C.ged",
                                         "utf16/555SAMPLE16BE.GED", "ansel/ansel-lf.ged"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             // Keeps the part after the first slash and then makes it a valid test
                             // name, e.g. torture/TGC551LF.ged becomes TGC551LF_ged and
                             // ansel/ansel-lf.ged becomes ansel_lf_ged.
                             QString name = QString::fromUtf8(info.param).section(u'/', 1);
                             name.replace(u'.', u'_').replace(u'-', u'_');
                             return name.toStdString();
                         });

} // namespace
