// potomnik-cli odmien: one person's name as the family book writes it.

#include "cli/commands.h"
#include "cli/options.h"

#include "app/programfolder.h"
#include "language/declension.h"
#include "language/namephrase.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace potomnik::cli {

namespace {

const char *const odmienUsage =
    "Użycie: potomnik-cli odmien [OPCJE] IMIONA [NAZWISKO]\n"
    "\n"
    "Imiona i nazwisko w wybranym przypadku, tak jak pisze je księga\n"
    "(z drugim nazwiskiem w nawiasie). IMIONA mogą zawierać kilka imion\n"
    "oddzielonych spacjami: pierwsze jest imieniem, pozostałe to dalsze imiona.\n"
    "\n"
    "Opcje:\n"
    "  --plec M|F              płeć osoby (bez tej opcji nieznana: nazwiska\n"
    "                          pozostają nieodmienione)\n"
    "  --przypadek M|D|B       mianownik (domyślnie), dopełniacz lub biernik\n"
    "  --tryb 1|2|3            1 imiona i nazwisko (domyślnie), 2 same imiona,\n"
    "                          3 nazwisko przed imionami\n"
    "  --drugie-nazwisko X     drugie nazwisko\n"
    "  --herb X                herb\n"
    "  --slowniki KATALOG      katalog z plikami SlownikI.odm i SlownikN.odm\n"
    "                          (domyślnie katalog programu)\n"
    "  --zrodlo                pod wynikiem skąd pochodzi forma każdego imienia\n"
    "                          i nazwiska: słownik użytkownika, wbudowana tabela\n"
    "                          imion, wbudowana reguła nazwisk, lista wyjątków,\n"
    "                          reguła odmiany, reguła obcych imion i nazwisk\n"
    "                          albo tytuł lub partykuła (bez odmiany)\n"
    "  -h, --help              ta pomoc\n";

QString quoted(const QString &s)
{
    return u"„"_s + s + u"”"_s;
}

// Where one form came from, in words.
QString sourceText(const NamePhrasePart &part, bool sexKnown)
{
    const DeclinedName &d = part.declined;
    QString text;
    switch (d.Source) {
    case NameSource::None:
        text = sexKnown ? u"bez odmiany (nie dotyczy go żaden wiersz ani reguła)"_s
                        : u"bez odmiany (płeć nieznana)"_s;
        break;
    case NameSource::UserDictionary:
        text = u"słownik użytkownika %1, wpis %2"_s.arg(
            QString::fromUtf16(part.kind == NamePhrasePart::GivenName
                                   ? NameDictionaries::FirstNamesFile
                                   : NameDictionaries::SurnamesFile),
            QString::number(d.Row + 1));
        if (part.kind != NamePhrasePart::GivenName)
            text += u" (końcówka "_s + quoted(d.Ending) + u')';
        break;
    case NameSource::BuiltInFirstNames:
        text = u"wbudowana tabela imion, wiersz %1"_s.arg(d.Row);
        break;
    case NameSource::BuiltInSurnameRules:
        text = u"wbudowana reguła nazwisk, wiersz %1 (końcówka %2)"_s.arg(
            QString::number(d.Row), quoted(d.Ending));
        break;
    case NameSource::NameException:
        text = u"lista wyjątków"_s;
        break;
    case NameSource::NameRule:
        text = u"reguła odmiany (końcówka %1)"_s.arg(quoted(d.Ending));
        break;
    case NameSource::ForeignName:
        text = u"obce imię lub nazwisko: "_s + foreignRuleText(d.Foreign);
        break;
    case NameSource::TitleOrParticle:
        text = u"tytuł lub partykuła: bez odmiany"_s;
        break;
    }
    if (d.Capitals)
        text += u", odmienione jak zapisane małymi literami"_s;
    return text;
}

void printSources(QTextStream &out, const std::vector<NamePhrasePart> &parts, bool sexKnown)
{
    for (const NamePhrasePart &part : parts) {
        const QString label = part.kind == NamePhrasePart::SecondSurname
                                  ? part.written + u" (drugie nazwisko)"_s
                                  : part.written;
        const DeclinedName &d = part.declined;
        if (d.Parts.empty()) {
            out << "  " << label << " → " << d.Form << ": " << sourceText(part, sexKnown) << '\n';
            continue;
        }
        // A double-barrelled surname: the whole, then each part.
        out << "  " << label << " → " << d.Form << ": nazwisko złożone, każda część osobno\n";
        for (const DeclinedName &p : d.Parts) {
            const NamePhrasePart one{part.kind, QString(), p};
            out << "    " << p.Form << ": " << sourceText(one, sexKnown) << '\n';
        }
    }
}

} // namespace

