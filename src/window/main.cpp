// potomnik: the desktop program.

#include "app/programfolder.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    potomnik::setApplicationIdentity();
    QApplication::setApplicationDisplayName(u"Potomnik"_s);
    QGuiApplication::setDesktopFileName(u"potomnik"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Potomnik - Generator Ksiąg Rodzinnych"_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"PLIK.ged"_s, u"Plik GEDCOM otwierany przy starcie."_s,
                                 u"[PLIK.ged]"_s);
    parser.process(app);

    potomnik::Mainfrm window;
    window.show();
    if (!parser.positionalArguments().isEmpty()) {
        const QString file = parser.positionalArguments().first();
        QTimer::singleShot(0, &window, [&window, file] { window.openGedcom(file); });
    }
    return app.exec();
}
