/*
 * Resolves photo paths written on other computers, where either "\" or "/" may separate folders.
 * WspolneFoldery compares two paths from the file name backwards. ZnajdzFoto uses that common tail
 * to work out the old and new roots of a picked file, then rewrites the table's other missing
 * portraits to the new root. PhotoLocator tries a relative path against the GEDCOM folder and then
 * the current folder. At the first searchFolderMatch call it lists its search folder once and
 * keeps the result in its mutable members.
 */
#include "book/photopaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// Paths compared over at most this many components.
constexpr qsizetype MaxComponents = 100;

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// The index of the last separator, -1 when there is none.
qsizetype lastSeparator(QStringView path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path[i]))
            return i;
    }
    return -1;
}

// The path with "\" written as "/", the same length.
QString slashed(const QString &path)
{
    QString out = path;
    out.replace(u'\\', u'/');
    return out;
}

// The start of each component: 0 and every position after a separator.
std::vector<qsizetype> componentStarts(QStringView path)
{
    std::vector<qsizetype> starts{0};
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (isSeparator(path[i]))
            starts.push_back(i + 1);
    }
    return starts;
}

// Component k runs from starts[k] up to the separator before starts[k + 1], or to the end for the
// last component, without the separator. For "a/b/c.jpg" the starts are {0, 2, 4}, so k = 1 gives
// "b".
QStringView component(QStringView path, const std::vector<qsizetype> &starts, size_t k)
{
    const qsizetype end = k + 1 < starts.size() ? starts[k + 1] - 1 : path.size();
    return path.mid(starts[k], end - starts[k]);
}

bool isDrivePath(const QString &path)
{
    return path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == u':'
        && isSeparator(path[2]);
}

// The text with every occurrence of from replaced by to; "\" and "/" match
// each other, everything else exactly.
QString replacedEvery(const QString &text, const QString &from, const QString &to)
{
    if (from.isEmpty())
        return text;
    // Slashing keeps the length, so positions found in the slashed copies also index the original
    // text. The untouched pieces are copied from the original and keep their separators. For
    // example, text "C:\a\f.jpg" with from "C:/a/" matches at 0, giving to + "f.jpg".
    const QString haystack = slashed(text);
    const QString needle = slashed(from);
    QString out;
    qsizetype pos = 0;
    for (qsizetype i = haystack.indexOf(needle); i >= 0; i = haystack.indexOf(needle, pos)) {
        out += QStringView(text).mid(pos, i - pos);
        out += to;
        pos = i + needle.size();
    }
    out += QStringView(text).mid(pos);
    return out;
}

const QString NoPortrait = u"-puste-"_s;

} // namespace

QString WspolneFoldery(const QString &nowa, const QString &stara)
{
    const std::vector<qsizetype> n = componentStarts(nowa);
    const std::vector<qsizetype> s = componentStarts(stara);
    const size_t most = std::min({n.size(), s.size(), size_t(MaxComponents)});
    size_t equal = 0;
    // Counts the matching trailing components, the file name included. "D:/x/Foto/Rodzina/a.jpg"
    // against "C:\Foto\Rodzina\a.jpg" matches a.jpg, Rodzina and Foto, then stops at "x" against
    // "C:", so equal is 3.
    while (equal < most
           && component(nowa, n, n.size() - 1 - equal) == component(stara, s, s.size() - 1 - equal))
        ++equal;
    // Fewer than two means that at most the file names agree.
    if (equal < 2)
        return {};
    // From the first common folder up to the separator before the file name.
    const qsizetype from = n[n.size() - equal];
    // In the example the starts are {0, 3, 5, 10, 18}. Here from = n[2] = 5 and n.back() = 18,
    // giving "Foto/Rodzina/".
    return nowa.mid(from, n.back() - from);
}

bool isAbsolutePhotoPath(const QString &path)
{
    return isDrivePath(path) || QDir::isAbsolutePath(slashed(path));
}

QString ZnajdzFoto(UserInterface &ui, const QString &Sciezka, std::vector<PersonRecord> &table)
{
    return ZnajdzFoto(ui, Sciezka, table, PhotoLocator());
}

