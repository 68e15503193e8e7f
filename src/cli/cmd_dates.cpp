// The commands data and wiek: a GEDCOM date value through the reader's date rule
// and the language services.

#include "cli/commands.h"
#include "cli/options.h"

#include "gedcom/dates.h"
#include "language/ages.h"
#include "language/dates_pl.h"
#include "language/languageerror.h"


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
    CommandOptions options(u"data"_s, QString::fromUtf8(dataUsage));
    const QCommandLineOption typOption = options.add({u"typ"_s}, u"1|2|3"_s, u"1"_s);
    if (const std::optional<int> exit = options.parse(args, io, 1, 1))
        return *exit;

    const QStringList positional = options.arguments();
    const QString typText = options.value(typOption);
    const int typ = typText == u"1"_s ? 1 : typText == u"2"_s ? 2 : typText == u"3"_s ? 3 : 0;
    if (typ == 0)
        return options.usageError(io, u"Nieprawidłowa wartość opcji --typ: "_s + typText
                                          + u" (dozwolone 1, 2, 3)."_s);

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
    CommandOptions options(u"wiek"_s, QString::fromUtf8(wiekUsage));
    const QCommandLineOption nominative = options.add({u"mianownik"_s});
    if (const std::optional<int> exit = options.parse(args, io, 2, 2))
        return *exit;

    const QStringList positional = options.arguments();
    // The qualifier signs are taken off as the reader does; an age ignores them.
    const QString from = readDateValue(positional[0]).date;
    const QString to = readDateValue(positional[1]).date;
    try {
        io.out << WiekSlownie(from, to, options.isSet(nominative)) << '\n';
    } catch (const LanguageError &e) {
        io.err << e.description() << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace potomnik::cli
