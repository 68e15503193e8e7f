// potomnik-cli: the genealogy and the language services from the command line.

#include "cli/commands.h"

#include "app/programfolder.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace potomnik::cli;

namespace {

const char *const usageText =
    "Użycie: potomnik-cli POLECENIE [OPCJE] ARGUMENTY\n"
    "\n"
    "Polecenia:\n"
    "  info PLIK.ged          podsumowanie wczytanego pliku GEDCOM\n"
    "  osoby PLIK.ged         lista osób w porządku alfabetycznym\n"
    "  osoba PLIK.ged ID      wszystkie pola jednej osoby\n"
    "  odmien IMIONA [NAZWISKO]  imiona i nazwisko w wybranym przypadku\n"
    "  miejsce MIEJSCE        miejsce tak, jak pisze je księga (też w miejscowniku)\n"
    "  data TEKST             data GEDCOM po polsku\n"
    "  wiek OD DO             wiek słownie między dwiema datami\n"
    "  spis RODZAJ PLIK.ged [--wyjscie PLIK.txt]\n"
    "                         spis nazwisk, urodzin, osób albo miejscowości\n"
    "  ksiega PLIK.ged --osoba ID  księga potomków osoby (RTF, HTML, TXT lub witryna)\n"
    "\n"
    "  potomnik-cli POLECENIE --help   opcje polecenia\n"
    "  potomnik-cli --version          wersja programu\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    potomnik::setApplicationIdentity();

    QTextStream out(stdout);
    QTextStream err(stderr);
    const Streams io{out, err};

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty()) {
        err << QString::fromUtf8(usageText);
        return ExitUsage;
    }
    const QString command = args.takeFirst();
    if (command == u"--help"_s || command == u"-h"_s) {
        out << QString::fromUtf8(usageText);
        return ExitOk;
    }
    if (command == u"--version"_s || command == u"-v"_s) {
        out << "potomnik-cli " << QCoreApplication::applicationVersion() << '\n';
        return ExitOk;
    }

    using Command = int (*)(const QStringList &, Streams);
    const struct {
        const char16_t *name;
        Command run;
    } commands[] = {
        {u"info", cmdInfo},   {u"osoby", cmdOsoby}, {u"osoba", cmdOsoba},
        {u"odmien", cmdOdmien}, {u"miejsce", cmdMiejsce}, {u"data", cmdData},
        {u"wiek", cmdWiek},
        {u"spis", cmdSpis},
        {u"ksiega", cmdKsiega},
    };
    for (const auto &c : commands) {
        if (command == QStringView(c.name))
            return c.run(args, io);
    }
    err << "Nieznane polecenie: " << command << "\n\n" << QString::fromUtf8(usageText);
    return ExitUsage;
}
