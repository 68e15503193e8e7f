// info, osoby, osoba: what a GEDCOM file holds.

#include "cli/commands.h"
#include "cli/loading.h"
#include "cli/options.h"

#include "gedcom/personlist.h"
#include "gedcom/reader.h"


using namespace Qt::StringLiterals;

namespace potomnik::cli {

namespace {

const char *const infoUsage =
    "Użycie: potomnik-cli info PLIK.ged\n"
    "\n"
    "Podsumowanie pliku GEDCOM: wiersze \"klucz: wartość\" (kodowanie, program,\n"
    "osoby, rodziny, malzenstwa, miejsca, zdjecia, zrodla, wiersze, czas_ms).\n";

const char *const osobyUsage =
    "Użycie: potomnik-cli osoby PLIK.ged\n"
    "\n"
    "Lista osób w porządku alfabetycznym: indeks, TAB, id, TAB, nazwa.\n";

const char *const osobaUsage =
    "Użycie: potomnik-cli osoba PLIK.ged ID\n"
    "\n"
    "Wszystkie pola osoby o podanym identyfikatorze (bez znaków @, np. I12),\n"
    "potem rodzina, w której jest dzieckiem (ZnajdzD), i jej własne (ZnajdzR).\n";

QString escaped(QString value)
{
    return value.replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s);
}

} // namespace

int cmdInfo(const QStringList &args, Streams io)
{
    CommandOptions options(u"info"_s, QString::fromUtf8(infoUsage));
    if (const std::optional<int> exit = options.parse(args, io, 1, 1))
        return *exit;

    Loaded loaded;
    if (!load(options.arguments().first(), loaded, io))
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
    CommandOptions options(u"osoby"_s, QString::fromUtf8(osobyUsage));
    if (const std::optional<int> exit = options.parse(args, io, 1, 1))
        return *exit;

    Loaded loaded;
    if (!load(options.arguments().first(), loaded, io))
        return ExitFailed;
    for (const PersonListEntry &e : sortedPersonList(loaded.g.Persons))
        io.out << e.index << '\t' << loaded.g.Persons[size_t(e.index)].Id << '\t' << e.text << '\n';
    return ExitOk;
}

int cmdOsoba(const QStringList &args, Streams io)
{
    CommandOptions options(u"osoba"_s, QString::fromUtf8(osobaUsage));
    if (const std::optional<int> exit = options.parse(args, io, 2, 2))
        return *exit;

    Loaded loaded;
    if (!load(options.arguments().at(0), loaded, io))
        return ExitFailed;
    const QString id = options.arguments().at(1);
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
