// The folder of a web book: the mark by which a site written by this program
// is known, the check that the chosen folder may take a new site, and the safe
// names of the files put into it.
#pragma once

#include <QString>
#include <QStringView>

namespace potomnik {

// The mark by which the pages of a site tell that this program wrote them.
inline constexpr char16_t SiteGeneratorMark[] = u"<meta name=\"generator\" content=\"Potomnik\">";

// Whether the folder at path is a book site written by this program: its
// index.html carries the generator mark.
bool isBookSite(const QString &path);

// The folder a site chosen at path is written to: the path itself, or where a
// link there leads. Throws BookWriteError when a file stands there, or a folder
// that is neither empty nor a site of this program, so that a mistyped path
// never costs the person a folder of their own files.
QString siteFolder(const QString &path);

// A file name made safe for every system and every link: Polish letters
// without their marks, other letters, digits and "_" as they are in ASCII,
// every other run of characters one "-", no "-" at either end, at most 40
// characters, lower case; "plik" when nothing is left.
QString safeFileName(QStringView name);

} // namespace potomnik
