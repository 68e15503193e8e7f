// potomnik: the desktop program.

#include "app/programfolder.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Used by both parsers, so the help and version text is the same whether the program runs with or
// without a window.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(u"Potomnik - Generator Ksiąg Rodzinnych"_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"PLIK.ged"_s, u"Plik GEDCOM otwierany przy starcie."_s,
                                 u"[PLIK.ged]"_s);
}

// --help and --version answer without a window, also where there is no display.
bool onlyAsksForText(int argc, char *argv[])
{
    // Only whole arguments match exactly, and argv[0] is skipped. An option inside another
    // argument doesn't count.
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-h", "--help", "-v", "--version", "--help-all"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (onlyAsksForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        potomnik::setApplicationIdentity();
        QCommandLineParser parser;
        describe(parser);
        parser.process(app); // prints and exits
        return 0;
    }

    // Everything else needs a display. process still runs here, so it handles help, version and
    // unknown options before any window exists.
    QApplication app(argc, argv);
    potomnik::setApplicationIdentity();
    QApplication::setApplicationDisplayName(u"Potomnik"_s);
    QGuiApplication::setDesktopFileName(u"potomnik"_s);
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);

    potomnik::Mainfrm window;
    window.show();
    if (!parser.positionalArguments().isEmpty()) {
        const QString file = parser.positionalArguments().first();
        // The zero-delay timer opens the file once the event loop runs, after the window is on
        // screen. Capturing window by reference holds because it lives until exec returns.
        QTimer::singleShot(0, &window, [&window, file] { window.openGedcom(file); });
    }
    return app.exec();
}
