#include "cli/loading.h"

#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/userinterface.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace potomnik::cli {

bool load(const QString &path, Loaded &loaded, Streams io)
{
    SilentUserInterface ui;
    const LogFile log(ProgramFolder::detect());
    QElapsedTimer timer;
    timer.start();
    loaded.result = loadChosenFile(path, loaded.g, ui, &log);
    loaded.milliseconds = timer.elapsed();
    if (!loaded.result.ok) {
        io.err << "Nie udało się wczytać pliku " << path << ":\n"
               << QString(loaded.result.errorReport()).replace(u"\r\n"_s, u"\n"_s) << '\n';
        return false;
    }
    return true;
}

} // namespace potomnik::cli
