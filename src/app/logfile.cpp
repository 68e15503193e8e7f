#include "app/logfile.h"

#include "app/codepage.h"

#include <QDate>
#include <QFile>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace potomnik {

LogFile::LogFile(const ProgramFolder &folder) : m_path(folder.file(u"log.txt"_s)) {}

void LogFile::append(const QString &message) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::Append))
        return;
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    file.write(toCp1250(QString(date + u' ' + message + u"\r\n"_s)));
}

} // namespace potomnik
