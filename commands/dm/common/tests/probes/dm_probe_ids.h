// Dialog and control ids of the DM skeleton's test plug-in, shared with the
// tests.
#pragma once

namespace dmprobe {

constexpr unsigned kStairsPage = 18001;
constexpr int kStairsFocus = 18003;
constexpr int kStairsCodeButton = 18028;

constexpr unsigned kLabelPage = 28000;
constexpr int kElevation = 27006;
constexpr int kContourPick = 27011;
constexpr int kLabelPick = 27012;
constexpr int kLabelCodeButton = 27015;

}  // namespace dmprobe
