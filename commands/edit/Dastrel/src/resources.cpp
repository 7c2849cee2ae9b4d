// The element-combine command's dialog templates: the pick page and the
// area page, each with the tolerance edit, "結合", "ｷｬﾝｾﾙ" and the mode button.
#include "dastrel_ids.h"
#include "mfc/resource.h"

namespace {

using namespace dastrel;

// The controls both pages end with, below the page's own.
std::vector<mfc::DialogItem> CommonItems(int top, std::vector<mfc::DialogItem> items) {
  items.push_back(mfc::LText(IDC_STATIC, "結合較差", 4, top + 2, 36, 10));
  items.push_back(mfc::EditText(kTolerance, 42, top, 50, 12, ES_AUTOHSCROLL));
  items.push_back(mfc::LText(IDC_STATIC, "mm", 96, top + 2, 14, 10));
  items.push_back(mfc::PushButton(kCombine, "結合", 4, top + 18, 40, 14));
  items.push_back(mfc::PushButton(kCancel, "ｷｬﾝｾﾙ", 48, top + 18, 40, 14));
  items.push_back(mfc::PushButton(kModeButton, "Button1", 116, 4, 24, 24, BS_ICON));
  return items;
}

const mfc::ResourceScript kResources({
    {kPickDialog, "", 0, 0, 146, 82, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     CommonItems(36, {
                         mfc::LText(IDC_STATIC, "結合元", 4, 6, 30, 10),
                         mfc::EditText(kElement, 42, 4, 50, 12, ES_AUTOHSCROLL),
                         mfc::LText(IDC_STATIC, "結合先", 4, 22, 30, 10),
                         mfc::EditText(kDestination, 42, 20, 50, 12, ES_AUTOHSCROLL),
                         mfc::PushButton(kSearch, "サーチ", 96, 20, 16, 12),
                     })},
    {kAreaDialog, "", 0, 0, 146, 66, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     CommonItems(20, {
                         mfc::LText(IDC_STATIC, "要素", 4, 6, 30, 10),
                         mfc::EditText(kElement, 42, 4, 50, 12, ES_AUTOHSCROLL),
                     })},
});

}  // namespace
