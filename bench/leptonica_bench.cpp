// The clean-up's own steps against Leptonica's nearest equivalents, on the pictures of PageScans.h:
// time, the resident memory a step adds (extra_MB: the peak during the runs above the resident size
// before them), and how far a result lies from the drawing (threshold) or from ours (the others).
// Leptonica keeps a mask at one bit a pixel and a grey picture in big-endian words; the conversions
// from and to our byte-per-pixel bitmaps are timed on their own and left out of the pairs.
#include <benchmark/benchmark.h>
#include <leptonica/allheaders.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "bench/PageScans.h"
#include "bench/Resident.h"
#include "pageprep/Pix.h"
#include "pageprep/Steps.h"

namespace {

using namespace pintoola::pageprep;
namespace scans = pintoola::bench;

// ---- Conversions (the masks' are in pageprep/Pix.h) ---------------------------------------------

PixPtr GreyToPix(const GreyImage& grey) {
  PixPtr pix = Made(pixCreateNoInit(grey.width, grey.height, 8));
  const int wpl = pixGetWpl(pix.get());
  l_uint32* data = pixGetData(pix.get());
  for (int y = 0; y < grey.height; ++y) {
    const std::uint8_t* in = grey.pixels.data() + static_cast<size_t>(y) * grey.width;
    l_uint32* out = data + static_cast<size_t>(y) * wpl;
    const int whole = grey.width / 4;
    for (int i = 0; i < whole; ++i) {
      std::uint32_t word;
      std::memcpy(&word, in + 4 * i, 4);
      out[i] = __builtin_bswap32(word);  // the leftmost pixel in the word's top byte
    }
    if (whole < wpl) {
      out[whole] = 0;
      for (int x = 4 * whole; x < grey.width; ++x) out[whole] |= static_cast<l_uint32>(in[x]) << (24 - 8 * (x % 4));
    }
  }
  return pix;
}

InkMask PixToMask(PIX* pix) {
  InkMask mask;
  pintoola::pageprep::PixToMask(pix, mask);
  return mask;
}

// ---- Inputs --------------------------------------------------------------------------------------

const GreyImage& A4EvenPaper() {
  static const GreyImage scan = scans::Scan(scans::A4Drawing(), false);
  return scan;
}
// The scan's paper with nothing drawn on it: a page whose every mark is noise.
const InkMask& NothingDrawn() {
  static const InkMask nothing{2480, 3508, std::vector<std::uint8_t>(2480 * 3508, 0)};
  return nothing;
}
const GreyImage& A4Blank() {
  static const GreyImage scan = scans::Scan(NothingDrawn());
  return scan;
}

struct Input {
  const GreyImage& (*picture)();
  const InkMask& (*drawing)();
  int sauvolaHalf;  // Sauvola's window half-size: wider than the lines, as its documentation asks
  // Ours at the picture's size and at the page's, made on first use. Reducing these pictures,
  // PreparePage asks for half of a block's area (their lines are wider than half a block).
  InkMask source = {}, page = {};
  const InkMask& Source() {
    if (source.ink.empty()) source = Binarise(picture());
    return source;
  }
  const InkMask& Page() {
    if (page.ink.empty()) page = ReduceArea(Source(), PageSize(), 0.5);
    return page;
  }
  Size PageSize() const { return FitSize(picture().width, picture().height, {}); }
};
Input a4{&scans::A4, &scans::A4Drawing, 15};
Input a4Even{&A4EvenPaper, &scans::A4Drawing, 15};
Input a4Blank{&A4Blank, &NothingDrawn, 15};
Input p1000{&scans::Picture1000, &scans::Drawing1000, 7};

constexpr int kSpeckPixels = 3;    // what PreparePage removes on these pages
constexpr int kPinholePixels = 4;  // and fills

// The resident memory a step adds, from before its runs to their peak. Inputs must exist first.
// Without a kernel that lowers the peak on request there is no figure.
class ExtraMemory {
 public:
  ExtraMemory() : before_(pintoola::ResidentBytes()), reset_(pintoola::ResetPeakResident()) {}
  void Report(benchmark::State& state) const {
    if (reset_) state.counters["extra_MB"] = (pintoola::PeakResidentBytes() - before_) / (1024.0 * 1024.0);
  }

