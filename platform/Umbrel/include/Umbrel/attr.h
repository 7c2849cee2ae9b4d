// The drawing's attribute record (UMBREL::Attr): its background colour and
// the tables that element attributes index: colours, pen widths, line types,
// layers and fonts. Packed; names are CP932 and NUL-terminated within their
// field. A new drawing holds the defaults that UmbrelAttr's constructor sets.
#pragma once

#include <cstddef>

#include "win/export.h"
#include "win/types.h"

#pragma pack(push, 1)

struct UmbrelAttrColor {
  BYTE flag;       // 0x08: left out of lists that hide entries
  COLORREF rgb;
};

struct UmbrelAttrPen {
  char name[16];
  BYTE flag;       // 0x08: left out of lists that hide entries
  BYTE value;
  double width;    // mm
};

struct UmbrelAttrLineType {
  char name[16];
  BYTE flag;       // 0x04: left out of lists that hide entries
  BYTE pattern;    // 0 solid, 1 dashed, 2 dash-dot, 3 dash-dot-dot, 4 dotted
};

struct UmbrelAttrLayer {
  char name[16];
  BYTE flag;
};

struct UmbrelAttrFont {
  char name[32];
  BYTE flag;
};

struct PLATFORM_API UmbrelAttr {
  BYTE head[176];                  // drawing-wide settings this model keeps as given
  COLORREF bkColor;                // byte 176: background colour
  WORD colorNum;
  UmbrelAttrColor color[256];
  WORD penNum;
  UmbrelAttrPen pen[64];
  WORD lineTypeNum;
  UmbrelAttrLineType lineType[64];
  WORD layerNum;
  UmbrelAttrLayer layer[256];
  WORD fontNum;
  UmbrelAttrFont font[64];

  // The defaults of a new drawing: white background, 16 colours, 8 pen
  // widths, 5 line types, 256 layers, 2 fonts.
  UmbrelAttr();
};

#pragma pack(pop)

static_assert(offsetof(UmbrelAttr, bkColor) == 176, "background colour at byte 176");
