// The dialog templates of both cross-section commands, for their resource
// scripts: the page 18001 and the settings dialog 18002 (ids.h).
//
// Page controls in tab order: section name 18016, ground height 18017 (m),
// the left grid 18019 "<左側>" and the right grid 18020 "<右側>" (sheet
// controls), DL 18018 (m), placement X 18014 and Y 18012 ("配置位置：", labels
// 18015 "X" and 18013 "Y"), the button 18021 "作図設定".
#pragma once

#include "mfc/resource.h"

mfc::DialogTemplate CrossSectionPageTemplate();
// The settings dialog; with `codeButtons` also 18124 "分類コード指定" and
// 18125 "精度区分・地域分類" (the DM command's).
mfc::DialogTemplate CrossSectionSettingsTemplate(bool codeButtons);
