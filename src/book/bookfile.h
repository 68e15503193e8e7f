// One file of the book, written as it goes; every failure is a BookWriteError
// that names the file.
#pragma once

#include "book/bookformat.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace potomnik {

class BookFile {
public:
    BookFile() = default;
    ~BookFile() { abandon(); }
    BookFile(const BookFile &) = delete;
    BookFile &operator=(const BookFile &) = delete;

    // Creates the file anew (replacing one that is there).
    void create(const QString &path);
    void write(const QByteArray &bytes);
    // Writes what is buffered and closes the file.
    void close();
    // Closes without reporting anything.
    void abandon();
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }

    // Writes the whole file at once.
    static void writeWhole(const QString &path, const QByteArray &bytes);

private:
    [[noreturn]] void fail(int savedErrno);
    QFile m_file;
};

} // namespace potomnik
