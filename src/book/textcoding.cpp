#include "book/textcoding.h"

#include <algorithm>
#include <charconv>
#include <cstring>

using namespace Qt::StringLiterals;

namespace potomnik {

QString KodujRTF(const QString &text)
{
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 32 && u < 127 && u != u'\\' && u != u'{' && u != u'}';
    });
    if (plain)
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 128) {
            // "\u", the unit as RTF's signed 16-bit number, "\'3f".
            char buffer[16] = {'\\', 'u'};
            const int value = c >= 32768 ? int(c) - 65536 : int(c);
            char *end = std::to_chars(buffer + 2, buffer + sizeof buffer - 4, value).ptr;
            std::memcpy(end, "\\'3f", 4);
            out += QLatin1StringView(buffer, end + 4);
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out += u'\\';
            out += QChar(c);
        } else if (c == u'\t') {
            out += u"\\tab "_s;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += u"\\line "_s;
        } else if (c >= 32 && c != 127) {
            out += QChar(c);
        }
    }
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
