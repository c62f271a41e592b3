// The translation table: loading the shipped table, and reading lines of growing length full of
// commas, which must take time in proportion to the line (the field expression's look-ahead made
// it quadratic).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "localization/csv_reader.h"
#include "localization/texts.h"

namespace {

std::string ShippedTable() {
    std::ifstream in(std::string(BOARDGAMES_ASSETS_DIR) + "/Texts.csv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_LoadShippedTable(benchmark::State& state) {
    const std::string csv = ShippedTable();
    for (auto _ : state) {
        auto load = localization::Texts::Load(csv);
        benchmark::DoNotOptimize(load);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(BM_LoadShippedTable)->Unit(benchmark::kMicrosecond);

void BM_ReadLineOfCommas(benchmark::State& state) {
    const std::string csv = "Code,EN,ES,FR,PT,RU,DE,IT,ID\ncode" + std::string(state.range(0), ',') + "\n";
    for (auto _ : state) {
        auto document = localization::CSVReader::ReadDocument(csv);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(BM_ReadLineOfCommas)->RangeMultiplier(8)->Range(4096, 4 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
