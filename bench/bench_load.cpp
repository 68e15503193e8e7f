// Benchmarks of loading a GEDCOM file: decoding, reading and linking, as the
// load command runs them.
//
//   bench_load FILE... [Google Benchmark options]   time repeated loads in one process
//   bench_load --once FILE                          one load in a fresh process:
//                                                   time, MB/s and peak memory
//
// bench/run_load_bench.sh generates the synthetic files and runs both.

#include "app/userinterface.h"
#include "gedcom/reader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace potomnik;

namespace {

// A line of /proc/self/status in kilobytes ("VmHWM", "VmRSS"); 0 elsewhere.
long statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key) && line.size() > qsizetype(std::strlen(key)) && line[std::strlen(key)] == ':')
            return line.mid(qsizetype(std::strlen(key)) + 1).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

void loadFile(benchmark::State &state, const QString &path)
{
    const double bytes = double(QFileInfo(path).size());
    SilentUserInterface ui;
    qsizetype persons = 0;
    for (auto _ : state) {
        auto g = std::make_unique<Genealogy>();
        const LoadResult r = WczytajGedcom(path, *g, ui);
        if (!r.ok) {
            state.SkipWithError(r.errorReport().toStdString().c_str());
            break;
        }
        persons = qsizetype(g->Persons.size()) - 1;
        state.PauseTiming();
        g.reset(); // freeing the tables is not part of a load
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(bytes * double(state.iterations())));
    state.counters["persons"] = double(persons);
    state.counters["MB"] = bytes / 1e6;
}

// The first load of a session, as a person opening a file meets it.
int once(const QString &path)
{
    const long before = statusKb("VmRSS");
    auto g = std::make_unique<Genealogy>();
    SilentUserInterface ui;
    QElapsedTimer timer;
    timer.start();
    const LoadResult r = WczytajGedcom(path, *g, ui);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", r.errorReport().toLocal8Bit().constData());
        return 1;
    }
    const double fileMb = double(QFileInfo(path).size()) / 1e6;
    const double peakMb = double(statusKb("VmHWM")) / 1e3;
    std::printf("%s: %.1f MB, %zu persons: %.0f ms, %.1f MB/s; peak RSS %.1f MB (%.2f x file; "
                "%.1f MB before the load)\n",
                qPrintable(QFileInfo(path).fileName()), fileMb, g->Persons.size() - 1, ms,
                fileMb / (ms / 1e3), peakMb, peakMb / fileMb, double(before) / 1e3);
    std::fflush(stdout);
    std::_Exit(0); // the tables need no freeing at the end of a measurement
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--once") == 0)
        return once(QString::fromLocal8Bit(argv[2]));

    // Files are the arguments that are not options of Google Benchmark.
    std::vector<char *> options{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) == 0) {
            options.push_back(argv[i]);
            continue;
        }
        const QString path = QString::fromLocal8Bit(argv[i]);
        const qint64 size = QFileInfo(path).size();
        auto *b = benchmark::RegisterBenchmark(
            ("load/" + QFileInfo(path).fileName().toStdString()).c_str(),
            [path](benchmark::State &s) { loadFile(s, path); });
        b->Unit(benchmark::kMillisecond)->UseRealTime();
        if (size > (200 << 20))
            b->Iterations(3);
        else if (size > (20 << 20))
            b->Iterations(10);
    }
    int count = int(options.size());
    benchmark::Initialize(&count, options.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
