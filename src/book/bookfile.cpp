#include "book/bookfile.h"

#include <QDir>

#include <cerrno>

namespace potomnik {

void BookFile::create(const QString &path)
{
    abandon();
    m_file.setFileName(path);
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
    if (!m_file.flush()) {
        const int saved = errno;
        fail(saved);
    }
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

void BookFile::writeWhole(const QString &path, const QByteArray &bytes)
{
    BookFile file;
    file.create(path);
    file.write(bytes);
    file.close();
}

void BookFile::fail(int savedErrno)
{
    BookWriteError error;
    error.path = QDir::toNativeSeparators(m_file.fileName());
    error.description = m_file.errorString();
    error.accessDenied = savedErrno == EACCES || savedErrno == EPERM || savedErrno == EROFS
        || savedErrno == ETXTBSY || m_file.error() == QFileDevice::PermissionsError;
    abandon();
    throw error;
}

} // namespace potomnik
