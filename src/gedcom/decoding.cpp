#include "gedcom/decoding.h"

#include "app/codepage.h"
#include "gedcom/ansel.h"
#include "gedcom/lines.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace potomnik {

qsizetype findSeparator(QByteArrayView text, QByteArrayView sep, qsizetype from)
{
    const char *data = text.data();
    const qsizetype size = text.size();
    if (sep.size() == 1) {
        const void *hit = std::memchr(data + from, sep[0], size_t(size - from));
        return hit ? static_cast<const char *>(hit) - data : -1;
    }
    // CR LF: find the LF, then look behind it.
    qsizetype pos = from + 1;
    while (pos < size) {
        const void *hit = std::memchr(data + pos, '\n', size_t(size - pos));
        if (!hit)
            return -1;
        const qsizetype lf = static_cast<const char *>(hit) - data;
        if (data[lf - 1] == '\r')
            return lf - 1;
        pos = lf + 1;
    }
    return -1;
}

namespace {

QByteArray chooseSeparator(QByteArrayView text)
{
    const char *data = text.data();
    const size_t size = size_t(text.size());
    const void *cr = std::memchr(data, '\r', size);
    if (cr) {
        // CR LF wins wherever it stands.
        for (const char *p = static_cast<const char *>(cr); p;) {
            const size_t at = size_t(p - data);
            if (at + 1 < size && data[at + 1] == '\n')
                return "\r\n"_ba;
            p = static_cast<const char *>(std::memchr(p + 1, '\r', size - at - 1));
        }
    }
    if (std::memchr(data, '\n', size))
        return "\n"_ba;
    if (cr)
        return "\r"_ba;
    return {};
}

bool hasUtf8Bom(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF");
}

QByteArrayView withoutUtf8Bom(QByteArrayView bytes)
{
    return hasUtf8Bom(bytes) ? bytes.sliced(3) : bytes;
}

// Whether the bytes are valid UTF-8 with at least one character beyond ASCII.
bool isMultiByteUtf8(QByteArrayView bytes)
{
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return uchar(c) < 0x80; });
    return !ascii && bytes.isValidUtf8();
}

} // namespace

QString encodingName(GedcomEncoding encoding)
{
    switch (encoding) {
    case GedcomEncoding::Utf8:
        return u"UTF-8"_s;
    case GedcomEncoding::Ansel:
        return u"ANSEL"_s;
    case GedcomEncoding::Cp1250:
        return u"CP1250"_s;
    case GedcomEncoding::Utf16LE:
        return u"UTF-16LE"_s;
    case GedcomEncoding::Utf16BE:
        return u"UTF-16BE"_s;
    }
    return {};
}

QString CzytajUtf8(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes);
}

LineCursor::LineCursor(QByteArrayView text, QByteArrayView separator)
    : m_text(text), m_sep(separator), m_pos(text.isEmpty() ? 1 : 0)
{
}

LineCursor::LineCursor(QByteArrayView text, QByteArrayView separator, qsizetype start)
    : m_text(text), m_sep(separator), m_pos(text.isEmpty() ? 1 : start)
{
}

qsizetype LineCursor::lineEnd() const
{
    if (m_cachedFor != m_pos) {
        const qsizetype hit = m_sep.isEmpty() || m_pos >= m_text.size()
            ? -1 : findSeparator(m_text, m_sep, m_pos);
        m_cachedEnd = hit < 0 ? m_text.size() : hit;
        m_cachedFor = m_pos;
    }
    return m_cachedEnd;
}

QByteArrayView LineCursor::peek() const
{
    return m_text.sliced(m_pos, lineEnd() - m_pos);
}

bool LineCursor::peekIsLast() const
{
    return lineEnd() == m_text.size();
}

QByteArrayView LineCursor::next()
{
    const qsizetype end = lineEnd();
    const QByteArrayView line = m_text.sliced(m_pos, end - m_pos);
    m_pos = end == m_text.size() ? end + 1 : end + m_sep.size();
    return line;
}

