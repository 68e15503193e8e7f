// The commands data and wiek: a GEDCOM date value through the reader's date rule
// and the language services.

#include "cli/commands.h"

#include "gedcom/dates.h"
#include "language/ages.h"
#include "language/dates_pl.h"
#include "language/languageerror.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace potomnik::cli {

namespace {

struct DateValue {
    QString qualifier; // "przed ", "około ", "po " or empty
    QString date;      // the stored form, empty when the value is not a date
};

// The reader's date rule: the qualifier (a leading <, ~ or >, or a GEDCOM word
// such as ABT), and the normalised date.
DateValue readDateValue(const QString &value)
{
    DateValue v;
    const QByteArray utf8 = value.toUtf8();
    QByteArrayView rest;
    v.qualifier = dateQualifier(utf8, &rest);
    v.date = NormalizujDate(rest);
    return v;
}

// Parses the options; false with a message on stderr when they are wrong.
bool parseOptions(QCommandLineParser &parser, const QStringList &args, const QString &usage,
                  Streams io, bool &helpWanted)
{
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"pomoc"_s);
    parser.addOption(help);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(QStringList{u"potomnik-cli"_s} + args)) {
        if (!parser.unknownOptionNames().isEmpty())
            io.err << "Nieznana opcja: " << parser.unknownOptionNames().join(u", "_s) << '\n';
        else
            io.err << "Błędne opcje polecenia.\n";
        io.err << usage;
        return false;
    }
    helpWanted = parser.isSet(help);
    if (helpWanted)
        io.out << usage;
    return true;
}

const char *const dataUsage =
    "Użycie: potomnik-cli data TEKST [--typ 1|2|3]\n"
    "\n"
    "Wartość daty GEDCOM (z możliwym znakiem <, ~ lub > albo słowem ABT, EST, CAL,\n"
    "BEF lub AFT na początku) w postaci\n"
    "zapisanej przez program i słownie: pierwszy wiersz to data znormalizowana,\n"
    "drugi to data po polsku (pusty, gdy tekst nie jest datą).\n"
    "\n"
    "  --typ 1   dnia 12 marca 1900 roku (domyślnie)\n"
    "  --typ 2   12 marca 1900 roku\n"
    "  --typ 3   12 marca 1900\n";

const char *const wiekUsage =
    "Użycie: potomnik-cli wiek OD DO [--mianownik]\n"
    "\n"
    "Wiek słownie między dwiema wartościami dat GEDCOM (pusty wiersz, gdy wieku\n"
    "nie da się podać).\n"
    "\n"
    "  --mianownik   w mianowniku (3 latka); domyślnie w dopełniaczu (3 lat)\n";

} // namespace

int cmdData(const QStringList &args, Streams io)
{
    const QString usage = QString::fromUtf8(dataUsage);
    QCommandLineParser parser;
    const QCommandLineOption typOption(u"typ"_s, u"rodzaj zapisu"_s, u"1|2|3"_s, u"1"_s);
    parser.addOption(typOption);
    bool helpWanted = false;
    if (!parseOptions(parser, args, usage, io, helpWanted))
        return ExitUsage;
    if (helpWanted)
        return ExitOk;

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        io.err << "Polecenie data wymaga jednego tekstu daty.\n" << usage;
        return ExitUsage;
    }
    const QString typText = parser.value(typOption);
    const int typ = typText == u"1"_s ? 1 : typText == u"2"_s ? 2 : typText == u"3"_s ? 3 : 0;
    if (typ == 0) {
        io.err << "Nieprawidłowa wartość opcji --typ: " << typText << " (dozwolone 1, 2, 3).\n";
        return ExitUsage;
    }

    const DateValue value = readDateValue(positional.front());
    QString phrase;
    if (!value.date.isEmpty()) {
        try {
            phrase = dataPL(value.date, 1, typ, value.qualifier);
        } catch (const LanguageError &e) {
            io.err << e.description() << '\n';
            return ExitFailed;
        }
    }
    io.out << value.date << '\n' << phrase << '\n';
    return ExitOk;
}

int cmdWiek(const QStringList &args, Streams io)
{
    const QString usage = QString::fromUtf8(wiekUsage);
    QCommandLineParser parser;
    const QCommandLineOption nominative(u"mianownik"_s, u"w mianowniku"_s);
    parser.addOption(nominative);
    bool helpWanted = false;
    if (!parseOptions(parser, args, usage, io, helpWanted))
        return ExitUsage;
    if (helpWanted)
        return ExitOk;

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2) {
        io.err << "Polecenie wiek wymaga dwóch dat: OD i DO.\n" << usage;
        return ExitUsage;
    }
    // The qualifier signs are taken off as the reader does; an age ignores them.
    const QString from = readDateValue(positional[0]).date;
    const QString to = readDateValue(positional[1]).date;
    try {
        io.out << WiekSlownie(from, to, parser.isSet(nominative)) << '\n';
    } catch (const LanguageError &e) {
        io.err << e.description() << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace potomnik::cli
