// Benchmarks of the text book's encoding: an entry of Polish text (which the
// code page holds whole), the same entry with a spouse's name in Cyrillic,
// and names in Greek, Vietnamese and emoji. A book of a million persons
// writes some hundreds of thousands of entries.
//
//   build/bench/bench_textbook [Google Benchmark options]

#include "book/transliteration.h"

#include <benchmark/benchmark.h>

using namespace potomnik;
using namespace Qt::StringLiterals;

namespace {

const QString Entry =
    u"\r\n\r\n15.  Tadeusz Kowalski (inżynier kolejnictwa, potomek Andrzeja, Józefa, Jana) "
    "urodził się 5 marca 1910 roku w miejscowości Tarnów. \r\n\r\nChrzest: 13 marca 1910 roku, "
    "Tarnów, katedra, chrzestni: Michał Kowalski, Zofia Mazur. \r\nZmarł w wieku 68 lat w "
    "miejscowości Kraków, dnia 18 października 1978 roku.\r\n\r\nDnia 22 czerwca 1936 roku w "
    "miejscowości Kraków, kościół Mariacki, Tadeusz poślubił "_s;

void encodeEntry(benchmark::State &state, const QString &spouse)
{
    Windows1250Text text;
    const QString entry = Entry + spouse + u" (urzędniczka), urodzoną 19 stycznia 1914 roku."_s;
    text.encoded(entry); // the transliterators are made once
    for (auto _ : state)
        benchmark::DoNotOptimize(text.encoded(entry));
    state.SetBytesProcessed(state.iterations() * entry.size() * 2);
}

void BM_PolishEntry(benchmark::State &state)
{
    encodeEntry(state, u"Irenę Lewandowską"_s);
}
BENCHMARK(BM_PolishEntry);

void BM_EntryWithACyrillicName(benchmark::State &state)
{
    encodeEntry(state, u"Ольгу Шевченко"_s);
}
BENCHMARK(BM_EntryWithACyrillicName);

void BM_EntryWithOtherScripts(benchmark::State &state)
{
    encodeEntry(state, u"Γιώργο Παπαδόπουλο, Nguyễn Thị Mai 😀"_s);
}
BENCHMARK(BM_EntryWithOtherScripts);

} // namespace

BENCHMARK_MAIN();
