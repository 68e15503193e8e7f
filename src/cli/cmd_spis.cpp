// spis: the four lists of the "Narzędzia" menu from the command line.

#include "cli/commands.h"

#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/userinterface.h"
#include "gedcom/reader.h"
#include "language/declension.h"
#include "lists/lists.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace potomnik::cli {

int cmdSpis(const QStringList &args, Streams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Spis nazwisk, urodzin, osób albo miejscowości z pliku GEDCOM. Bez --wyjscie "
        "wiersze spisu idą na standardowe wyjście (UTF-8); z --wyjscie do pliku tekstowego "
        "(Windows-1250, CR LF, z dopisanym \".txt\")."_s);
    parser.addPositionalArgument(u"RODZAJ"_s, u"nazwiska, urodziny, osoby albo miejscowosci."_s);
    parser.addPositionalArgument(u"PLIK.ged"_s, u"Plik GEDCOM."_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Wyświetla pomoc polecenia."_s);
    const QCommandLineOption output(u"wyjscie"_s, u"Plik spisu."_s, u"PLIK.txt"_s);
    parser.addOptions({help, output});
    if (!parser.parse(QStringList{u"potomnik-cli spis"_s} + args)) {
        io.err << parser.errorText() << '\n';
        return ExitUsage;
    }
    if (parser.isSet(help)) {
        io.out << parser.helpText();
        return ExitOk;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2) {
        io.err << "Nieprawidłowa liczba argumentów.\n\n" << parser.helpText();
        return ExitUsage;
    }
    const std::optional<ListKind> kind = listKindFromWord(positional[0]);
    if (!kind) {
        io.err << "Nieznany rodzaj spisu: " << positional[0]
               << " (nazwiska, urodziny, osoby, miejscowosci).\n";
        return ExitUsage;
    }

    const ProgramFolder folder = ProgramFolder::detect();
    Genealogy g;
    SilentUserInterface ui;
    const LogFile log(folder);
    const LoadResult loaded = loadChosenFile(positional[1], g, ui, &log);
    if (!loaded.ok) {
        io.err << "Nie udało się wczytać pliku " << positional[1] << ":\n"
               << QString(loaded.errorReport()).replace(u"\r\n"_s, u"\n"_s) << '\n';
        return ExitFailed;
    }
    NameDictionaries dictionaries(folder);
    dictionaries.loadAll();

    const QStringList lines =
        listLines(*kind, sortedListEntries(*kind, listEntries(*kind, g, dictionaries)));
    if (!parser.isSet(output)) {
        for (const QString &line : lines)
            io.out << line << '\n';
        return ExitOk;
    }
    const QString path = listFilePath(parser.value(output));
    const ListWriteResult written = writeListFile(path, lines);
    if (!written.ok) {
        io.err << "Nie udało się zapisać spisu " << path << ":\n"
               << QString(written.errorReport()).replace(u"\r\n"_s, u"\n"_s) << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace potomnik::cli
