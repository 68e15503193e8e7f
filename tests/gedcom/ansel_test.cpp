#include "gedcom/ansel.h"

#include "support/testsupport.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

QString charsOf(std::initializer_list<char32_t> codes)
{
    QString text;
    for (char32_t c : codes)
        text.append(QChar(char16_t(c)));
    return text;
}

std::string hex(const QString &text)
{
    std::string out;
    for (QChar c : text)
        out += QString::asprintf("U+%04X ", c.unicode()).toStdString();
    return out;
}

// Straight from the definition: at each position the longest row whose bytes
// are there, else the byte's own code; a combining mark that only its own row
// matches goes, with the marks that follow it, behind the next character
// unless that is a control character, and the whole is composed.
QString decodeByScanningRows(const QList<AnselEntry> &rows, const QByteArray &bytes)
{
    const QByteArray paddedBytes = bytes + QByteArray(2, '\0');
    const QByteArrayView padded(paddedBytes);
    const auto longestRow = [&](qsizetype at) {
        const AnselEntry *best = nullptr;
        for (const AnselEntry &row : rows) {
            if (padded.sliced(at).startsWith(row.sequence())
                && (!best || row.length > best->length))
                best = &row;
        }
        return best;
    };
    // The character of the byte's own row, or of its code.
    const auto character = [&](qsizetype at) {
        for (const AnselEntry &row : rows) {
            if (row.length == 1 && row.bytes[0] == quint8(bytes[at]))
                return row.character;
        }
        return QChar(char16_t(quint8(bytes[at])));
    };
    QString text;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const AnselEntry *best = longestRow(i);
        if (best && best->length == 1 && best->character.isMark()) {
            QString marks;
            while (i < bytes.size() && character(i).isMark())
                marks += character(i++);
            if (i < bytes.size() && character(i).category() != QChar::Other_Control)
                text += (QString(character(i++)) + marks).normalized(QString::NormalizationForm_C);
            else
                text += marks;
        } else if (best) {
            text.append(best->character);
            i += best->length;
        } else {
            text.append(QChar(char16_t(quint8(bytes[i]))));
            ++i;
        }
    }
    return text;
}

TEST(AnselTableTest, HasTheRowsOfEachLength)
{
    const QList<AnselEntry> rows = BudujTabeleAnsel();
    EXPECT_EQ(rows.size(), 647);

    int counts[4] = {};
    QSet<QByteArray> sequences;
    QSet<QChar> tripleBases;
    int previousLength = 3;
    for (const AnselEntry &row : rows) {
        ASSERT_GE(row.length, 1);
        ASSERT_LE(row.length, 3);
        ++counts[row.length];
        const QByteArray sequence = row.sequence().toByteArray();
        EXPECT_FALSE(sequences.contains(sequence))
            << "row " << sequence.toHex(' ').toStdString() << " twice";
        sequences.insert(sequence);
        // Longer rows before shorter ones: the first match in order is the longest.
        EXPECT_LE(row.length, previousLength);
        previousLength = row.length;
        if (row.length == 3) {
            tripleBases.insert(QChar(char16_t(row.bytes[2])));
            const char16_t c = row.character.unicode();
            EXPECT_FALSE(c >= 0x022A && c <= 0x0231) << hex(row.character);
        }
    }
    EXPECT_EQ(counts[1], 96 + 35 + 28);
    EXPECT_EQ(counts[2], 316);
    EXPECT_EQ(counts[3], 172);

    QSet<QChar> expectedBases;
    for (QChar c : u"ACEILORSUaceilorsu"_s)
        expectedBases.insert(c);
    EXPECT_EQ(tripleBases, expectedBases);

    // Bytes without a row of their own.
    for (int b : {0x00, 0x0A, 0x0D, 0x1F, 0x80, 0xA0, 0xAF, 0xBB, 0xBE, 0xBF, 0xC7, 0xCD, 0xCE,
                  0xD0, 0xFC, 0xFE, 0xFF})
        EXPECT_FALSE(sequences.contains(bytesOf({b}))) << std::hex << b;
}

struct DecodeCase {
    const char *what;
    QByteArray bytes;
    QString text;
};

void PrintTo(const DecodeCase &c, std::ostream *os)
{
    *os << c.what;
}

class CzytajAnselTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(CzytajAnselTest, Decodes)
{
    const DecodeCase &c = GetParam();
    const QString decoded = CzytajAnsel(c.bytes);
    EXPECT_EQ(decoded, c.text) << "got " << hex(decoded) << "\nwant " << hex(c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CzytajAnselTest,
    testing::Values(
        DecodeCase{"empty", {}, {}},
        DecodeCase{"ASCII", "Jan Kowalski 1900", u"Jan Kowalski 1900"_s},
        DecodeCase{"line ends and tab", "a\r\nb\tc\rd\n", u"a\r\nb\tc\rd\n"_s},
        DecodeCase{"control bytes pass through", bytesOf({0x00, 0x01, 0x1B, 0x1F, 0x7F}),
                   charsOf({0x00, 0x01, 0x1B, 0x1F, 0x7F})},
        DecodeCase{"acute a", bytesOf({0xE2, 'a'}), charsOf({0xE1})},
        DecodeCase{"ogonek a", bytesOf({0xF1, 'a'}), charsOf({0x0105})},
        DecodeCase{"Polish letters",
                   bytesOf({0xF1, 'A', 0xE2, 'c', 0xF1, 'e', 0xB1, 0xA1, 0xE2, 'n', 0xE2, 'o',
                            0xE2, 'S', 0xE2, 'z', 0xE7, 'Z', 0xE7, 'z'}),
                   u"ĄćęłŁńóŚźŻż"_s},
        DecodeCase{"diaeresis, acute, u", bytesOf({0xE8, 0xE2, 'u'}), charsOf({0x01D8})},
        DecodeCase{"acute, diaeresis, u", bytesOf({0xE2, 0xE8, 'u'}), charsOf({0x01D8})},
        DecodeCase{"dot below and circumflex, both orders",
                   bytesOf({0xF2, 0xE3, 'a', 0xE3, 0xF2, 'a'}), charsOf({0x1EAD, 0x1EAD})},
        DecodeCase{"dot above and macron on A, both orders",
                   bytesOf({0xE7, 0xE5, 'A', 0xE5, 0xE7, 'A'}), charsOf({0x01E0, 0x01E0})},
        DecodeCase{"diaeresis and macron on U: the byte order picks the letter",
                   bytesOf({0xE8, 0xE5, 'U', 0xE5, 0xE8, 'U', 0xE8, 0xE5, 'u'}),
                   charsOf({0x01D5, 0x1E7A, 0x01D6})},
        DecodeCase{"underline gives the letter with line below", bytesOf({0xF6, 'b'}),
                   charsOf({0x1E07})},
        DecodeCase{"underline on B, z and h", bytesOf({0xF6, 'B', 0xF6, 'z', 0xF6, 'h'}),
                   charsOf({0x1E06, 0x1E95, 0x1E96})},
        DecodeCase{"acute and macron on the ligature", bytesOf({0xE2, 0xA5, 0xE5, 0xB5}),
                   charsOf({0x01FC, 0x01E3})},
        // Marks without a row for their letter follow it, in the file's order,
        // composed where Unicode has the letter with those marks.
        DecodeCase{"mark without a row follows its letter", bytesOf({0xE2, 'x'}),
                   charsOf({'x', 0x0301})},
        DecodeCase{"a mark after a letter with a row stays on its own letter",
                   bytesOf({0xE2, 'A', 0xE2, 'B'}), charsOf({0x00C1, 'B', 0x0301})},
        DecodeCase{"two marks without a row", bytesOf({0xE8, 0xE2, 'q'}),
                   charsOf({'q', 0x0308, 0x0301})},
        DecodeCase{"two marks before a ligature: both follow it in the file's order",
                   bytesOf({0xE8, 0xE2, 0xA5}), charsOf({0x00C6, 0x0308, 0x0301})},
        DecodeCase{"three marks: the first without a row takes the others along",
                   bytesOf({0xE1, 0xE8, 0xE2, 'u'}), charsOf({0x00F9, 0x0308, 0x0301})},
        DecodeCase{"O with macron and diaeresis has no row", bytesOf({0xE5, 0xE8, 'O'}),
                   charsOf({0x014C, 0x0308})},
        DecodeCase{"O with diaeresis and macron has no row but composes",
                   bytesOf({0xE8, 0xE5, 'O'}), charsOf({0x022A})},
        DecodeCase{"letters without a row that Unicode composes",
                   bytesOf({0xF0, 'E', 0xF7, 's', 0xE1, 'N', 0xE5, 'Y', 0xE7, 'A'}),
                   charsOf({0x0228, 0x0219, 0x01F8, 0x0232, 0x0226})},
        DecodeCase{"mark before a space or a byte without a row", bytesOf({0xE2, ' ', 0xE8, 0xBE}),
                   charsOf({' ', 0x0301, 0x00BE, 0x0308})},
        DecodeCase{"marks at the end of the input", bytesOf({'a', 0xE8, 0xE2}),
                   charsOf({'a', 0x0308, 0x0301})},
        DecodeCase{"mark before a line end", bytesOf({0xE2, '\r', '\n'}),
                   charsOf({0x0301, '\r', '\n'})},
        DecodeCase{"marks before a control character", bytesOf({0xE8, 0xE2, 0x1B, 'a'}),
                   charsOf({0x0308, 0x0301, 0x1B, 'a'})},
        DecodeCase{"special characters", bytesOf({0xA1, 0xA5, 0xAE, 0xB0, 0xB8, 0xB9, 0xC3, 0xCF}),
                   charsOf({0x0141, 0x00C6, 0x02BE, 0x02BB, 0x0131, 0x00A3, 0x00A9, 0x00DF})},
        DecodeCase{"bytes without a row keep their code",
                   bytesOf({0xBE, 0xBF, 0xCD, 0xCE, 0xFE, 'a', 0x80, 0xFF}),
                   charsOf({0xBE, 0xBF, 0xCD, 0xCE, 0xFE, 'a', 0x80, 0xFF})}));

TEST(CzytajAnselTest, IndexGivesTheLongestRowAtEveryPosition)
{
    // Random text rich in marks and letters, decoded through the index and by
    // scanning all rows at every position.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> kind(0, 9), mark(0xE0, 0xFE), letter(0, 51),
        anyByte(0, 255);
    QByteArray bytes;
    for (int i = 0; i < 30000; ++i) {
        const int k = kind(random);
        if (k < 4)
            bytes.append(char(mark(random)));
        else if (k < 8) {
            const int l = letter(random);
            bytes.append(char(l < 26 ? 'A' + l : 'a' + l - 26));
        } else if (k == 8)
            bytes.append(char(kind(random) < 5 ? 0xA5 : 0xB5));
        else
            bytes.append(char(anyByte(random)));
    }
    const QString expected = decodeByScanningRows(BudujTabeleAnsel(), bytes);
    const QString decoded = CzytajAnsel(bytes);
    ASSERT_EQ(decoded.size(), expected.size());
    for (qsizetype i = 0; i < decoded.size(); ++i)
        ASSERT_EQ(decoded[i], expected[i]) << "at character " << i;
}

// The ANSEL test file and its UTF-8 twin hold the same records; they differ in
// the header (CHAR line, the note on the file), in the first two persons (the
// UTF-8 twin adds Cyrillic and Greek places, which ANSEL cannot hold) and in
// the wording of the names of the persons that carry the test strings. From
// the first child on the lines correspond one to one:
// - the special characters are given in parentheses in both files;
// - for each combining mark the ANSEL file holds the mark on every letter A-Z
//   (birth place) and a-z (death place); the UTF-8 twin lists the letters that
//   have a precomposed character (birth place) and those characters (death
//   place), in groups of five separated by commas.
class AnselTwinTest : public testing::Test {
protected:
    void SetUp() override
    {
        POTOMNIK_REQUIRE_REAL_FILES();
        const QByteArray ansel = readBytes(realFile(u"ansel/ansel-lf.ged"_s));
        const QByteArray utf8 = readBytes(realFile(u"ansel/utf8-nobom-lf.ged"_s));
        ASSERT_FALSE(ansel.isEmpty());
        ASSERT_FALSE(utf8.isEmpty());
        decoded = CzytajAnsel(ansel).split(u'\n');
        twin = QString::fromUtf8(utf8).split(u'\n');
    }

