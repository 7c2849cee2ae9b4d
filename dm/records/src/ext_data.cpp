/*
 * Stores DM records as extended data blocks on a drawing's divisions and elements, and reads them
 * back. Writing turns a record into bytes through MakeBuff and appends them under a kind code;
 * reading finds the block by that code and hands its bytes to GetBuff, so a record's setter and
 * getter must use the same code. The element record also has its class code, figure division and
 * attribute written to the element's system parameter and contour data, and on reading those
 * replace what the block held. Exceptions end here as kFailed or 0.
 */
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "Aldrek/aldrek.h"
#include "Halpric/dm_ext.h"
#include "Umbrel/extdata.h"
#include "Umbrel/object.h"
#include "mfc/msgbox.h"
#include "win/clock.h"

namespace {

constexpr ULONG kFailed = 0xFFFFFFFFu;
constexpr int kMaxBlock = 0xFFFF;  // what the head's 16-bit size holds
constexpr WORD kReplaceMode = 3;   // the element record and the attribute table
constexpr double kNoValue = 1e-16;

// Compares bits, not magnitude: an attribute of 0.0 is a real value, and only the exact pattern of
// kNoValue means none.
bool IsNoValue(double value) { return std::memcmp(&value, &kNoValue, sizeof value) == 0; }

// The record's block in *block; its size, or 0 (nothing made).
template <class Rec>
int MakeBlock(Rec* rec, std::unique_ptr<char[]>* block) {
  char* data = nullptr;
  int size = rec->MakeBuff(&data);
  // MakeBuff hands over a new[] block; taking it at once frees it on every later return or
  // exception.
  block->reset(data);
  return data != nullptr ? size : 0;
}

// tooBig is a printf format chosen at run time, so it must hold two int conversions, the size
// first and the limit second.
template <class Rec>
ULONG SetDivision(UMBREL* drawing, UMBRELDIVISION* division, Rec* rec, ULONG kind, const char* tooBig) {
  if (rec == nullptr) return kFailed;
  try {
    std::unique_ptr<char[]> block;
    int size = MakeBlock(rec, &block);
    // Must come before the cast to WORD: 65535 still fits, but 65536 would become 0 in the head. A
    // failed MakeBlock gives size 0 and falls through to the block test.
    if (size > kMaxBlock) {
      char text[256];
      std::snprintf(text, sizeof text, tooBig, size, kMaxBlock);
      AfxMessageBox(text, MB_OK);
      return kFailed;
    }
    if (!block) return kFailed;
    return AppendExtData(drawing, division, UMBRELEXT_HEAD{static_cast<WORD>(size), 0, kind}, block.get(), 0);
  } catch (...) {
    return kFailed;
  }
}

// A block on an element, refused (-1) when it is over what a head can say.
template <class Rec>
ULONG AppendToElement(UMBREL* drawing, UMBRELELM* element, Rec* rec, ULONG kind, WORD mode) {
  std::unique_ptr<char[]> block;
  int size = MakeBlock(rec, &block);
  if (!block) return kFailed;
  return AppendExtData(drawing, element, kind, block.get(), static_cast<std::size_t>(size), mode);
}

// Reads obj's block of `kind` into rec: 1 read; with a NULL rec, 1 when the
// block is there; 0 otherwise.
template <class Rec>
int ReadBlock(UMBREL* drawing, UMBRELOBJ* obj, ULONG kind, Rec* rec) {
  std::unique_ptr<UMBRELEXTTOP> list(CreateUmbrelExtTop(drawing, obj));
  if (!list) return 0;
  std::unique_ptr<UMBRELEXT> block(CreateUmbrelExt(drawing, SerchExtData(list.get(), UMBRELEXT_HEAD{0, 0, kind})));
  if (!block) return 0;
  if (rec == nullptr) return 1;
  UMBRELEXT_HEAD head;
  if (!block->GetHead(&head) || head.size == 0) return 0;
  std::vector<char> data(head.size);
  // The reader gets the count GetData returned, not head.size, so a short copy ends the read early
  // instead of decoding the vector's zero fill.
  int copied = block->GetData(data.data(), data.size());
  return rec->GetBuff(data.data(), copied);
}

template <class Rec>
int GetRecord(UMBREL* drawing, UMBRELOBJ* obj, ULONG kind, Rec* rec) {
  try {
    return ReadBlock(drawing, obj, kind, rec);
  } catch (...) {
    return 0;
  }
}

// This month as "YYMM": the year modulo 100, then the month.
void MakeYYMM(char* out, std::size_t size) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  // March 2005 gives "0503"; the zero padding keeps the text at four characters.
  std::snprintf(out, size, "%02d%02d", now.wYear % 100, now.wMonth);
}

}  // namespace

ULONG SetDM_ExtDivision(UMBREL* drawing, UMBRELDIVISION* division, CDMZukakuRec* rec) {
  return SetDivision(drawing, division, rec, DMEXT_ZUKAKU,
                     "図郭情報情報のサイズ[%d]が、登録できる情報サイズの制限[%d]を越えています。");
}

