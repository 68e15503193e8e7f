// How user text goes into each format of the book: the RTF escape, the HTML
// escape, safe anchor names and links, and the encodings of the files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace potomnik {

// The RTF escape of text (never of markup). Backslashes and braces are
// escaped; every UTF-16 code unit from 128 up becomes "\u", its value as RTF's
// signed 16-bit number (negative from 32768), and "\'3f" (so "ł" is
// \u322\'3f and a character outside the basic plane two such escapes); a tab
// becomes "\tab ", a line break (CR LF, CR or LF) "\line "; other control
// characters are dropped. The result is plain ASCII.
QString KodujRTF(QStringView text);

// The HTML escape of text: &, <, >, " and ' as character references.
QString htmlText(QStringView text);

// A person's id as the name of an anchor and the fragment of a link: letters,
// digits, "-", "." and ":" stay as they are; every other character (the "_"
// too) becomes "_" and its code in hexadecimal and "_" again, so that the name
// is safe in an attribute and in a link, and different ids stay different.
QString anchorName(QStringView id);

// A relative path as it goes into a link or a frame source: "/" between
// folders; characters with a meaning in links (%, #, ?, spaces, quotes, "&",
// "<", ">", "\") written as %XX of their UTF-8 bytes; other letters stay.
QString linkPath(QStringView path);

// The UTF-8 encoding of the text, without a byte-order mark.
QByteArray NaUTF8(QStringView text);

// The style block of every HTML page: links without underline until the
// pointer is over them, then red.
QString StylHTML();

} // namespace potomnik
