// The component steps run on Leptonica's one-bit pictures: what they find must not depend on where a
// pixel falls in a 32-pixel word or in a row's padding.
#include <gtest/gtest.h>

#include "pageprep/Pix.h"
#include "pageprep/Steps.h"
#include "tests/pageprep/Fixtures.h"

namespace pintoola::pageprep {
namespace {

using test::At;
using test::Blank;
using test::Fill;
using test::Mask;

constexpr int kWidths[] = {1, 7, 31, 32, 33, 63, 64, 65, 100};

TEST(PixConversion, RoundTripKeepsEveryPixel) {
  for (int w : kWidths) {
    InkMask m = Blank(w, 5);
    unsigned state = 7u * static_cast<unsigned>(w);
    for (auto& v : m.ink) v = ((state = state * 1103515245u + 12345u) >> 16) & 1;
    InkMask back;
    PixToMask(MaskToPix(m).get(), back);
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, 5);
    EXPECT_EQ(back.ink, m.ink) << "width " << w;
  }
}

// A wall one pixel from the right edge leaves two areas whatever the padding after it; a speck
// across the edge between two words is one speck.
TEST(Components, WordEdgesAndPaddingChangeNothing) {
  for (int w : kWidths) {
    if (w < 3) continue;
    InkMask wall = Blank(w, 6);
    Fill(wall, w - 2, 0, w - 1, 6);
    EXPECT_EQ(CountAreas(wall), 2) << "width " << w;
    int areas = 0;
    const std::vector<int> label = LabelAreas(wall, areas);
    EXPECT_EQ(areas, 2);
    EXPECT_EQ(label[static_cast<size_t>(w - 1)], 1) << "width " << w;
    EXPECT_EQ(FillPinholes(wall, 4).ink, wall.ink) << "the column right of the wall is an area of its own";
  }
  InkMask specks = Blank(70, 3);
  Fill(specks, 31, 1, 33, 2);  // two pixels, one in each word
  Fill(specks, 62, 0, 66, 1);  // four
  const InkMask cleaned = RemoveSpecks(specks, 3);
  EXPECT_EQ(At(cleaned, 31, 1) + At(cleaned, 32, 1), 0);
  EXPECT_EQ(test::InkCount(cleaned), 4);
}

TEST(LabelAreas, NumbersAreasByTheirFirstPixelInkIsMinusOne) {
  struct Case {
    std::vector<std::string> rows;
    std::vector<int> labels;
    int areas;
  } cases[] = {
      {{"..#..", "###..", "..#.."}, {0, 0, -1, 1, 1, -1, -1, -1, 1, 1, 2, 2, -1, 1, 1}, 3},
      {{"#.#", ".#.", "#.#"}, {-1, 0, -1, 1, -1, 2, -1, 3, -1}, 4},  // diagonals do not join paper
      {{"##", "##"}, {-1, -1, -1, -1}, 0},
      {{}, {}, 0},
  };
  for (const Case& c : cases) {
    int areas = -1;
    EXPECT_EQ(LabelAreas(Mask(c.rows), areas), c.labels);
    EXPECT_EQ(areas, c.areas);
  }
}

// Past 255 and 65535 areas Leptonica's numbers take 16 and 32 bits.
TEST(LabelAreas, ManyAreasKeepTheirNumbers) {
  for (const int across : {20, 300}) {
    const int down = across == 20 ? 15 : 250;  // 300 and 75000 cells of one paper pixel
    InkMask grid = Blank(2 * across + 1, 2 * down + 1);
    for (auto& v : grid.ink) v = 1;
    for (int j = 0; j < down; ++j)
      for (int i = 0; i < across; ++i) At(grid, 2 * i + 1, 2 * j + 1) = 0;
    int areas = 0;
    const std::vector<int> label = LabelAreas(grid, areas);
    ASSERT_EQ(areas, across * down);
    for (int j = 0; j < down; ++j)
      for (int i = 0; i < across; ++i)
        ASSERT_EQ(label[static_cast<size_t>(2 * j + 1) * grid.width + 2 * i + 1], j * across + i);
    EXPECT_EQ(label[0], -1);
    EXPECT_EQ(CountAreas(grid), across * down);
  }
}

TEST(Components, EmptyMaskAndNothingToDo) {
  const InkMask none;
  EXPECT_TRUE(RemoveSpecks(none, 3).ink.empty());
  EXPECT_TRUE(FillPinholes(none, 4).ink.empty());
  EXPECT_EQ(CountAreas(none), 0);
  const InkMask dot = Mask({"...", ".#.", "..."});
  EXPECT_EQ(RemoveSpecks(dot, 0).ink, dot.ink);
  EXPECT_EQ(FillPinholes(Mask({"###", "#.#", "###"}), 0).ink, Mask({"###", "#.#", "###"}).ink);
}

}  // namespace
}  // namespace pintoola::pageprep
