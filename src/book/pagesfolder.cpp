/*
 * Reads which pages folder an HTML book's frameset shows, and chooses the folder for a new book's
 * pages. choosePagesFolder collects the folders named NAME_pliki with optional digits. It asks
 * framesetPagesFolder which folders the other frameset pages beside the book show. A candidate
 * counts as the book's own only when no other frameset shows it, and either the book's frameset
 * shows it or holdsBookPages finds a book's name list and start page in it. The first free or own
 * name is chosen, and every other own candidate is listed for removal.
 */
#include "book/pagesfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// A frameset page of this program is small; a larger file is none.
constexpr qint64 FramesetSize = 64 * 1024;

// Reads at most size bytes from the start of the file. The result is empty when the path is not a
// regular file or cannot be opened.
QByteArray beginning(const QString &path, qint64 size)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(size);
}

// Whether the folder holds the name list and the start page of a book of
// this program.
bool holdsBookPages(const QDir &folder)
{
    if (!QFileInfo(folder.filePath(u"start.htm"_s)).isFile())
        return false;
    // Only the first 1024 bytes of spis.htm are read, so the title must stand within them.
    const QByteArray list = beginning(folder.filePath(u"spis.htm"_s), 1024);
    return list.startsWith("<html><head><meta http-equiv='Content-Language' content='pl'>")
        && list.contains("<title>spis</title>");
}

} // namespace

QString framesetPagesFolder(const QString &framesetPath)
{
    // Size is checked before reading, so a large file yields no folder rather than a match found
    // in a truncated read.
    if (QFileInfo(framesetPath).size() > FramesetSize)
        return {};
    const QString frameset = QString::fromUtf8(beginning(framesetPath, FramesetSize));
    // "D/spis.htm'" as written now, "D\spis.htm '" as written once.
    static const QRegularExpression source(
        uR"(<frame name='spis' src='([^'/\\]+)[/\\]spis\.htm ?')"_s);
    const QRegularExpressionMatch match = source.match(frameset);
    if (!match.hasMatch())
        return {};
    const QString name = QUrl::fromPercentEncoding(match.captured(1).toUtf8());
    // Decoding can bring in "/" or "\" (for example from "%2F"), so the name is checked again
    // after it. The result must stay one folder beside the frameset.
    if (name == u"."_s || name == u".."_s || name.contains(u'/') || name.contains(u'\\'))
        return {};
    return name;
}

PagesFolderChoice choosePagesFolder(const QString &path, const QString &NazwaP)
{
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    // NazwaP is escaped so that regex characters in the book's name match literally. Anchoring
    // rejects names such as "X_pliki2a".
    const QRegularExpression named(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(NazwaP) + u"_pliki[0-9]*"_s));
    QStringList candidates;
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (named.match(name).hasMatch())
            candidates.append(name);
    }

    PagesFolderChoice choice;
    choice.name = NazwaP + u"_pliki"_s;
    // With no candidate folder the plain NAME_pliki is taken and nothing is replaced.
    if (candidates.isEmpty())
        return choice;

    // The folders that the book at path and the other frameset pages beside
    // it show.
    const QString earlier = framesetPagesFolder(path);
    QSet<QString> shownElsewhere;
    const QStringList pages{u"*.htm"_s, u"*.html"_s};
    for (const QFileInfo &page : dir.entryInfoList(pages, QDir::Files | QDir::Hidden)) {
        // The book's own frameset is skipped, so its folder never counts as shown elsewhere.
        if (page.absoluteFilePath() == info.absoluteFilePath())
            continue;
        const QString shown = framesetPagesFolder(page.absoluteFilePath());
        if (!shown.isEmpty())
            shownElsewhere.insert(shown);
    }
    const auto ownFolder = [&](const QString &name) {
        if (shownElsewhere.contains(name) || !named.match(name).hasMatch())
            return false;
        return name == earlier || holdsBookPages(QDir(dir.filePath(name)));
    };

    // Example: NAME_pliki exists and another frameset shows it, while NAME_pliki1 does not exist,
    // so NAME_pliki1 is chosen.
    for (int n = 1; dir.exists(choice.name) && !ownFolder(choice.name); ++n)
        choice.name = NazwaP + u"_pliki"_s + QString::number(n);
    // Each own candidate except the chosen one goes into replaced, as a full path.
    for (const QString &name : candidates) {
        if (name != choice.name && ownFolder(name))
            choice.replaced.append(dir.filePath(name));
    }
    return choice;
}

} // namespace potomnik
