// ANSEL, the 8-bit character set of older GEDCOM files (ANSI Z39.47 with the
// GEDCOM additions), decoded to Unicode.
//
// ANSEL writes a combining mark BEFORE its base letter, Unicode after it. A mark
// (or two) followed by a letter that the table has a row for is decoded to the
// row's precomposed character. A mark without a row for its letter goes behind
// the letter together with the marks that follow it, in the file's order, and
// the letter with its marks is composed where Unicode has a precomposed
// character. Marks that no letter follows (at the end of the text, before a
// line end or another control character) stay where they are.
#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>

#include <array>
#include <vector>

namespace potomnik {

// One row of the ANSEL table: a sequence of 1, 2 or 3 bytes and the one
// character it stands for.
struct AnselEntry {
    std::array<quint8, 3> bytes{}; // bytes past the length are 0
    int length = 0;
    QChar character;

    QByteArrayView sequence() const { return QByteArrayView(bytes.data(), length); }
};

// The rows of the table, built by rule: the single bytes 20-7F as ASCII, the
// ANSEL special characters and combining marks, a combining byte followed by a
// base letter, and two combining bytes followed by an ASCII letter. Three-byte
// rows come first, then two-byte rows, then single bytes, so the first row in
// table order that matches some input is also the longest.
QList<AnselEntry> BudujTabeleAnsel();

// The ANSEL table with an index that finds the longest matching row at a
// position in constant time.
class AnselTable {
public:
    AnselTable();

    // The table of the program: built on first use, never changed afterwards.
    static const AnselTable &instance();

    const QList<AnselEntry> &rows() const { return m_rows; }

    // At each position the longest row that matches gives its character; a byte
    // without a row gives the character of the same code (U+0000 to U+00FF), so
    // control characters such as CR, LF and TAB pass through. Marks without a
    // row for their letter follow it (see above).
    QString decode(QByteArrayView bytes) const;

private:
    static constexpr int FirstMark = 0xE0;
    static constexpr int MarkCount = 0xFC - FirstMark;

    QList<AnselEntry> m_rows;
    // Character of each single byte; the byte's own code where it has no row.
    std::array<char16_t, 256> m_single{};
    // Mark byte, next byte -> character of the two-byte row, 0 where there is none.
    std::array<std::array<char16_t, 256>, MarkCount> m_pair{};
    // Mark byte, mark byte -> 1 + index into m_tripleBase, 0 where no row starts so.
    std::array<std::array<quint8, MarkCount>, MarkCount> m_tripleSlot{};
    // ASCII base byte -> character of the three-byte row, 0 where there is none.
    std::vector<std::array<char16_t, 128>> m_tripleBase;
};

// The whole of an ANSEL file's bytes as text.
QString CzytajAnsel(QByteArrayView bytes);

} // namespace potomnik
