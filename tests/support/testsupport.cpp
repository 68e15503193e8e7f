#include "support/testsupport.h"

#include <QDir>
#include <QFile>

namespace potomnik::test {

QString realFile(const QString &relative)
{
    return QDir(QStringLiteral(POTOMNIK_TESTDATA)).filePath(relative);
}

bool realFilesAvailable()
{
    return QDir(QStringLiteral(POTOMNIK_TESTDATA)).exists();
}

QString dataFile(const QString &relative)
{
    return QDir(QStringLiteral(POTOMNIK_TEST_DATA_DIR)).filePath(relative);
}

QString sourceFile(const QString &relative)
{
    return QDir(QStringLiteral(POTOMNIK_SOURCE_DIR)).filePath(relative);
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

} // namespace potomnik::test
