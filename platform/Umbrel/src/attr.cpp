/*
 * Fills a new drawing attribute record with its defaults: a white background and tables of
 * colours, pens, line types, layers and fonts. The constructor zeroes the whole record first and
 * then sets each table's count next to its entries, so whatever it does not set stays zero.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Umbrel/attr.h"

namespace {

// Cuts text to size - 1 bytes; the memset before the copy supplies the terminator.
void Name(char* field, std::size_t size, const char* text) {
  std::memset(field, 0, size);
  std::memcpy(field, text, std::min(std::strlen(text), size - 1));
}

}  // namespace

UmbrelAttr::UmbrelAttr() {
  // This overwrites the object's own bytes, so the record must stay a plain struct without virtual
  // functions or members that own memory.
  std::memset(this, 0, sizeof *this);
  bkColor = RGB(255, 255, 255);
  static const COLORREF kColours[16] = {
      RGB(0, 0, 0),       RGB(255, 0, 0),     RGB(0, 160, 0),   RGB(0, 0, 255),   RGB(255, 255, 0), RGB(0, 255, 255),
      RGB(255, 0, 255),   RGB(128, 128, 128), RGB(128, 0, 0),   RGB(0, 96, 0),    RGB(0, 0, 128),   RGB(128, 128, 0),
      RGB(0, 128, 128),   RGB(128, 0, 128),   RGB(192, 192, 192), RGB(255, 128, 0)};
  colorNum = 16;
  for (int i = 0; i < 16; ++i) color[i].rgb = kColours[i];
  static const double kWidths[8] = {0.1, 0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0};
  penNum = 8;
  for (int i = 0; i < 8; ++i) {
    char text[16];
    // %g drops trailing zeros: 0.1 gives "0.1mm" and 1.0 gives "1mm".
    std::snprintf(text, sizeof text, "%gmm", kWidths[i]);
    Name(pen[i].name, sizeof pen[i].name, text);
    pen[i].value = static_cast<BYTE>(i);
    pen[i].width = kWidths[i];
  }
  static const char* const kLineTypes[5] = {"実線", "破線", "一点鎖線", "二点鎖線", "点線"};
  lineTypeNum = 5;
  for (int i = 0; i < 5; ++i) {
    Name(lineType[i].name, sizeof lineType[i].name, kLineTypes[i]);
    lineType[i].pattern = static_cast<BYTE>(i);
  }
  layerNum = 256;
  for (int i = 0; i < 256; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", i);
    Name(layer[i].name, sizeof layer[i].name, text);
  }
  fontNum = 2;
  Name(font[0].name, sizeof font[0].name, "ＭＳ ゴシック");
  Name(font[1].name, sizeof font[1].name, "ＭＳ 明朝");
}
