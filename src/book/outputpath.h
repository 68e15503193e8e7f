// The book's format and the file it goes to: the format chosen by TypRap, the
// extension and line break of each format, and the fitting of a path to the
// chosen format. The web site is a folder: its path has no extension.
#pragma once

#include <QString>

namespace potomnik {

enum class BookFormatKind { Rtf, Html, Txt, Web };

// "txt", "htm" and "www" choose their formats; any other value chooses RTF.
BookFormatKind formatFromTypRap(const QString &TypRap);
// "rtf", "htm", "txt" or "www".
QString typRapOf(BookFormatKind kind);
// ".rtf", ".html", ".txt", or nothing for the web site's folder.
QString extensionOf(BookFormatKind kind);
// The line break inside the book's text: "\line ", "<BR>", CR LF or "<br>".
QString NowaLinia(BookFormatKind kind);

// Fits a path to the format: a path ending in ".txt", ".htm" or ".rtf" gets
// the format's extension in their place, one ending in ".html" likewise, any
// other gets it appended (letter case counts: "a.RTF" becomes "a.RTF.rtf"); the
// web site's folder takes the path without such an ending. A
// relative path is taken from baseFolder (the program's folder in the window,
// the current folder on the command line). The result uses the platform's
// separators.
QString UstalPlikWyjsciowy(const QString &OstatLok, BookFormatKind kind,
                           const QString &baseFolder);

// A file name picked in the save dialog, fitted to the format without any
// other change: ".rtf" appended unless it ends in ".rtf"; for HTML ".htm"
// unless it ends in ".htm" or ".html"; ".txt" unless it ends in ".txt"; the
// web site's folder as it stands.
QString fitPickedBookFile(const QString &name, BookFormatKind kind);

} // namespace potomnik
