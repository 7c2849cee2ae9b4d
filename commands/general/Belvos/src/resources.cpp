// The arrow command's dialog template.
#include "belvos_ids.h"
#include "mfc/resource.h"

namespace {

using namespace belvos;

// Numbers are right-aligned, and the text scrolls sideways when it outgrows the edit.
constexpr DWORD kNumber = ES_RIGHT | ES_AUTOHSCROLL;

// The tip, tail and size rows each set their edits 2 units above the labels. The ids are the ones
// OnInitDialog uses to build the point pairs and attach the type button, whose 36 × 20 dialog
// units here give way to 54 × 30 pixels there.
const mfc::ResourceScript kResources({
    {kDialog, "", 0, 0, 200, 74, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     {
         mfc::RText(IDC_STATIC, "矢先：", 2, 6, 26, 10),
         mfc::RText(kTipXLabel, "DX", 28, 6, 12, 10),
         mfc::EditText(kTipX, 42, 4, 60, 12, kNumber),
         mfc::RText(kTipYLabel, "DY", 104, 6, 12, 10),
         mfc::EditText(kTipY, 118, 4, 60, 12, kNumber),
         mfc::RText(IDC_STATIC, "矢尻：", 2, 22, 26, 10),
         mfc::RText(kTailXLabel, "DX", 28, 22, 12, 10),
         mfc::EditText(kTailX, 42, 20, 60, 12, kNumber),
         mfc::RText(kTailYLabel, "DY", 104, 22, 12, 10),
         mfc::EditText(kTailY, 118, 20, 60, 12, kNumber),
         mfc::RText(IDC_STATIC, "矢先サイズ：", 2, 40, 46, 10),
         mfc::EditText(kSize, 50, 38, 40, 12, kNumber),
         mfc::RText(IDC_STATIC, "種類：", 96, 40, 24, 10),
         mfc::PushButton(kType, "", 122, 36, 36, 20, BS_BITMAP),
     }},
});

}  // namespace
