// Number text sits on the model file's and the report's paths: every coordinate
// and result passes through it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/number_text.h"

namespace {

using namespace teskra::platform;

// The values run from -490.5 at i = 0 to about 489.5191 at i = 999, with both signs. The i * 1e-7
// term adds digits beyond the third decimal, so i = 500 gives 0.00005 rather than zero.
std::vector<double> SampleValues() {
  std::vector<double> values;
  for (int i = 0; i < 1000; ++i) values.push_back((i - 500) * 0.981 + i * 1e-7);
  return values;
}

void BM_FormatShortest(benchmark::State& state) {
  const auto values = SampleValues();
  for (auto _ : state) {
    for (const double value : values) benchmark::DoNotOptimize(FormatDouble(value));
  }
  // One iteration formats the whole list, so multiplying by its size makes the reported rate count
  // single numbers.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_FormatShortest);

void BM_FormatConversion(benchmark::State& state) {
  const auto values = SampleValues();
  for (auto _ : state) {
    // Three decimals round the small term away: 0.00005 becomes 0.000.
    for (const double value : values) benchmark::DoNotOptimize(FormatWithConversion("%.3f", value));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_FormatConversion);

void BM_ParseDouble(benchmark::State& state) {
  std::vector<std::string> texts;
  // The texts are made before the timed loop, so only parsing is measured.
  for (const double value : SampleValues()) texts.push_back(FormatDouble(value));
  for (auto _ : state) {
    for (const auto& text : texts) benchmark::DoNotOptimize(ParseDouble(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(BM_ParseDouble);

}  // namespace
