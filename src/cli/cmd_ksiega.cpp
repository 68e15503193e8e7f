// ksiega: the family book of one ancestor's descendants.

#include "cli/commands.h"
#include "cli/loading.h"
#include "cli/options.h"

#include "app/programfolder.h"
#include "app/settings.h"
#include "app/userinterface.h"
#include "book/generator.h"
#include "book/outputpath.h"
#include "language/declension.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <unistd.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace potomnik::cli {

namespace {

const char *const ksiegaUsage =
    "Użycie: potomnik-cli ksiega PLIK.ged --osoba ID [OPCJE]\n"
    "\n"
    "Księga potomków osoby ID: RTF, strony HTML, zwykły tekst albo witryna\n"
    "internetowa (katalog ze stronami, indeksem osób i portretami). Na końcu\n"
    "wiersze \"klucz: wartość\": plik, format, osoby, wpisy, pokolenia, zdjecia,\n"
    "brakujace_zdjecia, czas_ms. Ostrzeżenia (np. pominięte zdjęcia) na stderr.\n"
    "\n"
    "Opcje:\n"
    "  --osoba ID              przodek (identyfikator bez znaków @, np. I1)\n"
    "  --format rtf|htm|txt|www\n"
    "                          format księgi (domyślnie TypRap z ustawień)\n"
    "  --wyjscie ŚCIEŻKA       plik księgi (domyślnie ksiega.rtf, ksiega.html,\n"
    "                          ksiega.txt albo katalog ksiega w bieżącym katalogu)\n"
    "  --ustawienia PLIK       plik settings.ini (domyślnie ten z katalogu programu)\n"
    "  --ustaw KLUCZ=WARTOŚĆ   zmienia jedno ustawienie, np. --ustaw UkryjZyjacych=1\n"
    "                          (można podać wiele razy); także opcje użytkownika:\n"
    "                          TxtUtf8=1 zapisuje księgę TXT w UTF-8 (z BOM, końce\n"
    "                          wierszy LF) zamiast w Windows-1250\n"
    "  --autor TEKST           autor opracowania w stopce\n"
    "  --dzis RRRR-MM-DD       data dzisiejsza w księdze\n"
    "  --zdjecia KATALOG       katalog, w którym szukać brakujących zdjęć\n"
    "  --slowniki KATALOG      katalog z plikami SlownikI.odm i SlownikN.odm\n"
    "  --nadpisz               zastępuje istniejący plik księgi (albo witrynę)\n"
    "  --otworz                otwiera gotową księgę\n"
    "  -h, --help              ta pomoc\n";

// Answers the run's questions as the options say, shows progress as a bar
// when stderr is a terminal, and reports on stderr.
class CommandLineInterface : public UserInterface {
public:
    CommandLineInterface(Streams io, bool overwrite)
        : m_io(io), m_overwrite(overwrite), m_bar(isatty(STDERR_FILENO) != 0)
    {
    }

    void PokazPostep(float fraction, const QString &text, bool withPercent) override
    {
        if (!m_bar)
            return;
        const int width = 30;
        const int done = fraction >= 1.0f || !withPercent ? width : int(fraction * width);
        m_io.err << '\r' << '[' << QString(done, u'#') << QString(width - done, u' ') << "] "
                 << text;
        if (withPercent)
            m_io.err << int(fraction * 100.0f + 0.5f) << '%';
        m_io.err << "\x1b[K";
        if (!withPercent)
            m_io.err << '\n';
        m_io.err.flush();
    }
    bool askYesNo(const QString &title, const QString &) override
    {
        // Only the replacement of the book's file is ever answered yes; a
        // missing photograph counts as missing.
        return title == u"Plik istnieje"_s && m_overwrite;
    }
    QString pickFile(const QString &, const QString &, const QString &, bool) override
    {
        return {};
    }
    void showMessage(MessageKind, const QString &title, const QString &text) override
    {
        m_io.err << title << ": " << QString(text).replace(u"\r\n"_s, u"\n"_s) << '\n';
    }
    void openDocument(const QString &path) override
    {
        QProcess::startDetached(u"xdg-open"_s, {path});
    }

private:
    Streams m_io;
    bool m_overwrite;
    bool m_bar;
};

} // namespace

