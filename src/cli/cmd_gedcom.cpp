// info, osoby, osoba: what a GEDCOM file holds.

#include "cli/commands.h"

#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/userinterface.h"
#include "gedcom/personlist.h"
#include "gedcom/reader.h"

#include <QCommandLineParser>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace potomnik::cli {

namespace {

// Parses the options of one command; false (with the exit code set) when the
// command should stop here: help was asked for or the arguments are wrong.
bool parse(QCommandLineParser &parser, const QStringList &args, int positional,
           Streams io, int &exit)
{
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Wyświetla pomoc polecenia."_s);
    parser.addOption(help);
    if (!parser.parse(QStringList{u"potomnik-cli"_s} + args)) {
        io.err << parser.errorText() << '\n';
        exit = ExitUsage;
        return false;
    }
    if (parser.isSet(help)) {
        io.out << parser.helpText();
        exit = ExitOk;
        return false;
    }
    if (parser.positionalArguments().size() != positional) {
        io.err << "Nieprawidłowa liczba argumentów.\n\n" << parser.helpText();
        exit = ExitUsage;
        return false;
    }
    return true;
}

struct Loaded {
    Genealogy g;
    LoadResult result;
    qint64 milliseconds = 0;
};

// Loads the file as the program does, log included; reports a failure on stderr.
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

QString escaped(QString value)
{
    return value.replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s);
}

} // namespace

int cmdInfo(const QStringList &args, Streams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Podsumowanie pliku GEDCOM."_s);
    parser.addPositionalArgument(u"PLIK.ged"_s, u"Plik GEDCOM."_s);
    int exit = ExitOk;
    if (!parse(parser, args, 1, io, exit))
        return exit;

    Loaded loaded;
    if (!load(parser.positionalArguments().first(), loaded, io))
        return ExitFailed;
    const Genealogy &g = loaded.g;
    const auto count = [](const auto &table) { return qsizetype(table.size()) - 1; };
    io.out << "kodowanie: " << encodingName(loaded.result.encoding) << '\n'
           << "program: " << loaded.result.sourceSystem << '\n'
           << "osoby: " << count(g.Persons) << '\n'
           << "rodziny: " << count(g.Families) << '\n'
           << "malzenstwa: " << count(g.Marriages) << '\n'
           << "miejsca: " << count(g.Places) << '\n'
           << "zdjecia: " << count(g.Pictures) << '\n'
           << "zrodla: " << count(g.Sources) << '\n'
           << "wiersze: " << loaded.result.lineCount << '\n'
           << "czas_ms: " << loaded.milliseconds << '\n';
    return ExitOk;
}

int cmdOsoby(const QStringList &args, Streams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Lista osób w porządku alfabetycznym: indeks, TAB, id, TAB, nazwa."_s);
    parser.addPositionalArgument(u"PLIK.ged"_s, u"Plik GEDCOM."_s);
    int exit = ExitOk;
    if (!parse(parser, args, 1, io, exit))
        return exit;

    Loaded loaded;
    if (!load(parser.positionalArguments().first(), loaded, io))
        return ExitFailed;
    for (const PersonListEntry &e : sortedPersonList(loaded.g.Persons))
        io.out << e.index << '\t' << loaded.g.Persons[size_t(e.index)].Id << '\t' << e.text << '\n';
    return ExitOk;
}

int cmdOsoba(const QStringList &args, Streams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Wszystkie pola osoby o podanym identyfikatorze (bez znaków @)."_s);
    parser.addPositionalArgument(u"PLIK.ged"_s, u"Plik GEDCOM."_s);
    parser.addPositionalArgument(u"ID"_s, u"Identyfikator osoby, np. I12."_s);
    int exit = ExitOk;
    if (!parse(parser, args, 2, io, exit))
        return exit;

    Loaded loaded;
    if (!load(parser.positionalArguments().at(0), loaded, io))
        return ExitFailed;
    const QString id = parser.positionalArguments().at(1);
    Genealogy &g = loaded.g;
    std::vector<PersonRecord> noBookPersons(1);
    std::vector<FamilyRecord> noBookFamilies(1);
    TableIndex noBookIndex;
    const Lookups lookups(loadedTables(g), {&noBookPersons, &noBookFamilies, &noBookIndex});
    const qint32 index = lookups.ZnajdzO(id, true);
    if (index <= 0) {
        io.err << "Nie ma osoby o identyfikatorze " << id << ".\n";
        return ExitFailed;
    }
    forEachPersonField(g.Persons[size_t(index)], [&](const char *name, const QString &value) {
        io.out << name << ": " << escaped(value) << '\n';
    });
    QStringList families;
    for (qint32 f : lookups.ZnajdzR(id, true))
        families.append(QString::number(f));
    io.out << "ZnajdzD: " << lookups.ZnajdzD(id, true) << '\n'
           << "ZnajdzR: " << families.join(u',') << '\n';
    return ExitOk;
}

} // namespace potomnik::cli
