// Benchmarks of name declension: the surnames and given names of the
// evaluation set (tests/data/odmiana) in the genitive, with the tables alone
// and with the second layer of rules. A book of a million persons asks for a
// few million such forms.
//
//   build/bench/bench_names [Google Benchmark options]

#include "language/declension.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

using namespace potomnik;
using namespace Qt::StringLiterals;

namespace {

// (name, sex) of every row of one file of the evaluation set.
std::vector<std::pair<QString, QString>> names(const QString &file)
{
    std::vector<std::pair<QString, QString>> rows;
    QFile f(QStringLiteral(POTOMNIK_SOURCE_DIR "/tests/data/odmiana/") + file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&f);
    in.readLine();
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(u'\t');
        if (fields.size() >= 2)
            rows.emplace_back(fields[0], fields[1]);
    }
    return rows;
}

template <bool Surnames>
void declineAll(benchmark::State &state)
{
    QTemporaryDir dir;
    NameDictionaries dict{ProgramFolder(dir.path())};
    if (state.range(0))
        dict.loadAllWithNameRules();
    else
        dict.loadAll();
    const auto rows = names(Surnames ? u"nazwiska.tsv"_s : u"imiona.tsv"_s);
    if (rows.empty()) {
        state.SkipWithError("evaluation set not found");
        return;
    }
    const QString genitive = u"D"_s;
    for (auto _ : state) {
        for (const auto &[name, sex] : rows) {
            if constexpr (Surnames)
                benchmark::DoNotOptimize(dict.declineSurname(name, sex, genitive));
            else
                benchmark::DoNotOptimize(dict.declineFirstName(name, sex, genitive));
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(rows.size()));
    state.SetLabel(state.range(0) ? "tabele i reguły" : "same tabele");
}

BENCHMARK(declineAll<true>)->Name("nazwiska")->Arg(0)->Arg(1);
BENCHMARK(declineAll<false>)->Name("imiona")->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
