// The files of a book and how they reach the disk.
//
// A book is one file or a file with folders of pages beside it. Every one of
// them is written under a temporary name first (a file beside its place, a
// folder beside its place with its pages inside); only when the whole book is
// written does BookOutput::commit put them in place, replacing the earlier
// book. A run that fails or is cancelled leaves the earlier book as it was and
// no temporary file behind.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

namespace potomnik {

// Why a file or folder of the book could not be written.
enum class WriteFailure {
    NoSpace,           // the disk (or the user's quota) is full
    TooLarge,          // the file is larger than the disk allows
    FolderNotWritable, // no permission to make files in the folder
    ReadOnlyDisk,      // the folder lies on a disk mounted read-only
    ReadOnlyFile,      // the file to be replaced may not be written
    FolderInTheWay,    // a folder bears the name of the book's file
    NotAFile,          // something that is neither a file nor a folder bears the name
    InUse,             // another program holds the file
    NameTooLong,
    DiskError,         // the disk failed to read or write
    Other,
};

// A failure to write one of the book's files.
struct BookWriteError {
    QString path;        // where the file or folder is to be (never a temporary name)
    QString description; // the system's description
    WriteFailure cause = WriteFailure::Other;
    QString folder;      // the folder that refused (FolderNotWritable, ReadOnlyDisk)

    // The cause in Polish, for the message: "brak miejsca na dysku", …
    QString causeText() const;
};

// The failure of a system error number, for the path (and its folder).
BookWriteError writeErrorOf(int errorNumber, const QString &path, const QString &description);

// One file being written. Every failure throws a BookWriteError that names the
// file's place in the book.
class BookFile {
public:
    BookFile() = default;
    ~BookFile() { abandon(); }
    BookFile(const BookFile &) = delete;
    BookFile &operator=(const BookFile &) = delete;

    void write(const QByteArray &bytes);
    // Writes what is buffered and closes the file; a file of its own (not a
    // page inside a new folder) is also forced to the disk, so that it is
    // whole before it takes the place of the earlier one.
    void close();
    // Closes without reporting anything.
    void abandon();
    bool isOpen() const { return m_file.isOpen(); }

private:
    friend class BookOutput;
    // Creates the file at the temporary path; shown is its place in the book.
    void open(const QString &path, const QString &shown, bool sync);
    [[noreturn]] void fail(int savedErrno);

    QFile m_file;
    QString m_shown;
    bool m_sync = false;
};

// The files and folders of one book: a transaction that commit() ends.
class BookOutput {
public:
    BookOutput() = default;
    ~BookOutput() { discard(); }
    BookOutput(const BookOutput &) = delete;
    BookOutput &operator=(const BookOutput &) = delete;

    // Opens file for the book's file at path: beside it under a temporary
    // name, or straight into its folder when path lies in a folder of this
    // book. A path that names a folder or a device, or a file that may not be
    // written, fails at once.
    void create(BookFile &file, const QString &path);
    // Writes a whole file of the book at once.
    void writeWhole(const QString &path, const QByteArray &bytes);
    // A folder of the book at path, made now under a temporary name (or
    // straight inside a folder of this book). On commit it takes the place of
    // the folder at path, and the folders of replaced (earlier folders of the
    // same book under other names) are removed.
    void createFolder(const QString &path, const QStringList &replaced = {});

    // Puts every file in place, in the order they were created, and the
    // folders after them; then removes what they replaced. Every file must be
    // closed. When something cannot be put in place, whatever was moved is
    // moved back, the new book is removed, and the failure is thrown.
    void commit();
    // Removes everything written; the earlier book stays. Never throws.
    void discard();

    // Whether an earlier file or folder of the book was there when it was
    // created (and so is kept by a failure).
    bool replacesSomething() const { return m_replaces; }

private:
    struct Staged {
        QString target;     // the place in the book
        QString temporary;  // where it is written
        bool folder = false;
        QStringList replaced;
    };
    // The temporary place of a path inside a staged folder; empty when none.
    QString insideStaged(const QString &path) const;

    std::vector<Staged> m_staged;
    bool m_replaces = false;
};

} // namespace potomnik