int cmdOdmien(const QStringList &args, Streams io)
{
    CommandOptions options(u"odmien"_s, QString::fromUtf8(odmienUsage));
    const QCommandLineOption plec = options.add({u"plec"_s}, u"M|F"_s);
    const QCommandLineOption przypadek = options.add({u"przypadek"_s}, u"M|D|B"_s, u"M"_s);
    const QCommandLineOption tryb = options.add({u"tryb"_s}, u"1|2|3"_s, u"1"_s);
    const QCommandLineOption drugie = options.add({u"drugie-nazwisko"_s}, u"X"_s);
    const QCommandLineOption herb = options.add({u"herb"_s}, u"X"_s);
    const QCommandLineOption slowniki = options.add({u"slowniki"_s}, u"KATALOG"_s);
    const QCommandLineOption zrodlo = options.add({u"zrodlo"_s});
    if (const std::optional<int> exit = options.parse(args, io, 0, 1000))
        return *exit;
    auto usageError = [&](Streams, const QString &message) { return options.usageError(io, message); };

    const QStringList positional = options.arguments();
    if (positional.isEmpty() || positional.size() > 2)
        return usageError(io, u"Podaj imiona i najwyżej jedno nazwisko."_s);

    const QString sex = options.value(plec).toUpper();
    if (options.isSet(plec) && sex != u"M"_s && sex != u"F"_s)
        return usageError(io, u"Płeć musi być M albo F: "_s + options.value(plec));
    const QString caseCode = options.value(przypadek).toUpper();
    if (caseCode != u"M"_s && caseCode != u"D"_s && caseCode != u"B"_s)
        return usageError(io, u"Przypadek musi być M, D albo B: "_s + options.value(przypadek));
    const QString modeText = options.value(tryb);
    if (modeText != u"1"_s && modeText != u"2"_s && modeText != u"3"_s)
        return usageError(io, u"Tryb musi być 1, 2 albo 3: "_s + modeText);

    ProgramFolder folder = ProgramFolder::detect();
    if (options.isSet(slowniki)) {
        const QString dir = options.value(slowniki);
        if (!QDir(dir).exists())
            return usageError(io, u"Nie ma katalogu słowników: "_s + dir);
        folder = ProgramFolder(dir);
    }
    NameDictionaries dictionaries(folder);
    dictionaries.loadAllWithNameRules();

    // The person as the book's copy holds it, after the empty element 0.
    PersonRecord person;
    const QString givenNames = positional.first();
    const qsizetype space = givenNames.indexOf(u' ');
    person.FirstName = space < 0 ? givenNames : givenNames.left(space);
    person.OtherNames = space < 0 ? QString() : givenNames.mid(space + 1);
    person.Surname = positional.value(1);
    person.SecondSurname = options.value(drugie);
    person.CoatOfArms = options.value(herb);
    person.Sex = sex;
    const std::vector<PersonRecord> loaded(1);
    const std::vector<PersonRecord> book{PersonRecord{}, person};

    BookQueueEntry entry;
    entry.PersonIndex = 1;
    std::vector<NamePhrasePart> parts;
    io.out << PersonNamePhrase(entry, qint16(modeText.toShort()), caseCode, false,
                               NamePhraseTables{&loaded, &book}, dictionaries,
                               options.isSet(zrodlo) ? &parts : nullptr)
           << '\n';
    if (options.isSet(zrodlo))
        printSources(io.out, parts, !sex.isEmpty());
    return ExitOk;
}

} // namespace potomnik::cli
