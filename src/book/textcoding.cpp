/*
 * Escapes user text for the book's formats: RTF, HTML, anchor names and link paths, plus the UTF-8
 * encoding and the shared page style. The RTF path returns the text unchanged when every unit is
 * plain. Otherwise it sizes one buffer for the worst case, copies plain runs whole, writes an
 * escape for each other unit and trims the unused room. The other escapes build their result one
 * character at a time, and none of the functions keeps state between calls.
 */
#include "book/textcoding.h"

#include <algorithm>
#include <charconv>
#include <cstring>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// Whether a code unit of RTF text goes out as it is.
constexpr bool plainRtf(char16_t u)
{
    return u >= 32 && u < 127 && u != u'\\' && u != u'{' && u != u'}';
}

// The RTF escape of one code unit that is not plain, into out; the number of
// characters written (at most 12).
qsizetype escapeRtf(char16_t c, char16_t *out)
{
    char ascii[16];
    char *end = ascii;
    if (c >= 128) {
        const int value = c >= 32768 ? int(c) - 65536 : int(c);
        *end++ = '\\';
        *end++ = 'u';
        end = std::to_chars(end, ascii + sizeof ascii, value).ptr;
        for (const char *tail = "\\'3f"; *tail; ++tail)
            *end++ = *tail;
    } else if (c == u'\\' || c == u'{' || c == u'}') {
        *end++ = '\\';
        *end++ = char(c);
    } else if (c == u'\t') {
        for (const char *word = "\\tab "; *word; ++word)
            *end++ = *word;
    } else if (c == u'\r' || c == u'\n') {
        for (const char *word = "\\line "; *word; ++word)
            *end++ = *word;
    }
    // Other control characters are dropped.
    for (const char *a = ascii; a != end; ++a)
        *out++ = char16_t(*a);
    // Zero for a dropped control character, so nothing of it reaches out.
    return end - ascii;
}

} // namespace

QString KodujRTF(const QString &text)
{
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();
    qsizetype first = 0;
    // Finds the first unit needing an escape; if there is none, the input is returned without a
    // copy.
    while (first < size && plainRtf(in[first]))
        ++first;
    if (first == size)
        return text;
    // Runs of plain characters are copied whole; room for the longest escape
    // of each other unit, the text cut to its length at the end.
    qsizetype special = 0;
    for (qsizetype i = first; i < size; ++i)
        special += plainRtf(in[i]) ? 0 : 1;
    // Every special unit grows into at most 12 units, 11 more than itself. For example, 10 units
    // with 2 specials reserve 10 + 22 = 32.
    QString out(size + 11 * special, Qt::Uninitialized);
    char16_t *begin = reinterpret_cast<char16_t *>(out.data());
    char16_t *o = begin;
    qsizetype i = 0;
    while (i < size) {
        qsizetype run = i;
        while (run < size && plainRtf(in[run]))
            ++run;
        std::memcpy(o, in + i, size_t(run - i) * sizeof(char16_t));
        o += run - i;
        if (run == size)
            break;
        const char16_t c = in[run];
        i = run + 1;
        // Skipping the LF here makes the CR LF pair produce a single \line instead of two.
        if (c == u'\r' && i < size && in[i] == u'\n')
            ++i; // CR LF is one break
        o += escapeRtf(c, o);
    }
    // Removes the room left over by escapes shorter than 12 units and by dropped control
    // characters.
    out.truncate(o - begin);
    return out;
}

QString htmlText(const QString &text)
{
    // When nothing needs escaping, the input itself is returned and no new string is built.
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'&' || u == u'<' || u == u'>' || u == u'"' || u == u'\'';
    });
    if (plain)
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;"_s;
            break;
        case u'<':
            out += u"&lt;"_s;
            break;
        case u'>':
            out += u"&gt;"_s;
            break;
        case u'"':
            out += u"&quot;"_s;
            break;
        case u'\'':
            out += u"&#39;"_s;
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString anchorName(QStringView id)
{
    QString out;
    out.reserve(id.size());
    for (QChar c : id) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
            || (u >= u'0' && u <= u'9') || u == u'-' || u == u'.' || u == u':';
        if (plain) {
            out += c;
        } else {
            out += u'_';
            // The code is lower-case hex without padding: a space (32) becomes _20_ and "_" (95)
            // becomes _5f_.
            out += QString::number(u, 16);
            out += u'_';
        }
    }
    return out;
}

QString linkPath(QStringView path)
{
    QString out;
    for (QChar c : path) {
        const char16_t u = c.unicode();
        // Handled before the special test, so a backslash becomes a folder separator and is never
        // percent-encoded.
        if (u == u'\\') {
            out += u'/';
            continue;
        }
        const bool special = u < 32 || u == 127 || u == u'%' || u == u'#' || u == u'?'
            || u == u' ' || u == u'"' || u == u'\'' || u == u'&' || u == u'<' || u == u'>';
        if (!special) {
            out += c;
            continue;
        }
        // Every special character is ASCII, so this gives a single byte: "%" becomes %25 and a
        // space %20.
        const QByteArray bytes = QString(c).toUtf8();
        for (char b : bytes)
            out += u'%' + QString::number(uchar(b), 16).toUpper().rightJustified(2, u'0');
    }
    return out;
}

QByteArray NaUTF8(const QString &text)
{
    return text.toUtf8();
}

QString StylHTML()
{
    return u"<style type='text/css'>"
           "A:link {text-decoration: none}"
           "A:visited {text-decoration: none}"
           "A:active {text-decoration: none}"
           "A:hover {text-decoration: underline; color: red;}"
           "</style>"_s;
}

} // namespace potomnik