int cmdKsiega(const QStringList &args, Streams io)
{
    CommandOptions options(u"ksiega"_s, QString::fromUtf8(ksiegaUsage));
    const QCommandLineOption osoba = options.add({u"osoba"_s}, u"ID"_s);
    const QCommandLineOption format = options.add({u"format"_s}, u"rtf|htm|txt|www"_s);
    const QCommandLineOption wyjscie = options.add({u"wyjscie"_s}, u"ŚCIEŻKA"_s);
    const QCommandLineOption ustawienia = options.add({u"ustawienia"_s}, u"PLIK"_s);
    const QCommandLineOption ustaw = options.add({u"ustaw"_s}, u"KLUCZ=WARTOŚĆ"_s);
    const QCommandLineOption autor = options.add({u"autor"_s}, u"TEKST"_s);
    const QCommandLineOption dzis = options.add({u"dzis"_s}, u"RRRR-MM-DD"_s);
    const QCommandLineOption zdjecia = options.add({u"zdjecia"_s}, u"KATALOG"_s);
    const QCommandLineOption slowniki = options.add({u"slowniki"_s}, u"KATALOG"_s);
    const QCommandLineOption nadpisz = options.add({u"nadpisz"_s});
    const QCommandLineOption otworz = options.add({u"otworz"_s});
    if (const std::optional<int> exit = options.parse(args, io, 1, 1))
        return *exit;

    if (!options.isSet(osoba) || options.value(osoba).isEmpty())
        return options.usageError(io, u"Podaj przodka: --osoba ID."_s);

    // The settings: the given file, else the program folder's, else the defaults.
    const ProgramFolder programFolder = ProgramFolder::detect();
    AppSettings settings;
    if (options.isSet(ustawienia)) {
        const QString file = options.value(ustawienia);
        if (!QFileInfo(file).isFile())
            return options.usageError(io, u"Nie ma pliku ustawień: "_s + file);
        readSettingsFile(settings, file);
    } else {
        WczytajUstawienia(settings, programFolder);
    }
    // The user's own options, which --ustaw changes as it changes the settings.
    UserOptions userOptions = UserPathStore().readOptions();
    for (const QString &assignment : options.values(ustaw)) {
        const qsizetype equals = assignment.indexOf(u'=');
        const QStringView key = QStringView(assignment).first(std::max<qsizetype>(equals, 0));
        const QStringView value = QStringView(assignment).sliced(equals + 1);
        if (equals <= 0
            || !(setSettingByKey(settings, key, value)
                 || setUserOptionByKey(userOptions, key, value)))
            return options.usageError(io, u"Nieprawidłowe ustawienie: "_s + assignment);
    }
    if (options.isSet(format)) {
        const QString f = options.value(format);
        if (f != u"rtf"_s && f != u"htm"_s && f != u"txt"_s && f != u"www"_s)
            return options.usageError(io, u"Format musi być rtf, htm, txt albo www: "_s + f);
        settings.TypRap = f;
    }
    const BookFormatKind kind = formatFromTypRap(settings.TypRap);
    settings.OtworzGotowy = options.isSet(otworz);

    QDate today = QDate::currentDate();
    if (options.isSet(dzis)) {
        today = QDate::fromString(options.value(dzis), Qt::ISODate);
        if (!today.isValid())
            return options.usageError(io, u"Nieprawidłowa data --dzis: "_s + options.value(dzis));
    }
    ProgramFolder dictionaryFolder = programFolder;
    if (options.isSet(slowniki)) {
        if (!QFileInfo(options.value(slowniki)).isDir())
            return options.usageError(io, u"Nie ma katalogu słowników: "_s + options.value(slowniki));
        dictionaryFolder = ProgramFolder(options.value(slowniki));
    }
    if (options.isSet(zdjecia) && !QFileInfo(options.value(zdjecia)).isDir())
        return options.usageError(io, u"Nie ma katalogu zdjęć: "_s + options.value(zdjecia));

    // The book's file: never an existing one without --nadpisz.
    const QString output = UstalPlikWyjsciowy(
        options.isSet(wyjscie) ? options.value(wyjscie) : u"ksiega"_s, kind, QDir::currentPath());
    if (!QFileInfo(QFileInfo(output).absolutePath()).isDir()) {
        io.err << "Nie ma katalogu " << QDir::toNativeSeparators(QFileInfo(output).absolutePath())
               << ".\n";
        return ExitFailed;
    }
    if (QFileInfo::exists(output) && !options.isSet(nadpisz)) {
        io.err << (QFileInfo(output).isDir() ? "Katalog " : "Plik ") << output
               << " już istnieje; --nadpisz pozwala go zastąpić.\n";
        return ExitFailed;
    }
    settings.OstatLok = output;

    QElapsedTimer timer;
    timer.start();
    const QString gedcom = options.arguments().first();
    Loaded loaded;
    if (!load(gedcom, loaded, io))
        return ExitFailed;
    std::vector<PersonRecord> noBookPersons(1);
    std::vector<FamilyRecord> noBookFamilies(1);
    TableIndex noBookIndex;
    const Lookups lookups(loadedTables(loaded.g), {&noBookPersons, &noBookFamilies, &noBookIndex});
    const qint32 ancestor = lookups.ZnajdzO(options.value(osoba), true);
    if (ancestor <= 0) {
        io.err << "Nie ma osoby o identyfikatorze " << options.value(osoba) << ".\n";
        return ExitFailed;
    }

    NameDictionaries dictionaries(dictionaryFolder);
    dictionaries.loadAllWithNameRules();
    CommandLineInterface ui(io, options.isSet(nadpisz));
    BookGenerator generator(loaded.g, dictionaries, ui);
    BookRequest request;
    request.ancestorIndex = ancestor;
    request.settings = settings;
    request.baseFolder = QDir::currentPath();
    request.today = today;
    request.author = options.isSet(autor) ? options.value(autor) : UserPathStore().readAuthor();
    request.options = userOptions;
    request.gedcomFolder = QFileInfo(gedcom).absolutePath();
    request.photoSearchFolder = options.value(zdjecia);
    const BookResult result = generator.run(request);

    for (const QString &warning : result.warnings)
        io.err << "Uwaga: " << warning << '\n';
    if (result.outcome != BookResult::Outcome::Written) {
        if (result.outcome == BookResult::Outcome::Cancelled)
            io.err << "Nie zapisano księgi.\n";
        return ExitFailed;
    }
    io.out << "plik: " << result.OstatLok << '\n'
           << "format: " << typRapOf(kind) << '\n'
           << "osoby: " << result.persons << '\n'
           << "wpisy: " << result.entries << '\n'
           << "pokolenia: " << result.generations << '\n'
           << "zdjecia: " << result.photosEmbedded << '\n'
           << "brakujace_zdjecia: " << result.photosMissing << '\n'
           << "czas_ms: " << timer.elapsed() << '\n';
    return ExitOk;
}

} // namespace potomnik::cli
