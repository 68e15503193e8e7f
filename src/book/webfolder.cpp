/*
 * Checks a chosen folder before a web book is written into it, and makes file names for it.
 * isBookSite reads the start of index.html for the generator mark. siteFolder follows a link,
 * accepts a missing folder, an empty folder or one of this program's sites, and throws
 * BookWriteError otherwise. safeFileName reduces any name to lower-case ASCII letters, digits, "_"
 * and "-".
 */
#include "book/webfolder.h"

#include "book/bookfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace potomnik {

bool isBookSite(const QString &path)
{
    QFile index(QDir(path).filePath(u"index.html"_s));
    // A missing or unreadable index.html means the folder is not a site.
    if (!QFileInfo(index.fileName()).isFile() || !index.open(QIODevice::ReadOnly))
        return false;
    // The mark stands in the head, within the first kilobytes.
    return QString::fromUtf8(index.read(4096)).contains(QStringView(SiteGeneratorMark));
}

QString siteFolder(const QString &path)
{
    QFileInfo target(path);
    // Only a link that leads somewhere is followed; a dangling link is judged as itself.
    if (target.isSymLink() && target.exists())
        target = QFileInfo(target.canonicalFilePath());
    const auto refuse = [&](const QString &why) {
        BookWriteError error;
        error.path = QDir::toNativeSeparators(path);
        error.description = why;
        throw error;
    };
    if (target.exists() && !target.isDir())
        refuse(u"pod tą nazwą jest plik, a witryna księgi potrzebuje folderu; wybierz inną nazwę"_s);
    // Hidden and system entries count as content, so a folder holding only such files is refused.
    if (target.isDir() && !isBookSite(target.absoluteFilePath())
        && !QDir(target.absoluteFilePath())
                .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        refuse(u"ten folder nie jest witryną księgi i nie jest pusty, więc nie zostanie "
               "zastąpiony; wybierz inną nazwę"_s);
    return target.absoluteFilePath();
}

QString safeFileName(QStringView name)
{
    QString out;
    // Form KD splits accented letters into a base letter and a mark, for example 'ś' into 's' and
    // a mark that is dropped below. 'ł' does not decompose, hence its own case.
    const QString decomposed = name.toString().normalized(QString::NormalizationForm_KD);
    for (QChar c : decomposed) {
        char16_t u = c.toLower().unicode();
        if (u == u'ł')
            u = u'l';
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_') {
            out += QChar(u);
        } else if (c.category() == QChar::Mark_NonSpacing) {
            continue; // the marks of letters taken apart
        } else if (!out.isEmpty() && !out.endsWith(u'-')) {
            out += u'-';
        }
        // The cap applies before trailing dashes are chopped, so the result can be shorter than 40
        // characters.
        if (out.size() >= 40)
            break;
    }
    while (out.endsWith(u'-'))
        out.chop(1);
    return out.isEmpty() ? u"plik"_s : out;
}

} // namespace potomnik
