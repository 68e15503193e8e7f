// The folder that holds the program's own files: settings.ini, SlownikI.odm,
// SlownikN.odm and log.txt.
#pragma once

#include <QString>

namespace potomnik {

// Names the application for Qt (the per-user configuration folder
// ~/.config/Potomnik and the version). Every executable of the program calls it
// first, so that all of them find the same files.
void setApplicationIdentity();

class ProgramFolder {
public:
    explicit ProgramFolder(QString path) : m_path(std::move(path)) {}

    // The folder of the executable when it can be written, else the per-user
    // configuration folder (created when missing).
    static ProgramFolder detect();

    const QString &path() const { return m_path; }
    // Full path of one of the program's files.
    QString file(const QString &name) const;

private:
    QString m_path;
};

} // namespace potomnik
