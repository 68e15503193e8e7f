#include "book/textcoding.h"

using namespace Qt::StringLiterals;

namespace potomnik {

QString KodujRTF(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 128) {
            const int value = c >= 32768 ? int(c) - 65536 : int(c);
            out += u"\\u"_s;
            out += QString::number(value);
            out += u"\\'3f"_s;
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

QString htmlText(QStringView text)
{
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

QByteArray NaUTF8(QStringView text)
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
