/*
 * Converts between the TypRap setting and the book's format, gives each format's file extension
 * and in-text line break, and fits an output path or a file name picked in a dialog to the chosen
 * format. formatFromTypRap and typRapOf agree on all four formats. Any TypRap they do not name
 * falls to RTF.
 */
#include "book/outputpath.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace potomnik {

BookFormatKind formatFromTypRap(const QString &TypRap)
{
    if (TypRap == u"txt"_s)
        return BookFormatKind::Txt;
    if (TypRap == u"htm"_s)
        return BookFormatKind::Html;
    if (TypRap == u"www"_s)
        return BookFormatKind::Web;
    // Every value not matched above lands here, including "rtf" itself.
    return BookFormatKind::Rtf;
}

QString typRapOf(BookFormatKind kind)
{
    switch (kind) {
    case BookFormatKind::Html:
        return u"htm"_s;
    case BookFormatKind::Txt:
        return u"txt"_s;
    case BookFormatKind::Web:
        return u"www"_s;
    case BookFormatKind::Rtf:
        // Rtf breaks out so that the return after the switch also covers any value outside the
        // enum.
        break;
    }
    return u"rtf"_s;
}

QString extensionOf(BookFormatKind kind)
{
    switch (kind) {
    case BookFormatKind::Html:
        return u".html"_s;
    case BookFormatKind::Txt:
        return u".txt"_s;
    case BookFormatKind::Web:
        // An empty extension makes UstalPlikWyjsciowy strip a known ending and add nothing:
        // "ksiega.rtf" becomes the folder path "ksiega".
        return {};
    case BookFormatKind::Rtf:
        break;
    }
    return u".rtf"_s;
}

QString NowaLinia(BookFormatKind kind)
{
    switch (kind) {
    case BookFormatKind::Html:
        return u"<BR>"_s;
    case BookFormatKind::Txt:
        return u"\r\n"_s;
    case BookFormatKind::Web:
        return u"<br>"_s;
    case BookFormatKind::Rtf:
        break;
    }
    return u"\\line "_s;
}

QString UstalPlikWyjsciowy(const QString &OstatLok, BookFormatKind kind,
                           const QString &baseFolder)
{
    QString path = OstatLok;
    const QString extension = extensionOf(kind);
    // Examples: "a.htm" with Html gives "a.html", "a.html" with Txt gives "a.txt", and "a" with
    // Rtf gives "a.rtf".
    if (path.endsWith(u".txt"_s) || path.endsWith(u".htm"_s) || path.endsWith(u".rtf"_s))
        path = path.left(path.size() - 4) + extension;
    else if (path.endsWith(u".html"_s))
        path = path.left(path.size() - 5) + extension;
    else
        path += extension;
    // The relative path is joined before cleanPath, so "../x.rtf" resolves against baseFolder.
    if (QDir::isRelativePath(path))
        path = QDir(baseFolder).filePath(path);
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

QString fitPickedBookFile(const QString &name, BookFormatKind kind)
{
    switch (kind) {
    // Both HTML endings are kept as they stand, but the one appended is ".htm", not extensionOf's
    // ".html".
    case BookFormatKind::Html:
        if (name.endsWith(u".htm"_s) || name.endsWith(u".html"_s))
            return name;
        return name + u".htm"_s;
    case BookFormatKind::Txt:
        return name.endsWith(u".txt"_s) ? name : name + u".txt"_s;
    case BookFormatKind::Web:
        return name;
    case BookFormatKind::Rtf:
        break;
    }
    return name.endsWith(u".rtf"_s) ? name : name + u".rtf"_s;
}

} // namespace potomnik
