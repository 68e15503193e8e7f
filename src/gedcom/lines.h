// The parts of one GEDCOM line, on its UTF-8 bytes: levels, tags and the
// characters that split them are ASCII.
#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <cstring>
#include <optional>

namespace potomnik {

struct SplitLine {
    QByteArrayView level;
    QByteArrayView tag;
    QByteArrayView value;
    int parts = 0;
};

// Splits at single spaces into at most three parts: level, tag and the rest
// of the line. With dropEmptyLast, a last part that is empty (the line ended
// in a space) is dropped.
inline SplitLine splitLine(QByteArrayView line, bool dropEmptyLast)
{
    // Levels and tags are a few characters long: a plain loop finds their
    // spaces sooner than a library search would start.
    SplitLine s;
    const char *data = line.data();
    const qsizetype size = line.size();
    qsizetype p1 = 0;
    while (p1 < size && data[p1] != ' ')
        ++p1;
    if (p1 == size) {
        s.level = line;
        s.parts = 1;
        return s;
    }
    s.level = line.first(p1);
    qsizetype p2 = p1 + 1;
    while (p2 < size && data[p2] != ' ')
        ++p2;
    if (p2 == size) {
        s.tag = line.sliced(p1 + 1);
        s.parts = 2;
    } else {
        s.tag = line.sliced(p1 + 1, p2 - p1 - 1);
        s.value = line.sliced(p2 + 1);
        s.parts = 3;
    }
    if (dropEmptyLast) {
        if (s.parts == 3 && s.value.isEmpty())
            s.parts = 2;
        else if (s.parts == 2 && s.tag.isEmpty())
            s.parts = 1;
    }
    return s;
}

// A level written in decimal digits (0 and 00 alike); nullopt for anything else.
inline std::optional<long long> numericLevel(QByteArrayView part)
{
    if (part.isEmpty())
        return std::nullopt;
    long long n = 0;
    for (char c : part) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n < 100000000000LL ? n * 10 + (c - '0') : n; // past any real level
    }
    return n;
}

// Whether the bytes are exactly this word.
template <qsizetype N>
inline bool is(QByteArrayView bytes, const char (&word)[N])
{
    return bytes.size() == N - 1 && std::memcmp(bytes.data(), word, size_t(N - 1)) == 0;
}

// Without the spaces at both ends.
inline QByteArrayView trimSpaces(QByteArrayView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return s.sliced(b, e - b);
}

inline QStringView trimSpaces(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.sliced(b, e - b);
}

} // namespace potomnik
