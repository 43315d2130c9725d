#include <benchmark/benchmark.h>

#include <string>

#include "drawing/dxf/dxf_file.h"

// A DXF opened by mistake or exported from a large site plan can hold tens of
// thousands of lines; reading it must stay well under a second (40,000
// disjoint lines: the goal is below 1 s), so chaining must not rescan the
// segment list for every segment it attaches.

namespace {

std::string DisjointLines(int count) {
  std::string text = "  0\nSECTION\n  2\nENTITIES\n";
  for (int i = 0; i < count; ++i) {
    const std::string x = FormatDxfNumber(i % 200);
    const std::string y = FormatDxfNumber(i / 200);
    text += "  0\nLINE\n  8\nSITE\n 10\n" + x + "\n 20\n" + y + "\n 11\n" + x + ".5\n 21\n" + y + ".5\n";
  }
  return text + "  0\nENDSEC\n  0\nEOF\n";
}

void BM_ReadDisjointLines(benchmark::State& state) {
  const std::string text = DisjointLines(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CDxfTextStream stream(text);
    CDxfFile file(&stream, nullptr);
    CDxfChain chain;
    int chains = 0;
    while (file.ReadEntities(chain, true)) ++chains;
    if (chains != state.range(0)) state.SkipWithError("lines were joined or lost");
  }
}
BENCHMARK(BM_ReadDisjointLines)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
