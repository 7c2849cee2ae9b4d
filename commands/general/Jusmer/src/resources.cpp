// The slope-symbol command's dialog templates: the single-symbol page 20001
// and the row page 20002. Controls are in tab order.
#include <vector>

#include "jusmer_ids.h"
#include "mfc/resource.h"

namespace {

using namespace jusmer;

constexpr DWORD kNumber = ES_RIGHT | ES_AUTOHSCROLL;
constexpr DWORD kSpin = UDS_ALIGNRIGHT | UDS_ARROWKEYS;

// A static "mm" beside a value field, hidden and disabled.
mfc::DialogItem Millimetres(int x, int y) {
  return mfc::LText(IDC_STATIC, "mm", x, y, 12, 10, WS_DISABLED).Without(WS_VISIBLE);
}

// The type button and the two gaps with their spins.
std::vector<mfc::DialogItem> SharedTop() {
  return {
      mfc::PushButton(kType, "", 4, 4, 39, 35, BS_BITMAP),
      mfc::RText(IDC_STATIC, "上間隔", 48, 7, 30, 10),
      mfc::EditText(kTopGap, 80, 5, 40, 12, kNumber),
      mfc::Control(kTopSpin, "", UPDOWN_CLASS, kSpin, 120, 5, 10, 12),
      Millimetres(132, 7),
      mfc::RText(IDC_STATIC, "下割合", 48, 23, 30, 10),
      mfc::EditText(kFootGap, 80, 21, 40, 12, kNumber),
      mfc::Control(kFootSpin, "", UPDOWN_CLASS, kSpin, 120, 21, 10, 12),
      Millimetres(132, 23),
  };
}

const char* const kPointNames[] = {"１点目", "２点目", "３点目", "４点目"};

// Point k's row: its name, the X label and edit, the Y label and edit.
void AddPoint(std::vector<mfc::DialogItem>& items, int k) {
  const int y = 44 + 15 * k;
  items.push_back(mfc::LText(IDC_STATIC, kPointNames[k], 4, y + 2, 34, 10));
  items.push_back(mfc::RText(kPointXLabel + 4 * k, "X", 38, y + 2, 10, 10));
  items.push_back(mfc::EditText(PointX(k), 50, y, 66, 12, kNumber));
  items.push_back(mfc::RText(kPointYLabel + 4 * k, "Y", 118, y + 2, 10, 10));
  items.push_back(mfc::EditText(PointY(k), 130, y, 66, 12, kNumber));
}

mfc::DialogItem ModeButton() { return mfc::AutoCheckBox(kModeButton, "", 170, 4, 26, 26, BS_PUSHLIKE); }

std::vector<mfc::DialogItem> SinglePage() {
  std::vector<mfc::DialogItem> items = SharedTop();
  for (int k = 0; k < 3; ++k) AddPoint(items, k);
  items.push_back(ModeButton());
  return items;
}

// The angle follows point 4 in tab order: a typed point 4 moves on to it.
std::vector<mfc::DialogItem> RowPage() {
  std::vector<mfc::DialogItem> items = SharedTop();
  for (int k = 0; k < 4; ++k) AddPoint(items, k);
  const int y = 106;
  items.push_back(mfc::RText(IDC_STATIC, "角度", 4, y + 18, 24, 10));
  items.push_back(mfc::EditText(kAngle, 30, y + 16, 30, 12, kNumber));
  items.push_back(mfc::Control(kAngleSlider, "", TRACKBAR_CLASS, TBS_HORZ | WS_TABSTOP, 64, y + 16, 90, 14));
  items.push_back(mfc::PushButton(kRun, "作図開始", 156, y + 16, 40, 14));
  items.push_back(mfc::RText(IDC_STATIC, "個数", 4, y + 2, 24, 10));
  items.push_back(mfc::EditText(kCount, 30, y, 30, 12, kNumber));
  items.push_back(mfc::Control(kCountSlider, "", TRACKBAR_CLASS, TBS_HORZ | WS_TABSTOP, 64, y, 90, 14));
  items.push_back(ModeButton());
  return items;
}

const mfc::ResourceScript kResources({
    {kSinglePage, "", 0, 0, 200, 92, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9, SinglePage()},
    {kRowPage, "", 0, 0, 200, 140, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9, RowPage()},
});

}  // namespace
