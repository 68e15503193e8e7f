#include "book/textcoding.h"

#include <algorithm>
#include <charconv>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// How many characters the RTF escape gives for one code unit; 0 drops it.
qsizetype rtfLength(char16_t c)
{
    if (c >= 128) {
        char buffer[8];
        const int value = c >= 32768 ? int(c) - 65536 : int(c);
        const qsizetype digits = std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer;
        return 2 + digits + 4; // \u, the number, \'3f
    }
    if (c == u'\\' || c == u'{' || c == u'}')
        return 2;
    if (c == u'\t')
        return 5; // "\tab "
    if (c == u'\n' || c == u'\r')
        return 6; // "\line "
    return c >= 32 && c != 127 ? 1 : 0;
}

} // namespace

QString KodujRTF(const QString &text)
{
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 32 && u < 127 && u != u'\\' && u != u'{' && u != u'}';
    });
    if (plain)
        return text;
    // Measured first, then written in place: one allocation.
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();
    qsizetype length = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (in[i] == u'\r' && i + 1 < size && in[i + 1] == u'\n')
            continue; // CR LF is one break
        length += rtfLength(in[i]);
    }
    QString out(length, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    auto put = [&o](const char *ascii) {
        while (*ascii)
            *o++ = char16_t(*ascii++);
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        if (c >= 128) {
            char buffer[8];
            const int value = c >= 32768 ? int(c) - 65536 : int(c);
            const char *end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
            put("\\u");
            for (const char *d = buffer; d != end; ++d)
                *o++ = char16_t(*d);
            put("\\'3f");
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            *o++ = u'\\';
            *o++ = c;
        } else if (c == u'\t') {
            put("\\tab ");
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < size && in[i + 1] == u'\n')
                ++i;
            put("\\line ");
        } else if (c >= 32 && c != 127) {
            *o++ = c;
        }
    }
    Q_ASSERT(o == reinterpret_cast<char16_t *>(out.data()) + length);
    return out;
}

QString htmlText(const QString &text)
{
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
