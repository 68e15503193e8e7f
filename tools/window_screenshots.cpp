// Pictures of the desktop program for the README and for looking over its
// layout: the main window with the example family loaded and a person with a
// portrait selected, the options dialog and the dictionary editor.
//   xvfb-run -a -s "-screen 0 1280x900x24" build/tools/window_screenshots OUTDIR
// writes OUTDIR/okno.png, OUTDIR/opcje.png and OUTDIR/slownik.png.

#include "app/programfolder.h"
#include "window/dictionaryeditor.h"
#include "window/mainwindow.h"
#include "window/optionsdialog.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace potomnik;

namespace {

void settle()
{
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
}

bool save(QWidget &w, const QString &path)
{
    settle();
    return w.grab().save(path, "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setApplicationIdentity();
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshots OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    QTemporaryDir folder;
    SilentUserInterface silent;
    MainWindowSetup setup;
    setup.folder = ProgramFolder(folder.path());
    setup.userStore = folder.filePath(u"user.ini"_s);
    setup.desktop = folder.path();
    setup.dialogs = &silent;
    setup.openFile = [](const QString &) {};
    Mainfrm window(setup);
    window.show();
    settle();
    window.openGedcom(QStringLiteral(POTOMNIK_SOURCE_DIR) + u"/examples/rodzina.ged"_s);
    // Halina Kowalska (Sikorska): a portrait, both parents, a second surname, a
    // note, a death.
    window.selectPerson(16);

    bool ok = save(window, out + u"/okno.png"_s);

    const UserPathStore store(setup.userStore);
    frmUst options(window.settings(), setup.folder, store, window, &window);
    options.show();
    ok = save(options, out + u"/opcje.png"_s) && ok;
    options.close();

    frmSlownik dictionary(u"I"_s, window.dictionaries(), window, &window);
    dictionary.show();
    ok = save(dictionary, out + u"/slownik.png"_s) && ok;
    dictionary.close();
    return ok ? 0 : 1;
}
