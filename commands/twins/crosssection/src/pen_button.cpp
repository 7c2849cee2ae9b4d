/*
 * Fills a line-type button from the drawing's attribute table, leaving flagged types out unless
 * all are asked for.
 */
#include "crosssection/pen_button.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

void FillPenPatButton(CDAPenPatButton& button, const UmbrelAttr* attr, BOOL all) {
  button.ClearPenPatInfo();
  if (attr == nullptr) return;
  int count = std::min<int>(attr->lineTypeNum, static_cast<int>(std::size(attr->lineType)));
  for (int i = 0; i < count; ++i) {
    const UmbrelAttrLineType& type = attr->lineType[i];
    if (all == 0 && (type.flag & 0x04) != 0) continue;
    // A name may fill its field without a terminator.
    std::string name(type.name, strnlen(type.name, sizeof type.name));
    // The number is the table index, so skipped types leave gaps.
    button.AppendPenPatInfo(i, type.pattern, 0, CString(name.c_str()));
  }
}
