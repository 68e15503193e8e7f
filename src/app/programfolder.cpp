#include "app/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace potomnik {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("Potomnik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(POTOMNIK_VERSION));
}

ProgramFolder ProgramFolder::detect()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (!exeDir.isEmpty() && QFileInfo(exeDir).isWritable())
        return ProgramFolder(exeDir);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return ProgramFolder(config);
}

QString ProgramFolder::file(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

} // namespace potomnik