 private:
  double before_;
  bool reset_;
};

double Differing(const InkMask& a, const InkMask& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  size_t n = 0;
  for (size_t i = 0; i < a.ink.size(); ++i) n += (a.ink[i] != 0) != (b.ink[i] != 0);
  return static_cast<double>(n);
}

// Pixels that differ from the drawing, as a count and in parts per million of the picture.
void WrongPixels(benchmark::State& state, const InkMask& result, const InkMask& drawing) {
  const double wrong = Differing(result, drawing);
  state.counters["wrong_px"] = wrong;
  state.counters["wrong_ppm"] = 1e6 * wrong / static_cast<double>(drawing.ink.size());
}

// ---- The conversions, once each way --------------------------------------------------------------

void BM_ConvertGreyToPix8(benchmark::State& state, Input* in) {
  const GreyImage& picture = in->picture();
  ExtraMemory memory;
  for (auto _ : state) benchmark::DoNotOptimize(GreyToPix(picture));
  memory.Report(state);
}
BENCHMARK_CAPTURE(BM_ConvertGreyToPix8, a4, &a4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertGreyToPix8, p1000, &p1000)->Unit(benchmark::kMillisecond);

void BM_ConvertMaskToPix1(benchmark::State& state, Input* in, bool page) {
  const InkMask& mask = page ? in->Page() : in->Source();
  ExtraMemory memory;
  for (auto _ : state) benchmark::DoNotOptimize(MaskToPix(mask));
  memory.Report(state);
}
BENCHMARK_CAPTURE(BM_ConvertMaskToPix1, a4_source, &a4, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertMaskToPix1, a4_page, &a4, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertMaskToPix1, p1000_page, &p1000, true)->Unit(benchmark::kMillisecond);

void BM_ConvertPix1ToMask(benchmark::State& state, Input* in, bool page) {
  const PixPtr pix = MaskToPix(page ? in->Page() : in->Source());
  ExtraMemory memory;
  for (auto _ : state) benchmark::DoNotOptimize(PixToMask(pix.get()));
  memory.Report(state);
  if (Differing(PixToMask(pix.get()), page ? in->Page() : in->Source()) != 0) state.SkipWithError("round trip differs");
}
BENCHMARK_CAPTURE(BM_ConvertPix1ToMask, a4_source, &a4, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertPix1ToMask, a4_page, &a4, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertPix1ToMask, p1000_page, &p1000, true)->Unit(benchmark::kMillisecond);

// ---- 1. Threshold --------------------------------------------------------------------------------

void BM_OursBinarise(benchmark::State& state, Input* in) {
  const GreyImage& picture = in->picture();
  const InkMask& drawing = in->drawing();
  ExtraMemory memory;
  for (auto _ : state) benchmark::DoNotOptimize(Binarise(picture));
  memory.Report(state);
  WrongPixels(state, Binarise(picture), drawing);
}

// Runs `threshold` on the picture as an 8-bit PIX, timing it without the conversion.
template <typename Threshold>
void LeptonicaThreshold(benchmark::State& state, Input* in, Threshold&& threshold) {
  const PixPtr grey = GreyToPix(in->picture());
  const InkMask& drawing = in->drawing();
  ExtraMemory memory;
  for (auto _ : state) {
    PixPtr ink(threshold(grey.get()));
    benchmark::DoNotOptimize(ink.get());
  }
  memory.Report(state);
  const PixPtr ink(threshold(grey.get()));
  WrongPixels(state, PixToMask(ink.get()), drawing);
}

// Otsu per tile of the size ours uses for its paper map, the thresholds smoothed over 2 tiles.
void BM_LeptOtsuAdaptive(benchmark::State& state, Input* in) {
  const GreyImage& p = in->picture();
  const int tile = std::clamp(std::min(p.width, p.height) / 16, 16, 256);
  LeptonicaThreshold(state, in, [&](PIX* grey) {
    PIX* ink = nullptr;
    pixOtsuAdaptiveThreshold(grey, tile, tile, 2, 2, 0.1f, nullptr, &ink);
    return ink;
  });
}
// One tile over the whole picture: a global Otsu threshold.
void BM_LeptOtsuGlobal(benchmark::State& state, Input* in) {
  const GreyImage& p = in->picture();
  LeptonicaThreshold(state, in, [&](PIX* grey) {
    PIX* ink = nullptr;
    pixOtsuAdaptiveThreshold(grey, p.width, p.height, 0, 0, 0.1f, nullptr, &ink);
    return ink;
  });
}
// The background normalised to white, then one Otsu threshold; Leptonica's suggested parameters.
void BM_LeptOtsuOnBackgroundNorm(benchmark::State& state, Input* in) {
  LeptonicaThreshold(state, in, [](PIX* grey) {
    l_int32 level = 0;
    return pixOtsuThreshOnBackgroundNorm(grey, nullptr, 10, 15, 100, 50, 255, 2, 2, 0.1f, &level);
  });
}
void BM_LeptSauvola(benchmark::State& state, Input* in) {
  LeptonicaThreshold(state, in, [&](PIX* grey) {
    PIX* ink = nullptr;
    pixSauvolaBinarizeTiled(grey, in->sauvolaHalf, 0.35f, 1, 1, nullptr, &ink);
    return ink;
  });
}
#define THRESHOLD_CASES(bm)                                               \
  BENCHMARK_CAPTURE(bm, a4, &a4)->Unit(benchmark::kMillisecond);          \
  BENCHMARK_CAPTURE(bm, a4_even, &a4Even)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(bm, a4_blank, &a4Blank)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(bm, p1000, &p1000)->Unit(benchmark::kMillisecond)
THRESHOLD_CASES(BM_OursBinarise);
THRESHOLD_CASES(BM_LeptOtsuAdaptive);
THRESHOLD_CASES(BM_LeptOtsuGlobal);
THRESHOLD_CASES(BM_LeptOtsuOnBackgroundNorm);
THRESHOLD_CASES(BM_LeptSauvola);

// The bare cut at a given level, ours and Leptonica's.
void BM_OursThresholdGlobal(benchmark::State& state) {
  const GreyImage& picture = a4Even.picture();
  ExtraMemory memory;
  for (auto _ : state) benchmark::DoNotOptimize(ThresholdGlobal(picture, 128));
  memory.Report(state);
  WrongPixels(state, ThresholdGlobal(picture, 128), a4Even.drawing());
}
BENCHMARK(BM_OursThresholdGlobal)->Unit(benchmark::kMillisecond);
void BM_LeptThresholdToBinary(benchmark::State& state) {
  LeptonicaThreshold(state, &a4Even, [](PIX* grey) { return pixThresholdToBinary(grey, 128); });
}
BENCHMARK(BM_LeptThresholdToBinary)->Unit(benchmark::kMillisecond);

// ---- 2. Line width -------------------------------------------------------------------------------

void BM_OursLineWidth(benchmark::State& state, Input* in, bool page) {
  const InkMask& mask = page ? in->Page() : in->Source();
  ExtraMemory memory;
  for (auto _ : state) benchmark::DoNotOptimize(TypicalLineWidth(mask));
  memory.Report(state);
  state.counters["width"] = TypicalLineWidth(mask);
}

// The median of the horizontal and vertical ink runs up to `kLongest`, from Leptonica's run-length
// histograms (by successive erosions), as ours takes it.
double LeptonicaRunMedian(PIX* pix) {
  constexpr int kLongest = 64;
  std::vector<double> runs(kLongest + 1, 0);
  for (int direction : {L_HORIZ, L_VERT}) {
    NUMA* histogram = pixRunHistogramMorph(pix, L_RUN_ON, direction, kLongest);
    for (int i = 1; i < std::min(numaGetCount(histogram), kLongest + 1); ++i) {
      l_int32 n = 0;
      numaGetIValue(histogram, i, &n);
      runs[i] += n;
    }
    numaDestroy(&histogram);
  }
  double total = 0;
  for (double n : runs) total += n;
  double seen = 0;
  for (int len = 1; len <= kLongest; ++len)
    if ((seen += runs[len]) >= total / 2) return len;
  return kLongest;
}
void BM_LeptRunHistogram(benchmark::State& state, Input* in, bool page) {
  const PixPtr pix = MaskToPix(page ? in->Page() : in->Source());
  ExtraMemory memory;
  for (auto _ : state) benchmark::DoNotOptimize(LeptonicaRunMedian(pix.get()));
  memory.Report(state);
  state.counters["width"] = LeptonicaRunMedian(pix.get());
}
// Stroke width from the distance function (pixFindStrokeWidth).
void BM_LeptStrokeWidth(benchmark::State& state, Input* in, bool page) {
  const PixPtr pix = MaskToPix(page ? in->Page() : in->Source());
  auto width = [&] {
    l_float32 w = 0;
    NUMA* histogram = nullptr;
    pixFindStrokeWidth(pix.get(), 0.1f, nullptr, &w, &histogram);
    numaDestroy(&histogram);
    return w;
  };
  ExtraMemory memory;
  for (auto _ : state) benchmark::DoNotOptimize(width());
  memory.Report(state);
  state.counters["width"] = width();
}
#define WIDTH_CASES(bm)                                                               \
  BENCHMARK_CAPTURE(bm, a4_source, &a4, false)->Unit(benchmark::kMillisecond);        \
  BENCHMARK_CAPTURE(bm, a4_page, &a4, true)->Unit(benchmark::kMillisecond);           \
  BENCHMARK_CAPTURE(bm, p1000_source, &p1000, false)->Unit(benchmark::kMillisecond)
WIDTH_CASES(BM_OursLineWidth);
WIDTH_CASES(BM_LeptRunHistogram);
WIDTH_CASES(BM_LeptStrokeWidth);

// ---- 3. Reduction to the page's size -------------------------------------------------------------

void BM_OursReduceArea(benchmark::State& state, Input* in) {
  const InkMask& source = in->Source();
  const Size size = in->PageSize();
  ExtraMemory memory;
  for (auto _ : state) benchmark::DoNotOptimize(ReduceArea(source, size, 0.5));
  memory.Report(state);
}

// Runs `reduce` on the source mask as a PIX (1 bit, or 8 bits with ink 0 and paper 255) and
// counts the page pixels where it differs from ours.
template <typename Reduce>
void LeptonicaReduce(benchmark::State& state, Input* in, int depth, Reduce&& reduce) {
  PixPtr source = MaskToPix(in->Source());
  if (depth == 8) source.reset(pixConvert1To8(nullptr, source.get(), 255, 0));
  const Size size = in->PageSize();
  const double sx = static_cast<double>(size.width) / in->Source().width;
  const double sy = static_cast<double>(size.height) / in->Source().height;
  ExtraMemory memory;
  for (auto _ : state) {
    PixPtr page(reduce(source.get(), sx, sy));
    benchmark::DoNotOptimize(page.get());
  }
  memory.Report(state);
  const PixPtr page(reduce(source.get(), sx, sy));
  state.counters["differ_px"] = Differing(PixToMask(page.get()), in->Page());  // -1: another size
  state.counters["width"] = pixGetWidth(page.get());
  state.counters["height"] = pixGetHeight(page.get());
}
// Ink where at least half of the block is: the block's grey level (paper 255) below 128.
constexpr int kHalfInk = 128;  // pixThresholdToBinary: ink below the level
void BM_LeptScaleToGrayThreshold(benchmark::State& state, Input* in) {
  LeptonicaReduce(state, in, 1, [](PIX* source, double, double sy) {
    const PixPtr grey(pixScaleToGray(source, static_cast<l_float32>(sy)));
    return pixThresholdToBinary(grey.get(), kHalfInk);
  });
}
void BM_LeptScaleAreaMapThreshold(benchmark::State& state, Input* in) {
  LeptonicaReduce(state, in, 8, [](PIX* source, double sx, double sy) {
    const PixPtr grey(pixScaleAreaMap(source, static_cast<l_float32>(sx), static_cast<l_float32>(sy)));
    return pixThresholdToBinary(grey.get(), kHalfInk);
  });
}
// Sampling: one source pixel per page pixel.
void BM_LeptScaleBinary(benchmark::State& state, Input* in) {
  LeptonicaReduce(state, in, 1, [](PIX* source, double sx, double sy) {
    return pixScaleBinary(source, static_cast<l_float32>(sx), static_cast<l_float32>(sy));
  });
}
#define REDUCE_CASES(bm)                                         \
  BENCHMARK_CAPTURE(bm, a4, &a4)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(bm, p1000, &p1000)->Unit(benchmark::kMillisecond)
REDUCE_CASES(BM_OursReduceArea);
REDUCE_CASES(BM_LeptScaleToGrayThreshold);
REDUCE_CASES(BM_LeptScaleAreaMapThreshold);
REDUCE_CASES(BM_LeptScaleBinary);

// Rank reduction halves each side per level, so it reaches 620 x 877 from the A4 scan, not the
// page's 495 x 700: its time is for scale only.
void BM_LeptReduceRankCascade4x(benchmark::State& state) {
  const PixPtr source = MaskToPix(a4.Source());
  ExtraMemory memory;
  for (auto _ : state) {
    PixPtr page(pixReduceRankBinaryCascade(source.get(), 1, 1, 0, 0));
    benchmark::DoNotOptimize(page.get());
  }
  memory.Report(state);
}
BENCHMARK(BM_LeptReduceRankCascade4x)->Unit(benchmark::kMillisecond);

// ---- 4, 5, 8. Components at the page's size -------------------------------------------------------

// The steps as PreparePage calls them, now through Leptonica, the conversions included. Our own
// search they replaced (a flood fill on a byte a pixel) was timed against Leptonica's by this file
// as it was at 5886f6d; BENCHMARKS.md has the figures.
template <typename Step>
void StepOnPage(benchmark::State& state, Input* in, Step&& step) {
  const InkMask& page = in->Page();
  ExtraMemory memory;
  for (auto _ : state) benchmark::DoNotOptimize(step(page));
  memory.Report(state);
}
void BM_StepRemoveSpecks(benchmark::State& state, Input* in) {
  StepOnPage(state, in, [](const InkMask& page) { return RemoveSpecks(page, kSpeckPixels); });
}
void BM_StepFillPinholes(benchmark::State& state, Input* in) {
  StepOnPage(state, in, [](const InkMask& page) { return FillPinholes(page, kPinholePixels); });
}
void BM_StepCountAreas(benchmark::State& state, Input* in) { StepOnPage(state, in, CountAreas); }
void BM_StepLabelAreas(benchmark::State& state, Input* in) {
  StepOnPage(state, in, [](const InkMask& page) {
    int areas = 0;
    return LabelAreas(page, areas);
  });
}
#define PAGE_CASES(bm)                                           \
  BENCHMARK_CAPTURE(bm, a4, &a4)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(bm, p1000, &p1000)->Unit(benchmark::kMillisecond)
PAGE_CASES(BM_StepRemoveSpecks);
PAGE_CASES(BM_StepFillPinholes);
PAGE_CASES(BM_StepCountAreas);
PAGE_CASES(BM_StepLabelAreas);

}  // namespace

int main(int argc, char** argv) {
  // Every large block straight from the kernel and back when freed, so that the resident size
  // follows what a step holds instead of what the allocator keeps from earlier steps.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  setLeptDebugOK(0);
  setMsgSeverity(L_SEVERITY_ERROR);  // pixScaleAreaMap warns where it scales by less than 0.7
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