    static qsizetype firstChild(const QStringList &lines)
    {
        return lines.indexOf(u"0 @CHILD0@ INDI"_s);
    }

    QStringList decoded;
    QStringList twin;
};

TEST_F(AnselTwinTest, HeaderNamesItsOwnEncoding)
{
    EXPECT_EQ(decoded.mid(0, 3), (QStringList{u"0 HEAD"_s, u"1 CHAR ANSEL"_s,
                                               u"1 SOUR REGISTERED_SOURCE_NAME"_s}));
    EXPECT_EQ(twin.mid(0, 3),
              (QStringList{u"0 HEAD"_s, u"1 CHAR UTF-8"_s, u"1 SOUR REGISTERED_SOURCE_NAME"_s}));
}

TEST_F(AnselTwinTest, RecordsFromTheFirstChildOnMatchTheTwin)
{
    const qsizetype a0 = firstChild(decoded), u0 = firstChild(twin);
    ASSERT_GT(a0, 0);
    ASSERT_GT(u0, 0);
    ASSERT_EQ(decoded.size() - a0, twin.size() - u0);

    static const QRegularExpression inParentheses(u"\\((.)\\)"_s);
    static const QRegularExpression markCode(u"^1 NAME code: ([0-9A-F]{4})/"_s);
    QChar mark;
    for (qsizetype i = 0; i < twin.size() - u0; ++i) {
        const QString &a = decoded[a0 + i];
        const QString &u = twin[u0 + i];
        SCOPED_TRACE(u.toStdString());
        if (const auto m = markCode.match(u); m.hasMatch()) {
            // The names describe the mark in other words.
            ASSERT_TRUE(a.startsWith(u"1 NAME code: "_s));
            mark = QChar(char16_t(m.captured(1).toUInt(nullptr, 16)));
            if (mark == QChar(0x0313))
                mark = QChar(0x00FE); // FE has no row: the byte keeps its own code
            continue;
        }
        if (!u.startsWith(u"2 PLAC "_s)) {
            EXPECT_EQ(a.toStdString(), u.toStdString());
            continue;
        }
        ASSERT_TRUE(a.startsWith(u"2 PLAC "_s)) << a.toStdString();
        if (mark.isNull()) {
            // Special characters: compare what stands in the parentheses.
            QString got, want;
            for (const auto &m : inParentheses.globalMatch(a))
                got += m.captured(1);
            for (const auto &m : inParentheses.globalMatch(u))
                want += m.captured(1);
            // Ayn (B0): the twin gives U+02BF (left half ring); the decoder
            // follows the MARC 21 table of ANSEL, U+02BB (turned comma).
            want.replace(QChar(0x02BF), QChar(0x02BB));
            EXPECT_EQ(got.toStdString(), want.toStdString()) << hex(got) << "\n" << hex(want);
            EXPECT_FALSE(got.isEmpty());
            continue;
        }
        // A combining mark: the twin's birth place lists the letters, the death
        // place the precomposed characters (or "- none -" in both).
        const QString plac = u.mid(7);
        const QString next = twin[u0 + i + 2];
        ASSERT_TRUE(next.startsWith(u"2 PLAC "_s));
        QString letters = plac, composedLetters = next.mid(7);
        if (letters == u"- none -"_s)
            letters.clear(), composedLetters.clear();
        letters.remove(u',');
        composedLetters.remove(u',');
        ASSERT_EQ(letters.size(), composedLetters.size());

        auto expectedFor = [&](char16_t from) {
            QString text = u"2 PLAC "_s;
            for (char16_t l = from; l < from + 26; ++l) {
                const qsizetype k = letters.indexOf(QChar(l));
                if (k >= 0)
                    text += composedLetters[k];
                else if (mark.isMark())
                    text += (QString(QChar(l)) + mark).normalized(QString::NormalizationForm_C);
                else
                    text += mark, text += QChar(l);
            }
            return text;
        };
        EXPECT_EQ(a.toStdString(), expectedFor(u'A').toStdString());
        const QString &aDeath = decoded[a0 + i + 2];
        EXPECT_EQ(aDeath.toStdString(), expectedFor(u'a').toStdString());
        EXPECT_EQ(decoded[a0 + i + 1], twin[u0 + i + 1]);
        i += 2;
    }
}

TEST(AnselRealFileTest, TortureFileWithCarriageReturns)
{
    POTOMNIK_REQUIRE_REAL_FILES();
    const QByteArray bytes = readBytes(realFile(u"torture/TGC55C.ged"_s));
    ASSERT_FALSE(bytes.isEmpty());
    const QString text = CzytajAnsel(bytes);
    EXPECT_EQ(text.count(u'\r'), bytes.count('\r'));
    EXPECT_EQ(text.count(u'\n'), 0);
    const QStringList lines = text.split(u'\r');

    for (const QString &line :
         {u"1 SOUR GEDitCOM"_s, u"1 NAME Charlie Accented /ANSEL/"_s,
          u"1 NAME Lucy Special /ANSEL/"_s,
          u"1 COPR © 1997 by H. Eichmann, parts © 1999-2000 by J. A. Nairn."_s,
          u"1 CONT A1 slash l - uppercase (Ł)"_s, u"1 CONT B1 slash l - lowercase (ł)"_s,
          u"1 CONT A5 ligature ae - uppercase (Æ)"_s, u"1 CONT CF es zet (ß)"_s,
          u"1 CONT BE empty box - LDS extension (¾)"_s})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();

    // The accented letters of the notes: acute on a-m, ogonek on A-M.
    const QChar acuteMark(0x0301), ogonekMark(0x0328);
    const QString acute = u"1 CONT      áb"_s + acuteMark + u"ćd"_s + acuteMark + u"éf"_s + acuteMark
                          + u"ǵ"_s;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString &l) { return l.startsWith(acute); }));
    const QString ogonek = u"1 CONT      ĄB"_s + ogonekMark + u"C"_s + ogonekMark + u"D"_s
                           + ogonekMark + u"Ę"_s;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString &l) { return l.startsWith(ogonek); }));
}

} // namespace
