#include <benchmark/benchmark.h>

#include "foundation/expression/data_bound_parser.h"
#include "tests/foundation/expression/fake_quantity_source.h"

namespace {

// The orientation scan evaluates every user equation at every sample, parsing
// the text each time; this is the cost per sample of one typical equation.
void BM_EvaluateEquationPerSample(benchmark::State& state)
{
    CFakeQuantitySource source;
    for (const auto& q : OrientationStudyQuantities())
        source.AddQuantity(q);
    source.SetValue(8204, 0, 0, 1.2);
    source.SetValue(8202, 0, 0, 35.0);
    CDataBoundParser parser;
    parser.BindDataSource(&source);
    parser.SetCurrentCell(0, 0);
    for (auto _ : state) {
        parser.SetExpression("if(fos<1.5, wv, 0) + max(ns1, ns2) * sqr(nfos)");
        double result = 0.0;
        benchmark::DoNotOptimize(parser.Evaluate(result));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_EvaluateEquationPerSample);

}  // namespace
