// Scanning the lines of a decoded text before it is read: the lines that can
// begin a record, and the count of lines, eight bytes at a time. Internal to
// the reader.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cstring>

namespace potomnik::reading {

enum class LevelZero { None, Other, Header, Person, Family, OtherRecord };

// What a line does when the main pass handles it at level 0: None for a line
// of another level, Other for a level-0 line that is neither the header nor a
// record.
LevelZero levelZeroKind(QByteArrayView line);

// Eight bytes at a time: a byte with its high bit set for each byte of the
// word that equals c.
inline quint64 bytesEqual(quint64 word, char c)
{
    constexpr quint64 low7 = 0x7F7F7F7F7F7F7F7FULL;
    const quint64 x = word ^ (0x0101010101010101ULL * quint8(c));
    return ~(((x & low7) + low7) | x | low7);
}

// The number of bytes marked by bytesEqual.
inline int markedBytes(quint64 marks)
{
    return int(((marks >> 7) * 0x0101010101010101ULL) >> 56);
}

inline quint64 wordAt(const char *p)
{
    quint64 w;
    std::memcpy(&w, p, 8);
    return w; // byte j of the text is bits 8j..8j+7 (little-endian)
}

// Marks the bytes of a word that end a separator: the LF (or CR) of a
// one-byte separator, or the LF of CR LF. carry holds the mark of the CR in
// the last byte of the word before.
template <bool CrLf>
inline quint64 separatorEnds(quint64 word, char last, quint64 &carry)
{
    const quint64 ends = bytesEqual(word, last);
    if constexpr (!CrLf) {
        return ends;
    } else {
        const quint64 cr = bytesEqual(word, '\r');
        const quint64 result = ends & ((cr << 8) | carry);
        carry = cr >> 56;
        return result;
    }
}

inline bool endsSeparator(const char *p, qsizetype i, qsizetype begin, QByteArrayView sep)
{
    return p[i] == sep.back() && (sep.size() == 1 || (i > begin && p[i - 1] == '\r'));
}

// Counts, over the lines from begin up to the line starting at end, the lines
// and (through use) the lines whose first byte is "0": only those can be of
// level 0. A line starts at begin and after every separator.
template <bool CrLf, class Use>
qsizetype scanLineStarts(QByteArrayView text, QByteArrayView sep, qsizetype begin, qsizetype end,
                         Use use)
{
    const char *p = text.data();
    const qsizetype size = text.size();
    if (begin < size && p[begin] == '0')
        use(begin);
    // The separators that end at i in [begin, stop) start the lines i + 1.
    const qsizetype stop = std::min(end - 1, size);
    const char last = sep.back();
    qsizetype lines = 1, i = begin;
    quint64 carry = 0;
    for (; i + 9 <= stop && i + 9 <= size; i += 8) {
        const quint64 ends = separatorEnds<CrLf>(wordAt(p + i), last, carry);
        if (!ends)
            continue;
        lines += markedBytes(ends);
        for (quint64 hits = ends & (bytesEqual(wordAt(p + i + 1), '0')); hits; hits &= hits - 1)
            use(i + std::countr_zero(hits) / 8 + 1);
    }
    for (; i < stop; ++i) {
        if (!endsSeparator(p, i, begin, sep))
            continue;
        ++lines;
        if (i + 1 < size && p[i + 1] == '0')
            use(i + 1);
    }
    return lines;
}

} // namespace potomnik::reading