QString ZnajdzFoto(UserInterface &ui, const QString &Sciezka, std::vector<PersonRecord> &table,
                   const PhotoLocator &locator)
{
    const qsizetype oldCut = lastSeparator(Sciezka);
    // With no separator, oldCut is -1: the old folder is empty and the whole path becomes the
    // dialog's start name.
    const QString OldFolder = Sciezka.left(oldCut + 1);

    // The dialog opens in the old folder when it is still there.
    QString start = Sciezka.mid(oldCut + 1);
    if (!OldFolder.isEmpty()) {
        const QString folder = locator.existingFolder(OldFolder);
        if (!folder.isEmpty())
            start = QDir(folder).filePath(start);
    }

    const QString N = ui.pickFile(
        QString(),
        u"Pliki graficzne (*.jpg;*.jpeg;*.png;*.bmp;*.gif;*.tif;*.tiff)"
        u"|*.jpg;*.jpeg;*.png;*.bmp;*.gif;*.tif;*.tiff|"_s,
        start, false);
    if (N.isEmpty())
        return {};

    const QString NewFolder = N.left(lastSeparator(N) + 1);
    const QString C = WspolneFoldery(N, Sciezka);
    if (C.isEmpty())
        return N;
    // The common tail has the same length in both paths, so chopping it off each folder leaves the
    // two roots. In the example these are "D:/x/" and "C:\".
    const QString NewRoot = NewFolder.chopped(C.size());
    const QString OldRoot = OldFolder.chopped(C.size());

    if (!ui.askYesNo(u"Zmiana lokalizacji"_s, u"Czy chcesz zmienić adresy do pozostałych plików?"_s))
        return N;

    for (PersonRecord &person : table) {
        QString &portrait = person.Portrait;
        // Skips short paths, the no-portrait mark, web addresses and portraits that still exist.
        if (portrait.size() <= 3 || portrait == NoPortrait || portrait.startsWith(u"http"_s)
            || !locator.existingFile(portrait).isEmpty())
            continue;
        // An absolute path has the old root replaced wherever it occurs. A relative one gets the
        // new root put before it.
        if (isAbsolutePhotoPath(portrait))
            portrait = replacedEvery(portrait, OldRoot, NewRoot);
        else
            portrait = NewRoot + portrait;
    }
    return N;
}

PhotoLocator::PhotoLocator(QString gedcomFolder, QString searchFolder)
    : m_gedcomFolder(std::move(gedcomFolder)), m_searchFolder(std::move(searchFolder))
{
}

QString PhotoLocator::existingFile(const QString &portrait) const
{
    return existing(portrait, false);
}

QString PhotoLocator::existingFolder(const QString &folder) const
{
    return existing(folder, true);
}

QString PhotoLocator::existing(const QString &path, bool folder) const
{
    if (path.isEmpty())
        return {};
    const auto exists = [folder](const QString &candidate) {
        const QFileInfo info(candidate);
        return folder ? info.isDir() : info.isFile();
    };
    const QString local = slashed(path);
    if (isAbsolutePhotoPath(path)) {
        // A drive path is not absolute on a system without drives: it names
        // nothing here.
        if (!QDir::isAbsolutePath(local))
            return {};
        return exists(local) ? QDir::cleanPath(local) : QString();
    }
    // The GEDCOM folder is tried before the current folder, so the first existing match wins. An
    // empty base is skipped.
    for (const QString &base : {m_gedcomFolder, QDir::currentPath()}) {
        if (base.isEmpty())
            continue;
        const QString candidate = QDir::cleanPath(QDir(base).absoluteFilePath(local));
        if (exists(candidate))
            return candidate;
    }
    return {};
}

QString PhotoLocator::searchFolderMatch(const QString &portrait) const
{
    if (m_searchFolder.isEmpty())
        return {};
    if (!m_listed) {
        // The flag is set before listing, so a folder that yields no files is not listed again.
        m_listed = true;
        QDirIterator it(m_searchFolder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            m_filesByName[it.fileName()].append(path);
        }
        // Sorting gives path order, which the strict comparison below relies on to keep the first
        // of equally good matches.
        for (QStringList &paths : m_filesByName)
            paths.sort();
    }

    const QString name = portrait.mid(lastSeparator(portrait) + 1);
    const auto same = m_filesByName.constFind(name);
    if (name.isEmpty() || same == m_filesByName.constEnd())
        return {};
    QString best;
    qsizetype bestFolders = -1;
    for (const QString &path : *same) {
        const QString common = WspolneFoldery(path, portrait);
        // The common tail ends each folder with a separator, so counting separators counts the
        // shared folders.
        const qsizetype folders = std::count_if(common.cbegin(), common.cend(), isSeparator);
        // bestFolders starts at -1, so the first candidate is taken even when it shares no folder.
        if (folders > bestFolders) {
            bestFolders = folders;
            best = path;
        }
    }
    return best;
}

} // namespace potomnik
