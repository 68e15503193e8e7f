// Turning the bytes of a GEDCOM file into text and lines.
//
// The file is read whole. Its encoding is decided by the header's CHAR line
// (UTF-8, ANSEL, or else the Polish Windows code page; UTF8 and UNICODE count as
// UTF-8 when the bytes are UTF-8 beyond ASCII) or, before anything else, by a
// UTF-16 byte order mark. Whatever the encoding, the text is handed on as
// UTF-8 bytes: the reader splits and compares ASCII levels and tags on them and
// decodes only the values it stores.
#pragma once

#include <QByteArray>
#include <QString>

namespace potomnik {

enum class GedcomEncoding { Utf8, Ansel, Cp1250, Utf16LE, Utf16BE };

// "UTF-8", "ANSEL", "CP1250", "UTF-16LE", "UTF-16BE".
QString encodingName(GedcomEncoding encoding);

struct DecodedGedcom {
    QByteArray text;      // the final text, UTF-8
    QByteArray separator; // "\r\n", "\n", "\r", or empty: the whole text is one line
    QString sourceSystem; // the header's SOUR value
    GedcomEncoding encoding = GedcomEncoding::Utf8;
};

// The whole file decoded as UTF-8; malformed bytes become U+FFFD.
QString CzytajUtf8(QByteArrayView bytes);

// Decodes the file, chooses the line separator and scans the header.
DecodedGedcom decodeGedcom(const QByteArray &bytes);

// The value of the header's PLAC/FORM line in the decoded text; empty when the
// header has none.
QString headerPlaceForm(const DecodedGedcom &decoded);

// Walks the lines of a decoded text. A final separator yields a last, empty
// line; an empty text has no lines.
class LineCursor {
public:
    LineCursor(QByteArrayView text, QByteArrayView separator);
    // Starts at a line that begins at this offset of the text.
    LineCursor(QByteArrayView text, QByteArrayView separator, qsizetype start);

    bool atEnd() const { return m_pos > m_text.size(); }
    // The next line without consuming it; only valid when !atEnd().
    QByteArrayView peek() const;
    // Whether the line that peek() shows is the last line of the text.
    bool peekIsLast() const;
    // Consumes and returns the next line; only valid when !atEnd().
    QByteArrayView next();
    // Offset of the next line in the text.
    qsizetype position() const { return m_pos; }

private:
    qsizetype lineEnd() const;

    QByteArrayView m_text;
    QByteArrayView m_sep;
    qsizetype m_pos = 0;
    mutable qsizetype m_cachedFor = -1;
    mutable qsizetype m_cachedEnd = 0;
};

// Number of lines LineCursor yields for this text.
qsizetype countLines(QByteArrayView text, QByteArrayView separator);

// Offset of the first separator at or after from, or -1.
qsizetype findSeparator(QByteArrayView text, QByteArrayView separator, qsizetype from);

} // namespace potomnik
