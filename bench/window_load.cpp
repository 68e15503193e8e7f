// How long the desktop program takes to load a file and fill its person list:
// the whole load command in the window, and the list work alone (sorting the
// entries, handing them to the list, selecting the first person).
//   QT_QPA_PLATFORM=offscreen build/bench/window_load FILE.ged [REPEATS]

#include "app/programfolder.h"
#include "gedcom/personlist.h"
#include "window/mainwindow.h"
#include "window/personlistmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace potomnik;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setApplicationIdentity();
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_load FILE.ged [REPEATS]\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int repeats = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

    QTemporaryDir folder;
    SilentUserInterface silent;
    MainWindowSetup setup;
    setup.folder = ProgramFolder(folder.path());
    setup.userStore = folder.filePath(u"user.ini"_s);
    setup.desktop = folder.path();
    setup.dialogs = &silent;
    Mainfrm window(setup);
    window.show();

    qint64 bestLoad = -1;
    qint64 bestList = -1;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.openGedcom(file);
        QApplication::processEvents();
        const qint64 load = timer.elapsed();

        timer.restart();
        std::vector<PersonListEntry> entries = sortedPersonList(window.genealogy().Persons);
        window.personList().setEntries(std::move(entries));
        window.selectPerson(1);
        QApplication::processEvents();
        const qint64 list = timer.elapsed();

        bestLoad = bestLoad < 0 ? load : std::min(bestLoad, load);
        bestList = bestList < 0 ? list : std::min(bestList, list);
    }
    std::printf("persons: %d\nload command (reading and list), best of %d: %lld ms\n"
                "list work (sort, fill, select), best of %d: %lld ms\n",
                window.personList().rowCount(), repeats, static_cast<long long>(bestLoad),
                repeats, static_cast<long long>(bestList));
    return 0;
}
