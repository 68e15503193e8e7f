// log.txt in the program's folder: one line per message, appended and closed at
// once, the date first, in the program's code page with CR LF.
#pragma once

#include "app/programfolder.h"

#include <QString>

namespace potomnik {

class LogFile {
public:
    explicit LogFile(const ProgramFolder &folder);

    // Appends one line; a log that cannot be written is passed over.
    void append(const QString &message) const;
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

} // namespace potomnik
