// The figures of the slope symbols as data: for each of the six shapes its
// segments in drawing order, each as four percentages (start x, start y,
// end x, end y). Percent x runs along the base from its first point (0) to
// its second (100), percent y from the base (0) towards the apex (100).
// Every point lies in the symbol's inner box, except the end of the long
// line (longLine): that lies in the outer box, the triangle without gaps.
#pragma once

namespace gorvane {

struct SlopeSegment {
  unsigned short sx, sy, ex, ey;
};

struct SlopeShape {
  int count;
  SlopeSegment segments[10];
  int longLine;  // the segment whose end lies in the outer box; -1 none
};

inline constexpr int kSlopeShapeCount = 6;

// The single symbol's shapes.
inline constexpr SlopeShape kSymbolShapes[kSlopeShapeCount] = {
    {3, {{5, 15, 95, 15}, {5, 45, 95, 45}, {50, 45, 50, 95}}, 2},
    {3, {{20, 15, 80, 15}, {35, 35, 65, 35}, {50, 35, 50, 95}}, 2},
    {4, {{15, 10, 85, 10}, {25, 25, 75, 25}, {35, 40, 65, 40}, {50, 50, 50, 95}}, 3},
    {6,
     {{15, 10, 85, 10}, {25, 25, 75, 25}, {35, 40, 65, 40}, {50, 50, 50, 95}, {75, 25, 35, 40}, {65, 40, 50, 50}},
     3},
    {4, {{40, 5, 60, 5}, {40, 5, 50, 95}, {50, 5, 50, 95}, {60, 5, 50, 95}}, -1},
    {3, {{5, 5, 5, 95}, {50, 5, 50, 50}, {95, 5, 95, 95}}, -1},
};

// The row's shapes: the single symbol's, with shape 1's long line starting
// at 45 % instead of 35 %.
inline constexpr SlopeShape kRowShapes[kSlopeShapeCount] = {
    kSymbolShapes[0],
    {3, {{20, 15, 80, 15}, {35, 35, 65, 35}, {50, 45, 50, 95}}, 2},
    kSymbolShapes[2],
    kSymbolShapes[3],
    kSymbolShapes[4],
    kSymbolShapes[5],
};

// Shapes 0 to 3 bring the apex to within the base's length of its middle.
inline constexpr bool ClampsApex(int shape) { return shape < 4; }

// In shape 5 neighbours of a row share their outer long lines: segment 0
// (the left line) and segment 2 (the right line).
inline constexpr int kSharingShape = 5;
inline constexpr int kSharedLeft = 0;
inline constexpr int kSharedRight = 2;

}  // namespace gorvane
