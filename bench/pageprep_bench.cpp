// The importer's clean-up on the synthetic A4 scan and the 1000-pixel picture of PageScans.h: time
// and the process's peak resident memory.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/PageScans.h"
#include "bench/Resident.h"
#include "pageprep/PagePrep.h"
#include "pageprep/Steps.h"

namespace {

using namespace pintoola::pageprep;
using pintoola::PeakResidentBytes;
using pintoola::bench::A4;
using pintoola::bench::Picture1000;

void Report(benchmark::State& state, const PrepReport& report) {
  state.counters["areas"] = report.areas;
  state.counters["gaps"] = report.gapsClosed;
  state.counters["peak_MB"] = PeakResidentBytes() / (1024.0 * 1024.0);
}

void BM_PreparePageA4Scan(benchmark::State& state) {
  const GreyImage& scan = A4();
  PrepReport report;
  for (auto _ : state) benchmark::DoNotOptimize(PreparePage(scan, report));
  Report(state, report);
}
BENCHMARK(BM_PreparePageA4Scan)->Unit(benchmark::kMillisecond);

void BM_PreparePage1000px(benchmark::State& state) {
  const GreyImage& picture = Picture1000();
  PrepReport report;
  for (auto _ : state) benchmark::DoNotOptimize(PreparePage(picture, report));
  Report(state, report);
}
BENCHMARK(BM_PreparePage1000px)->Unit(benchmark::kMillisecond);

// The steps at the source size, on the scan.
void BM_A4Binarise(benchmark::State& state) {
  const GreyImage& scan = A4();
  for (auto _ : state) benchmark::DoNotOptimize(Binarise(scan));
}
BENCHMARK(BM_A4Binarise)->Unit(benchmark::kMillisecond);

void BM_A4LineWidth(benchmark::State& state) {
  const InkMask ink = Binarise(A4());
  for (auto _ : state) benchmark::DoNotOptimize(TypicalLineWidth(ink));
}
BENCHMARK(BM_A4LineWidth)->Unit(benchmark::kMillisecond);

void BM_A4ReduceArea(benchmark::State& state) {
  const InkMask ink = Binarise(A4());
  const Size size = FitSize(ink.width, ink.height, {});
  for (auto _ : state) benchmark::DoNotOptimize(ReduceArea(ink, size, 0.4));
}
BENCHMARK(BM_A4ReduceArea)->Unit(benchmark::kMillisecond);

// Line-end linking at the page size: thinning, the ends' walks, the segments.
void BM_PageLinkLineEnds(benchmark::State& state) {
  const InkMask ink = Binarise(A4());
  const InkMask page = ReduceArea(ink, FitSize(ink.width, ink.height, {}), 0.4);
  const double line = std::max(2.0, TypicalLineWidth(page));
  int links = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(LinkLineEnds(page, {.lineWidth = line, .maxGap = 2.5 * line + 2, .minStroke = 3 * line}, links));
  state.counters["links"] = links;
}
BENCHMARK(BM_PageLinkLineEnds)->Unit(benchmark::kMillisecond);

// Bridging facing stubs at the page size: four run-length passes and the checks at short runs.
void BM_PageBridgeNarrowGaps(benchmark::State& state) {
  const InkMask ink = Binarise(A4());
  const InkMask page = ReduceArea(ink, FitSize(ink.width, ink.height, {}), 0.4);
  const double line = std::max(2.0, TypicalLineWidth(page));
  int bridges = 0;
  for (auto _ : state) benchmark::DoNotOptimize(BridgeNarrowGaps(page, line, 2.5 * line + 2, bridges));
  state.counters["bridges"] = bridges;
}
BENCHMARK(BM_PageBridgeNarrowGaps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