ULONG SetDM_ExtDivision(UMBREL* drawing, UMBRELDIVISION* division, CDMGridRecTbl* rec) {
  return SetDivision(drawing, division, rec, DMEXT_GRID,
                     "グリッド情報のサイズ[%d]が、登録できる情報サイズの制限[%d]を越えています。");
}

ULONG SetDM_ExtDivision(UMBREL* drawing, UMBRELDIVISION* division, CDMTriangRecTbl* rec) {
  return SetDivision(drawing, division, rec, DMEXT_TRIANG,
                     "不等三角網情報のサイズ[%d]が、登録できる情報サイズの制限[%d]を越えています。");
}

int GetDM_ExtDivision(UMBREL* drawing, UMBRELDIVISION* division, CDMZukakuRec* rec) {
  return GetRecord(drawing, division, DMEXT_ZUKAKU, rec);
}

int GetDM_ExtDivision(UMBREL* drawing, UMBRELDIVISION* division, CDMGridRecTbl* rec) {
  return GetRecord(drawing, division, DMEXT_GRID, rec);
}

int GetDM_ExtDivision(UMBREL* drawing, UMBRELDIVISION* division, CDMTriangRecTbl* rec) {
  return GetRecord(drawing, division, DMEXT_TRIANG, rec);
}

ULONG SetDM_ExtElm(UMBREL* drawing, UMBRELELM* element, CDMElementRec* rec) {
  if (element == nullptr || rec == nullptr) return kFailed;
  try {
    std::unique_ptr<char[]> block;
    int size = MakeBlock(rec, &block);
    if (!block) return kFailed;
    ULONG result = AppendExtData(drawing, element, UMBRELEXT_HEAD{static_cast<WORD>(size), 0, DMEXT_ELEMENT},
                                 block.get(), kReplaceMode);
    // The rest is written whatever the append gave.
    element->SetSystemParam(MakeAldrek_Code(0, rec->classCode, static_cast<BYTE>(rec->figureDiv & 0xFF), 0));
    if (!IsNoValue(rec->attribute)) {
      UmbrelExtContData contour{rec->attribute, 0};
      SetContData(drawing, element, &contour);
    } else {
      UmbrelExtContData contour;
      // With no attribute, contour data is only overwritten if the element already has some; none
      // is created just to hold the marker.
      if (GetContData(drawing, element, &contour)) {
        contour.value = kNoValue;
        SetContData(drawing, element, &contour);
      }
    }
    block.reset();
    element->Flush();
    return result;
  } catch (...) {
    return kFailed;
  }
}

ULONG SetDM_ExtElm(UMBREL* drawing, UMBRELELM* element, CDMGrupRec* rec) {
  if (rec == nullptr) return kFailed;
  try {
    return AppendToElement(drawing, element, rec, DMEXT_GRUP, 0);
  } catch (...) {
    return kFailed;
  }
}

ULONG SetDM_ExtElm(UMBREL* drawing, UMBRELELM* element, CDMAttrRecTbl* rec) {
  if (rec == nullptr) return kFailed;
  try {
    return AppendToElement(drawing, element, rec, DMEXT_ATTR, kReplaceMode);
  } catch (...) {
    return kFailed;
  }
}

// Returns 1 with rec filled, or 0. Without a readable block, a nonzero bDefault starts from a
// fresh record dated this month; a NULL rec only tests for the block, whatever bDefault says.
int GetDM_ExtElm(UMBREL* drawing, UMBRELELM* element, CDMElementRec* rec, int bDefault) {
  if (element == nullptr) return 0;
  try {
    int found = ReadBlock(drawing, element, DMEXT_ELEMENT, rec);
    if (!found && !bDefault) return 0;
    if (rec == nullptr) return found;
    if (!found) {
      // Also clears whatever a failed read left in rec before it stopped.
      rec->init();
      char yymm[16];
      MakeYYMM(yymm, sizeof yymm);
      std::memcpy(rec->acquired, yymm, 4);
      rec->acquired[4] = '\0';
    }
    int kind = 0;
    WORD classCode = 0;
    BYTE figureDiv = 0;
    BYTE sub = 0;
    // A 0 here can follow a successful block read, so rec may already be changed when the call
    // fails.
    if (!BreakAldrek_Code(element->GetSystemParam(), &kind, &classCode, &figureDiv, &sub, 2)) return 0;
    rec->classCode = classCode;
    rec->figureDiv = figureDiv;
    UmbrelExtContData contour;
    // Mirrors the setter: absent contour data and a stored marker both come back as kNoValue.
    rec->attribute = GetContData(drawing, element, &contour) ? contour.value : kNoValue;
    return 1;
  } catch (...) {
    return 0;
  }
}

int GetDM_ExtElm(UMBREL* drawing, UMBRELELM* element, CDMGrupRec* rec) {
  return GetRecord(drawing, element, DMEXT_GRUP, rec);
}

int GetDM_ExtElm(UMBREL* drawing, UMBRELELM* element, CDMAttrRecTbl* rec) {
  return GetRecord(drawing, element, DMEXT_ATTR, rec);
}
