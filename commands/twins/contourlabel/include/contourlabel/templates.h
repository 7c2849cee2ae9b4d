// The dialog template of both contour label pages (dialog 28000, ids.h), for
// their resource scripts.
//
// Controls in tab order: in the group box "作画条件" the font 27007 (a
// drop-down list), the text height 27003 ("文字高", mm), the italic switch
// 21056 ("Ｉ", a push-like check box), the decimals 27004 ("小数桁") and the
// offset 27005 ("離れ量", mm); the gap switch 27010 "穴あけする"; the
// placement radios 27008 "等高線上に配置" and 27009 "任意に配置"; the contour
// 27011 ("等高線"), the elevation 27006 ("標高値", ｍ) and the position 27012
// ("作画位置"); with `codeListButton` the button 27015 "分類コード指定" (the
// DM command's); the button 2 "終了".
#pragma once

#include "mfc/resource.h"

mfc::DialogTemplate ContourLabelPageTemplate(bool codeListButton);
