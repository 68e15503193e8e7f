// bench_book: the time and memory of writing the family book of a large
// genealogy, beside the time of loading it.
//
//   bench_book FILE.ged [--formats rtf,htm,txt,www] [--osoba ID] [--zdjecia]
//
// Loads the file, takes as the ancestor the person with the most descendants
// (or the given one), and writes the book once in each format into a
// temporary folder (RTF without photographs unless --zdjecia). Prints, per
// format, the seconds of the run and the peak resident memory during it,
// beside the seconds of the load and the memory of the loaded genealogy; for
// the web site also its pages and the largest of them.

#include "app/programfolder.h"
#include "app/settings.h"
#include "app/userinterface.h"
#include "book/booktables.h"
#include "book/generator.h"
#include "gedcom/reader.h"
#include "language/declension.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;
using namespace potomnik;

namespace {

// A line of /proc/self/status in kilobytes (VmRSS, VmHWM).
qint64 statusKilobytes(const char *key)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key)) + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Processor time of the whole process (all threads), in seconds.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Starts the peak of resident memory again from the present size.
void resetPeak()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The person with the most distinct descendants, among those without parents.
qint32 mostDescendants(Genealogy &g, qint32 &count)
{
    BookTables tables;
    const Lookups lookups = tables.lookups(g);
    qint32 best = 0;
    count = -1;
    for (size_t i = 1; i < g.Persons.size(); ++i) {
        if (lookups.ZnajdzD(g.Persons[i].Id, true) >= 0
            || lookups.ZnajdzR(g.Persons[i].Id, true).first() == -1)
            continue;
        tables.ZbierzPotomkow(lookups, g.Persons[i].Id, true);
        QSet<QString> distinct;
        for (size_t j = 1; j < tables.BookQueue.size(); ++j)
            distinct.insert(tables.BookQueue[j].Id);
        if (qint32(distinct.size()) > count) {
            count = qint32(distinct.size());
            best = qint32(i);
        }
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    setApplicationIdentity();
    QCommandLineParser parser;
    parser.addPositionalArgument(u"FILE.ged"_s, QString());
    const QCommandLineOption formatsOption(u"formats"_s, QString(), u"LIST"_s, u"rtf,htm,txt,www"_s);
    const QCommandLineOption personOption(u"osoba"_s, QString(), u"ID"_s);
    const QCommandLineOption photosOption(u"zdjecia"_s);
    parser.addOptions({formatsOption, personOption, photosOption});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fputs("bench_book FILE.ged [--formats rtf,htm,txt,www] [--osoba ID] [--zdjecia]\n",
                   stderr);
        return 2;
    }
    const QString path = parser.positionalArguments().first();

    Genealogy g;
    SilentUserInterface ui;
    QElapsedTimer timer;
    timer.start();
    double cpu = cpuSeconds();
    const LoadResult loaded = WczytajGedcom(path, g, ui);
    const double loadSeconds = double(timer.nsecsElapsed()) / 1e9;
    const double loadCpu = cpuSeconds() - cpu;
    if (!loaded.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.errorReport()));
        return 1;
    }
    const qint64 loadedRss = statusKilobytes("VmRSS:");

    qint32 descendants = 0;
    qint32 ancestor = 0;
    if (parser.isSet(personOption)) {
        BookTables tables;
        ancestor = tables.lookups(g).ZnajdzO(parser.value(personOption), true);
        if (ancestor <= 0) {
            std::fputs("no such person\n", stderr);
            return 1;
        }
    } else {
        ancestor = mostDescendants(g, descendants);
    }
    std::printf("file %s: %zu persons, load %.3f s (processor %.3f s), resident after load %lld MB\n",
                qPrintable(path), g.Persons.size() - 1, loadSeconds, loadCpu,
                static_cast<long long>(loadedRss / 1024));
    std::printf("ancestor %s, %d distinct descendants with the ancestor\n",
                qPrintable(g.Persons[size_t(ancestor)].Id), descendants);

    // The lookups of the loaded genealogy are indexed once per load (the window
    // does it when it shows the first person); the books below use the index.
    {
        BookTables warm;
        const Lookups lookups = warm.lookups(g);
        lookups.ZnajdzO(QString(), true);
        lookups.ZnajdzR(QString(), true);
    }

    NameDictionaries dictionaries(ProgramFolder(QDir::tempPath()));
    dictionaries.loadAllWithNameRules();
    QTemporaryDir dir;
    for (const QString &format : parser.value(formatsOption).split(u',')) {
        BookRequest request;
        UstawieniaDomyslne(request.settings, dir.path());
        request.settings.TypRap = format;
        request.settings.DodajFotki = parser.isSet(photosOption);
        request.settings.OtworzGotowy = false;
        request.settings.OstatLok = dir.filePath(u"ksiega-"_s + format);
        request.ancestorIndex = ancestor;
        request.baseFolder = dir.path();
        request.today = QDate(2026, 12, 13);
        request.gedcomFolder = QFileInfo(path).absolutePath();

        resetPeak();
        const qint64 before = statusKilobytes("VmRSS:");
        BookGenerator generator(g, dictionaries, ui);
        timer.restart();
        cpu = cpuSeconds();
        const BookResult result = generator.run(request);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const double runCpu = cpuSeconds() - cpu;
        const qint64 peak = statusKilobytes("VmHWM:");
        std::printf("%s: %.3f s (%.2f x load; processor %.3f s), %d persons, %d entries, "
                    "%d generations, peak %lld MB (%.2f x loaded, %lld MB before the run)%s\n",
                    qPrintable(format), seconds, seconds / loadSeconds, runCpu, result.persons,
                    result.entries, result.generations, static_cast<long long>(peak / 1024),
                    double(peak) / double(loadedRss), static_cast<long long>(before / 1024),
                    result.outcome == BookResult::Outcome::Written ? "" : " FAILED");
        if (QFileInfo(result.OstatLok).isDir()) {
            qint64 largest = 0;
            QString largestName;
            int pages = 0;
            for (const QFileInfo &page :
                 QDir(result.OstatLok).entryInfoList({u"*.html"_s}, QDir::Files)) {
                ++pages;
                if (page.size() > largest) {
                    largest = page.size();
                    largestName = page.fileName();
                }
            }
            std::printf("%s: %d pages, the largest %s of %lld kB\n", qPrintable(format), pages,
                        qPrintable(largestName), static_cast<long long>(largest / 1024));
        }
    }
    return 0;
}
