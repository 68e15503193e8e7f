// spis: the four lists of the "Narzędzia" menu from the command line.

#include "cli/commands.h"
#include "cli/loading.h"
#include "cli/options.h"

#include "app/programfolder.h"
#include "language/declension.h"
#include "lists/lists.h"

using namespace Qt::StringLiterals;

namespace potomnik::cli {

namespace {

const char *const spisUsage =
    "Użycie: potomnik-cli spis RODZAJ PLIK.ged [--wyjscie PLIK.txt]\n"
    "\n"
    "Spis z pliku GEDCOM; RODZAJ to nazwiska, urodziny, osoby albo miejscowosci.\n"
    "Bez --wyjscie wiersze spisu idą na standardowe wyjście (UTF-8); z --wyjscie do\n"
    "pliku tekstowego w Windows-1250 z końcami wierszy CR LF (\".txt\" dopisane, gdy\n"
    "nazwa się nim nie kończy).\n"
    "\n"
    "Opcje:\n"
    "  --wyjscie PLIK.txt     plik spisu\n";

} // namespace

int cmdSpis(const QStringList &args, Streams io)
{
    CommandOptions options(u"spis"_s, QString::fromUtf8(spisUsage));
    const QCommandLineOption output = options.add({u"wyjscie"_s}, u"PLIK.txt"_s);
    if (const std::optional<int> exit = options.parse(args, io, 2, 2))
        return *exit;
    const std::optional<ListKind> kind = listKindFromWord(options.arguments().at(0));
    if (!kind)
        return options.usageError(io, u"Nieznany rodzaj spisu: "_s + options.arguments().at(0));

    Loaded loaded;
    if (!load(options.arguments().at(1), loaded, io))
        return ExitFailed;
    NameDictionaries dictionaries(ProgramFolder::detect());
    dictionaries.loadAllWithNameRules();

    const QStringList lines =
        listLines(*kind, sortedListEntries(*kind, listEntries(*kind, loaded.g, dictionaries)));
    if (!options.isSet(output)) {
        for (const QString &line : lines)
            io.out << line << '\n';
        return ExitOk;
    }
    const QString path = listFilePath(options.value(output));
    const ListWriteResult written = writeListFile(path, lines);
    if (!written.ok) {
        io.err << "Nie udało się zapisać spisu " << path << ":\n"
               << QString(written.errorReport()).replace(u"\r\n"_s, u"\n"_s) << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace potomnik::cli
