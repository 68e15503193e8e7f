#include "book/bookfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString folderOf(const QString &path)
{
    return shownPath(QFileInfo(path).absolutePath());
}

QString systemDescription(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// A name beside path that nothing bears yet: ".NAME.potomnik-KIND-XXXXXX".
// Hidden where a leading dot hides, and plainly the program's own elsewhere.
QString freeNameBeside(const QString &path, const QString &kind)
{
    const QFileInfo info(path);
    for (;;) {
        const QString name = u'.' + info.fileName() + u".potomnik-"_s + kind + u'-'
            + QString::number(QRandomGenerator::global()->bounded(1u << 30), 36);
        const QString candidate = info.dir().filePath(name);
        if (!QFileInfo(candidate).exists() && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

// Moves a file or folder to a name that nothing bears; 0 or the error number.
int moveTo(const QString &from, const QString &to)
{
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    return ec ? ec.default_error_condition().value() : 0;
}

void removeAll(const QString &path)
{
    std::error_code ec;
    std::filesystem::remove_all(fsPath(path), ec);
}

QString normalised(const QString &path)
{
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

// What stands at path and keeps the book from being written there.
void checkPlace(const QString &path, bool folder)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    BookWriteError error;
    error.path = shownPath(path);
    if (folder ? !info.isDir() : info.isDir()) {
        error.cause = folder ? WriteFailure::NotAFile : WriteFailure::FolderInTheWay;
    } else if (!folder && !info.isFile()) {
        error.cause = WriteFailure::NotAFile;
    } else if (!folder && !info.isWritable()) {
        error.cause = WriteFailure::ReadOnlyFile;
#ifdef Q_OS_UNIX
        if (::access(QFile::encodeName(path).constData(), W_OK) != 0 && errno == EROFS) {
            error.cause = WriteFailure::ReadOnlyDisk;
            error.folder = folderOf(path);
        }
#endif
    } else {
        return;
    }
    error.description = error.causeText();
    throw error;
}

} // namespace

QString BookWriteError::causeText() const
{
    switch (cause) {
    case WriteFailure::NoSpace:
        return u"brak miejsca na dysku"_s;
    case WriteFailure::TooLarge:
        return u"plik jest za duży dla tego dysku"_s;
    case WriteFailure::FolderNotWritable:
        return u"brak uprawnień do zapisu w folderze "_s + folder;
    case WriteFailure::ReadOnlyDisk:
        return u"dysk z folderem "_s + folder + u" jest tylko do odczytu"_s;
    case WriteFailure::ReadOnlyFile:
        return u"plik jest tylko do odczytu"_s;
    case WriteFailure::FolderInTheWay:
        return u"pod tą nazwą jest folder, a nie plik"_s;
    case WriteFailure::NotAFile:
        return u"pod tą nazwą jest coś innego niż zwykły plik lub folder"_s;
    case WriteFailure::InUse:
        return u"plik jest używany przez inny program"_s;
    case WriteFailure::NameTooLong:
        return u"nazwa pliku jest za długa"_s;
    case WriteFailure::DiskError:
        return u"błąd odczytu lub zapisu dysku"_s;
    case WriteFailure::Other:
        break;
    }
    return description;
}

BookWriteError writeErrorOf(int errorNumber, const QString &path, const QString &description)
{
    BookWriteError error;
    error.path = shownPath(path);
    error.description = description.isEmpty() && errorNumber != 0
        ? systemDescription(errorNumber)
        : description;
    switch (errorNumber) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        error.cause = WriteFailure::NoSpace;
        break;
    case EFBIG:
        error.cause = WriteFailure::TooLarge;
        break;
    case EACCES:
    case EPERM:
        error.cause = WriteFailure::FolderNotWritable;
        error.folder = folderOf(path);
        break;
    case EROFS:
        error.cause = WriteFailure::ReadOnlyDisk;
        error.folder = folderOf(path);
        break;
    case EISDIR:
        error.cause = WriteFailure::FolderInTheWay;
        break;
    case EBUSY:
    case ETXTBSY:
        error.cause = WriteFailure::InUse;
        break;
    case ENAMETOOLONG:
        error.cause = WriteFailure::NameTooLong;
        break;
    case EIO:
        error.cause = WriteFailure::DiskError;
        break;
    default:
        error.cause = WriteFailure::Other;
        break;
    }
    return error;
}

// --- BookFile -----------------------------------------------------------------

void BookFile::open(const QString &path, const QString &shown, bool sync)
{
    abandon();
    m_file.setFileName(path);
    m_shown = shown;
    m_sync = sync;
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(errno);
}

void BookFile::write(const QByteArray &bytes)
{
    errno = 0;
    if (m_file.write(bytes) != bytes.size())
        fail(errno);
}

void BookFile::close()
{
    if (!m_file.isOpen())
        return;
    errno = 0;
    if (!m_file.flush())
        fail(errno);
#ifdef Q_OS_UNIX
    if (m_sync && ::fsync(m_file.handle()) != 0)
        fail(errno);
#endif
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        fail(0);
}

void BookFile::abandon()
{
    if (m_file.isOpen())
        m_file.close();
    m_file.unsetError();
}

void BookFile::fail(int savedErrno)
{
    const BookWriteError error = writeErrorOf(savedErrno, m_shown, m_file.errorString());
    abandon();
    throw error;
}

// --- BookOutput ---------------------------------------------------------------

QString BookOutput::insideStaged(const QString &path) const
{
    const QString wanted = normalised(path);
    for (const Staged &s : m_staged) {
        if (s.folder && wanted.startsWith(s.target + u'/'))
            return s.temporary + wanted.mid(s.target.size());
    }
    return {};
}

void BookOutput::create(BookFile &file, const QString &path)
{
    const QString inside = insideStaged(path);
    if (!inside.isEmpty()) {
        file.open(inside, shownPath(path), false);
        return;
    }
    // A link to the book is followed: the book is written where it leads.
    QString target = normalised(path);
    const QFileInfo link(target);
    if (link.isSymLink() && link.exists())
        target = link.canonicalFilePath();
    checkPlace(target, false);
    const QFileInfo existing(target);
    const bool replacing = existing.exists();

    Staged staged{target, freeNameBeside(target, u"nowy"_s), false, {}};
    m_staged.push_back(staged);
    file.open(staged.temporary, shownPath(path), true);
    if (replacing) {
        m_replaces = true;
        QFile::setPermissions(staged.temporary, existing.permissions());
    }
}

void BookOutput::writeWhole(const QString &path, const QByteArray &bytes)
{
    BookFile file;
    create(file, path);
    file.write(bytes);
    file.close();
}

void BookOutput::createFolder(const QString &path, const QStringList &replaced)
{
    const QString inside = insideStaged(path);
    const QString target = normalised(path);
    const QString made = inside.isEmpty() ? freeNameBeside(target, u"nowy"_s) : inside;
    if (inside.isEmpty())
        checkPlace(target, true);
    std::error_code ec;
    const bool created = std::filesystem::create_directory(fsPath(made), ec);
    if (ec)
        throw writeErrorOf(ec.default_error_condition().value(), path, {});
    if (!inside.isEmpty())
        return; // a folder inside a folder of the book, maybe made before
    if (!created)
        throw writeErrorOf(EEXIST, path, {});
    Staged staged{target, made, true, {}};
    for (const QString &earlier : replaced) {
        const QString folder = normalised(earlier);
        if (folder != target && QFileInfo(folder).isDir())
            staged.replaced.append(folder);
    }
    if (QFileInfo(target).exists() || !staged.replaced.isEmpty())
        m_replaces = true;
    m_staged.push_back(std::move(staged));
}

void BookOutput::commit()
{
    // The files first, in their order, then the folders: an HTML frameset
    // points at its pages only once the pages are all there.
    std::vector<const Staged *> order;
    for (const Staged &s : m_staged)
        if (!s.folder)
            order.push_back(&s);
    for (const Staged &s : m_staged)
        if (s.folder)
            order.push_back(&s);

    struct Move {
        QString from;
        QString to;
    };
    std::vector<Move> moved;
    std::vector<QString> earlier;
    const auto undo = [&moved] {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
            moveTo(it->to, it->from);
    };
    const auto fail = [&](int errorNumber, const QString &path) {
        undo();
        const BookWriteError error = writeErrorOf(errorNumber, path, {});
        discard();
        throw error;
    };

    // What the earlier book holds is moved aside first; if any of it cannot be
    // moved (a file held by another program), nothing has changed yet.
    for (const Staged *s : order) {
        const QFileInfo there(s->target);
        if (!there.exists() && !there.isSymLink())
            continue;
        const QString aside = freeNameBeside(s->target, u"stary"_s);
        if (const int e = moveTo(s->target, aside))
            fail(e, s->target);
        moved.push_back({s->target, aside});
        earlier.push_back(aside);
    }
    for (const Staged *s : order) {
        if (const int e = moveTo(s->temporary, s->target))
            fail(e, s->target);
        moved.push_back({s->temporary, s->target});
    }

    // The book is in place: what it replaced goes.
    for (const QString &aside : earlier)
        removeAll(aside);
    for (const Staged *s : order)
        for (const QString &folder : s->replaced)
            removeAll(folder);
    m_staged.clear();
}

void BookOutput::discard()
{
    for (auto it = m_staged.rbegin(); it != m_staged.rend(); ++it)
        removeAll(it->temporary);
    m_staged.clear();
}

} // namespace potomnik
