/*
 * Times writing a filled model to text, reading that text back, and summarising and sorting a list
 * of combination results. The write and read benchmarks share a helper that adds two patterns to a
 * section document, links its section and patterns to a CModelFile and returns the text. The
 * combination benchmark fills its records by arithmetic alone, so every run sorts the same data.
 */
#include <benchmark/benchmark.h>

#include "document/combination_result.h"
#include "tests/document/model_file_fixtures.h"
#include "tests/model/section_document.h"

namespace {

// Every undo step writes the whole model and every undo reads one back, so
// both run on each edit the user makes.
std::string FullModelText(SectionDocument& document)
{
    document.AddPattern({1, 0}, {3, 0}, 0.5);
    document.AddPattern({4, 1}, {1, 4}, 0.75);
    CModelFile file;
    FillEveryInput(file.m_content);
    file.m_links.opening_section = document.section;
    file.m_links.bolt_patterns = document.patterns;
    return file.WriteText("3.009");
}

void BM_WriteModelText(benchmark::State& state)
{
    SectionDocument document;
    // The returned text is dropped: the call is made for the two patterns it adds to the document,
    // which the file below links.
    FullModelText(document);
    CModelFile file;
    FillEveryInput(file.m_content);
    file.m_links.opening_section = document.section;
    file.m_links.bolt_patterns = document.patterns;
    for (auto _ : state)
        benchmark::DoNotOptimize(file.WriteText("3.009"));
}
BENCHMARK(BM_WriteModelText);

void BM_ReadModelText(benchmark::State& state)
{
    SectionDocument source;
    const std::string text = FullModelText(source);
    SectionDocument target;
    for (auto _ : state) {
        CModelFile file;
        file.m_links.opening_section = target.section;
        file.m_links.bolt_patterns = target.patterns;
        benchmark::DoNotOptimize(file.ReadText(text));
    }
}
BENCHMARK(BM_ReadModelText);

// Twenty joint sets make 1140 combinations; the list is summarised and
// sorted again whenever the user picks another quantity or selection.
void BM_SummariseAndSortCombinations(benchmark::State& state)
{
    CCombinationResults results;
    for (int k = 0; k < 1140; ++k) {
        CCombinationResult record;
        record.design_factor_of_safety = 1.5;
        for (int slot = 0; slot < kCombinationWedgeSlots; ++slot) {
            CWedgeSummary& wedge = record.wedges[static_cast<std::size_t>(slot)];
            wedge.formed = (k + slot) % 3 != 0;
            // The remainder is taken before the scaling, so volumes lie between 0 and 25: k = 20
            // with slot = 0 gives 140 % 101 = 39, hence 9.75.
            wedge.volume = (k * 7 + slot * 13) % 101 * 0.25;
            wedge.support_pressure = (k * 11 + slot) % 37 * 0.001;
            wedge.factor_of_safety = (k * 5 + slot * 3) % 29 * 0.1;
            wedge.failure_mode = slot % 4 == 0 ? kFailureModeStable : 2;
        }
        results.GetResults().push_back(record);
    }
    results.SetSortFlags(false, true);
    for (auto _ : state) {
        results.ComputeSummaries(8216, 8204, 6500);
        results.Sort();
        benchmark::DoNotOptimize(results.GetResults().data());
    }
}
BENCHMARK(BM_SummariseAndSortCombinations);

}  // namespace