qsizetype countLines(QByteArrayView text, QByteArrayView separator)
{
    if (text.isEmpty())
        return 0;
    if (separator.isEmpty())
        return 1;
    qsizetype count = 1;
    qsizetype pos = 0;
    while ((pos = findSeparator(text, separator, pos)) >= 0) {
        ++count;
        pos += separator.size();
    }
    return count;
}

DecodedGedcom decodeGedcom(const QByteArray &bytes)
{
    DecodedGedcom result;

    // A UTF-16 byte order mark decides the encoding whatever the header says:
    // read as an 8-bit code page such a file would lose every record.
    const bool utf16le = bytes.startsWith("\xFF\xFE");
    const bool utf16be = bytes.startsWith("\xFE\xFF");
    if (utf16le || utf16be) {
        QStringDecoder decoder(utf16le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        result.text = QString(decoder.decode(QByteArrayView(bytes).sliced(2))).toUtf8();
        result.encoding = utf16le ? GedcomEncoding::Utf16LE : GedcomEncoding::Utf16BE;
    } else {
        // The byte order mark is no part of the text in any encoding.
        result.text = hasUtf8Bom(bytes) ? bytes.sliced(3) : bytes;
    }
    result.separator = chooseSeparator(result.text);

    // Header scan: the source system and, for 8-bit files, the encoding.
    LineCursor cursor(result.text, result.separator);
    qsizetype lineIndex = 0;
    while (!cursor.atEnd()) {
        const QByteArrayView line = cursor.next();
        ++lineIndex;
        if (line.size() <= 1)
            continue;
        const SplitLine parts = splitLine(line, false);
        if (parts.parts == 1)
            continue;
        const std::optional<long long> level = numericLevel(parts.level);
        if (!level || (*level != 0 && *level != 1))
            continue;
        if (parts.parts == 2) {
            if (*level != 0)
                continue;
            if (QString::fromUtf8(parts.tag).toUpper() == u"HEAD"_s)
                continue;
            break;
        }
        if (*level == 0)
            break;
        const QByteArrayView tag = parts.tag;
        const QByteArrayView rest = parts.value;
        if (tag == "SOUR") {
            result.sourceSystem = QString::fromUtf8(rest);
        } else if (tag == "CHAR" && !utf16le && !utf16be) {
            const QString charset = QString::fromUtf8(rest).toUpper();
            if (charset == u"UTF-8"_s)
                continue;
            // Programs that write "UTF8" or "UNICODE" mostly mean UTF-8: read
            // as the code page, every letter of such a file would turn into
            // two wrong ones. Only bytes that are UTF-8 are taken so.
            if ((charset == u"UTF8"_s || charset == u"UNICODE"_s) && isMultiByteUtf8(bytes))
                continue;
            const bool ansel = charset == u"ANSEL"_s;
            const QByteArrayView body = withoutUtf8Bom(bytes);
            result.text = (ansel ? CzytajAnsel(body) : fromCp1250(body)).toUtf8();
            result.encoding = ansel ? GedcomEncoding::Ansel : GedcomEncoding::Cp1250;
            if (!ansel)
                break;
            // Go on with the following line of the new text: both texts have
            // their separators at the same places.
            cursor = LineCursor(result.text, result.separator);
            for (qsizetype i = 0; i < lineIndex && !cursor.atEnd(); ++i)
                cursor.next();
        }
    }
    return result;
}

QString headerPlaceForm(const DecodedGedcom &decoded)
{
    LineCursor cursor(decoded.text, decoded.separator);
    bool inHeader = false;
    bool inPlace = false;
    while (!cursor.atEnd()) {
        const QByteArrayView line = trimSpaces(cursor.next());
        const SplitLine parts = splitLine(line, true);
        const std::optional<long long> level = numericLevel(parts.level);
        if (!level || parts.parts < 2)
            continue;
        if (*level == 0) {
            // The header is the first record; the scan ends with it.
            if (inHeader || parts.tag != "HEAD")
                break;
            inHeader = true;
            continue;
        }
        if (!inHeader)
            continue;
        if (*level == 1)
            inPlace = parts.tag == "PLAC";
        else if (*level == 2 && inPlace && parts.tag == "FORM" && parts.parts == 3)
            return QString::fromUtf8(parts.value);
    }
    return {};
}

} // namespace potomnik
