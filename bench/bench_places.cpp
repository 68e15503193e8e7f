// Benchmarks of places as the book writes them: reading the built-in table and
// the country names once per run, then one place path of a real file parsed
// and put into a sentence, with and without the locative. The localities of
// the evaluation set (tests/data/miejscowosci) are written as paths of the
// kind programs export ("Nowy Sącz, nowosądecki, małopolskie, Polska").
//
//   build/bench/bench_places [Google Benchmark options]

#include "language/countries.h"
#include "language/placelocative.h"
#include "language/places.h"

#include <QFile>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <vector>

using namespace potomnik;
using namespace Qt::StringLiterals;

namespace {

std::vector<QString> paths()
{
    std::vector<QString> rows;
    for (const char *file : {"miejscowosci.tsv", "miejscowosci_kontrola.tsv"}) {
        QFile f(QStringLiteral(POTOMNIK_SOURCE_DIR "/tests/data/miejscowosci/")
                + QString::fromLatin1(file));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&f);
        in.readLine();
        int i = 0;
        while (!in.atEnd()) {
            const QString name = in.readLine().section(u'\t', 0, 0);
            // Some with a county and a region, some with a church, some bare.
            switch (i++ % 3) {
            case 0:
                rows.push_back(name + u", powiat, województwo, Polska"_s);
                break;
            case 1:
                rows.push_back(u"Kościół św. Mikołaja, "_s + name + u", Polska"_s);
                break;
            default:
                rows.push_back(name);
            }
        }
    }
    return rows;
}

void TableRead(benchmark::State &state)
{
    QFile file(u":/potomnik/placetable.txt"_s);
    file.open(QIODevice::ReadOnly);
    const QString text = QString::fromUtf8(file.readAll());
    for (auto _ : state)
        benchmark::DoNotOptimize(PlaceTable::fromText(text));
}
BENCHMARK(TableRead)->Unit(benchmark::kMillisecond);

void CountryNamesBuilt(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CountryNames());
}
BENCHMARK(CountryNamesBuilt)->Unit(benchmark::kMillisecond);

void PlaceInSentence(benchmark::State &state)
{
    const std::vector<QString> rows = paths();
    if (rows.empty()) {
        state.SkipWithError("evaluation set not found");
        return;
    }
    const PlaceDeclension declension{ProgramFolder(QString())};
    PlaceStyle style;
    style.locative = state.range(0) != 0;
    for (auto _ : state) {
        for (const QString &path : rows)
            benchmark::DoNotOptimize(placeInSentence(parsePlace(path, style.form), style, declension));
    }
    state.SetItemsProcessed(qint64(state.iterations()) * qint64(rows.size()));
    state.SetLabel("items = places");
}
BENCHMARK(PlaceInSentence)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
