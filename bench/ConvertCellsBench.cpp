// Speed of one conversion with the printable table: the untouched field, and
// thirteen cells that each go through all 100 rows, with and without a match.
#include "conversion/ConvertCells.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string FieldOf(const std::string& cell)
{
    std::string text = cell;
    for (int i = 1; i < 13; ++i) {
        text += ":" + cell;
    }
    return text;
}

void ConvertField(benchmark::State& state, const std::string& inputText)
{
    const TCodeTable table;
    for (auto _ : state) {
        TConversionOutcome outcome = ConvertCells(inputText, table);
        benchmark::DoNotOptimize(outcome);
    }
}

} // namespace

BENCHMARK_CAPTURE(ConvertField, untouched_field, FieldOf("  "));
BENCHMARK_CAPTURE(ConvertField, thirteen_valid_cells, FieldOf("7E"));
BENCHMARK_CAPTURE(ConvertField, thirteen_invalid_cells, FieldOf("zz"));
