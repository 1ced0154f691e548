#pragma once
// The named steps PreparePage composes. Each takes a bitmap and its parameters and gives a bitmap
// (or a measurement), so each can be tried on a few pixels made in a test.
#include <cstdint>
#include <vector>

#include "pageprep/PagePrep.h"

namespace pintoola::pageprep {

// ---- 1. Threshold, at the picture's own resolution ----------------------------------------------

// The grey level that best splits `histogram` into a dark and a light class (Otsu): pixels below it
// are dark.
int OtsuThreshold(const std::vector<std::uint64_t>& histogram);

// The paper's brightness over the picture, one value per square tile of `tile` pixels (the edge
// tiles may be smaller): the median of each tile, which lines do not reach; tiles inside solid
// black shapes take their neighbours' level.
struct PaperMap {
  int tile = 0;
  int columns = 0, rows = 0;
  std::vector<std::uint8_t> level;  // row by row

  int Spread() const;  // brightest tile minus darkest tile
};
PaperMap EstimatePaper(const GreyImage& picture, int tile);

// Ink where the grey level is below `threshold`.
InkMask ThresholdGlobal(const GreyImage& picture, int threshold);
// Ink where the grey level is below `inkBelow` (0..1) times the paper's brightness at that pixel,
// the map interpolated between tile centres.
InkMask ThresholdAgainstPaper(const GreyImage& picture, const PaperMap& paper, double inkBelow);

struct BinariseParams {
  int tile = 0;              // paper map tile; 0: a sixteenth of the shorter side, 16..256
  int unevenSpread = 40;     // paper levels varying more than this need the local threshold
  int minContrast = 48;      // darkest ink must be this much below the paper, or there is no ink
};
// Chooses the global threshold where the paper is even and the threshold against the paper map
// where it is not, each placed by Otsu (on the grey levels, or on levels relative to the paper).
InkMask Binarise(const GreyImage& picture, const BinariseParams& params = {});

// ---- 2. Line width -------------------------------------------------------------------------------

// The typical width of the lines: the median length of the horizontal and vertical ink runs (a line
// crossed at right angles gives runs of its width, one per row or column). 0 when there is no ink.
double TypicalLineWidth(const InkMask& mask);

// ---- 3. Size -------------------------------------------------------------------------------------

struct Size {
  int width = 0, height = 0;
};
// The largest size within `limits` with the aspect ratio of width x height, one side at its limit.
Size FitSize(int width, int height, PageLimits limits);

// Area reduction: each page pixel covers a block of mask pixels and is ink when at least
// `minInkFraction` of the block is ink. Below one half, a line narrower than a block still leaves
// ink in every block it crosses.
InkMask ReduceArea(const InkMask& mask, Size to, double minInkFraction);
// Enlargement: the mask read as 0/1 heights, interpolated bicubically (Catmull-Rom), ink from one
// half up. Edges and diagonals come out smooth instead of as enlarged steps, and a one-pixel
// diagonal stays a solid band (bilinear would pinch it to a point at every step).
InkMask EnlargeSmooth(const InkMask& mask, Size to);

// ---- 4..8. At the page's size --------------------------------------------------------------------

// Ink blobs (8-connected, as a line is) of at most `maxPixels` become paper.
InkMask RemoveSpecks(InkMask mask, int maxPixels);
// Paper holes (4-connected, as the fill spreads) of at most `maxPixels` become ink.
InkMask FillPinholes(InkMask mask, int maxPixels);
// A line one pixel thin across (paper on both sides, horizontally or vertically) gets the pixel
// beside it: every line ends up at least two pixels thick; thicker lines are left as they are.
InkMask ThickenThinLines(InkMask mask);

// A break leaves its mark on both sides: the line ends there and goes on beyond the gap, or stops
// short of the line it was to meet. Two lines that merely pass close (a neck of an area, a spike
// beside a circle, a whisker's tip near a smile) show neither, so the bridging below looks only for
// ends and tips, never for narrow places.
//
// Bridges breaks at the ends of strokes. A stroke's end is an end of the ink's skeleton reached
// through at least `minStroke` pixels of plain stroke (no branching, never wider than twice
// `lineWidth`): dots, short dashes and the spurs a skeleton grows at corners have none. A stub, at
// least `lineWidth` long, that branches off another line sooner is an end too, but only towards
// another end. From an end, a segment of ink at least two pixels thick is drawn to the nearest
// other end that continues it: the two ends' angles to the segment add up to at most
// `straightTurn` degrees (a straight line), or to at most `endTurn` and differ by at most `endSkew`
// (a curve or a corner turns both ends alike; a whisker's tip beside the end of a smile does not).
// Failing that, from a stroke's end to the nearest ink within `rayCone` degrees of its direction:
// the tip of a line going on that way (a break whose other side is a stub) across up to `maxGap`,
// the side of a line (a stroke stopping short of the line it meets) across up to `sideGap` line
// widths. The segment must cross one stretch of paper no longer than that. `links` counts them.
struct LinkParams {
  double lineWidth = 2;       // the page's typical line width
  double maxGap = 5;          // longest paper stretch bridged
  double minStroke = 6;       // skeleton pixels a stroke runs before its end counts
  double straightTurn = 30;   // degrees two ends' angles to the segment add up to on a straight line
  double endTurn = 120;       // ... on a curve or at a corner
  double endSkew = 30;        // degrees those two angles may differ by on a curve or at a corner
  double rayCone = 15;        // degrees either side of a stroke's direction ink ahead is looked for
  double sideGap = 2;         // line widths a stroke may stop short of the side of another line
};
InkMask LinkLineEnds(InkMask mask, const LinkParams& params, int& links);

// Whether the ink met from (x, y) along the unit vector (dx, dy), after at most two pixels of paper,
// is the tip of a line going on that way: it runs on for `runOn` and, just inside, is no wider
// across than one and a half lines. The side of a line, a shape's broad edge and a dot are not.
bool FacesTip(const InkMask& mask, double x, double y, double dx, double dy, double lineWidth, double runOn);

// Bridges breaks whose sides are stubs too short to be strokes (a ladder's rung broken in the
// middle, the bar of a small window): runs of paper of at most `maxGap`, horizontal, vertical or
// diagonal, that have the tip of a line at both ends (FacesTip, running on for 1.3 line widths: a
// stub and the line it stands on) and where the paper opens up on both sides within a line's width
// (the break is the narrowest place, not a strip between lines). `bridges` counts the bridges.
InkMask BridgeNarrowGaps(InkMask mask, double lineWidth, double maxGap, int& bridges);

// Paper areas (4-connected) smaller than `minPixels`, or with no `minWidth` x `minWidth` square of
// paper anywhere, become ink.
InkMask MergeSmallAreas(InkMask mask, int minPixels, int minWidth);

// Paper areas as the fill sees them: 4-connected.
int CountAreas(const InkMask& mask);
// The same areas numbered 0.. in the order of their first pixel, row by row; -1 for ink.
std::vector<int> LabelAreas(const InkMask& mask, int& areas);

}  // namespace pintoola::pageprep
