// potomnik-cli miejsce: one place as the family book writes it.

#include "cli/commands.h"
#include "cli/options.h"

#include "app/programfolder.h"
#include "language/placelocative.h"
#include "language/places.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace potomnik::cli {

namespace {

const char *const miejsceUsage =
    "Użycie: potomnik-cli miejsce [OPCJE] MIEJSCE\n"
    "\n"
    "Miejsce tak, jak pisze je księga: sama miejscowość zamiast całej ścieżki\n"
    "z pliku (bez powiatu, regionu i Polski; kościół, parafia czy cmentarz\n"
    "i kraj inny niż Polska w nawiasie), w obu stylach — bez odmiany\n"
    "(„w miejscowości Kraków”) i w miejscowniku („w Krakowie”, opcja\n"
    "Miejscownik) — oraz skąd pochodzi forma miejscownika.\n"
    "\n"
    "Opcje:\n"
    "  --forma TEKST           PLAC/FORM z nagłówka pliku, np.\n"
    "                          \"City, County, State, Country\"\n"
    "  --slowniki KATALOG      katalog z plikiem SlownikM.odm (domyślnie\n"
    "                          katalog programu)\n"
    "  -h, --help              ta pomoc\n";

QString sourceText(const std::optional<PlaceLocative> &l)
{
    if (!l)
        return u"brak pewnej formy — księga pisze „w miejscowości”"_s;
    QString text;
    switch (l->source) {
    case LocativeSource::None:
        break;
    case LocativeSource::UserDictionary:
        text = u"słownik użytkownika %1, wpis %2"_s.arg(QString::fromUtf16(PlaceDeclension::File),
                                                        QString::number(l->row + 1));
        break;
    case LocativeSource::Table:
        text = u"tabela miejscowników (słownik PoliMorf)"_s;
        break;
    case LocativeSource::Composed:
        text = u"złożone z form wyrazów nazwy"_s;
        break;
    case LocativeSource::Rule:
        text = u"reguła końcówki „-%1”"_s.arg(l->ending);
        break;
    }
    if (l->capitals)
        text += u", odmienione jak zapisane małymi literami"_s;
    return text;
}

} // namespace

int cmdMiejsce(const QStringList &args, Streams io)
{
    CommandOptions options(u"miejsce"_s, QString::fromUtf8(miejsceUsage));
    const QCommandLineOption forma = options.add({u"forma"_s}, u"TEKST"_s);
    const QCommandLineOption slowniki = options.add({u"slowniki"_s}, u"KATALOG"_s);
    if (const std::optional<int> exit = options.parse(args, io, 1, 1))
        return *exit;

    ProgramFolder folder = ProgramFolder::detect();
    if (options.isSet(slowniki)) {
        const QString dir = options.value(slowniki);
        if (!QDir(dir).exists())
            return options.usageError(io, u"Nie ma katalogu słowników: "_s + dir);
        folder = ProgramFolder(dir);
    }
    PlaceDeclension declension(folder);
    declension.LoadUserPlaces();

    PlaceStyle plain;
    plain.form = PlaceForm(options.value(forma));
    PlaceStyle locative = plain;
    locative.locative = true;

    const QString written = options.arguments().first();
    const Place place = parsePlace(written, plain.form);
    io.out << "miejsce: " << written << '\n'
           << "w_etykiecie: " << place.nominative() << '\n'
           << "bez_odmiany: " << placeInSentence(place, plain, declension) << '\n'
           << "miejscownik: " << placeInSentence(place, locative, declension) << '\n'
           << "zrodlo: "
           << sourceText(declension.locative(place.countryOnly() ? place.country : place.town))
           << '\n';
    return ExitOk;
}

} // namespace potomnik::cli
