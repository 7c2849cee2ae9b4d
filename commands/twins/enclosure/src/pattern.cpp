/*
 * Resolves a pattern file to what a drawing knows of it and copies that, with the page's values,
 * into the first line part of a parameter block. The path overload of FillLinePart looks the
 * pattern up and passes it to the other, which does the writing.
 */
#include "enclosure/pattern.h"

#include "Kovrel/kovrel.h"

CString SystemPatternPath(const char* fileName) {
  // A null name yields the folder with its trailing backslash.
  return Kovrel().GetKorvaPath(KORVAPATH_SYSTEM) + "\\SpecLn\\" + (fileName != nullptr ? fileName : "");
}

int LookUpPatternByPath(UMBREL* drawing, const char* path, EnclosurePattern* out) {
  if (drawing == nullptr || path == nullptr || out == nullptr) return 0;
  ULONG part = drawing->GetPartsNo(path);
  if (part == UMBREL_NONE) return 0;
  CSplPtn pattern;
  if (drawing->GetSpclnPtn(part, pattern) == 0) return 0;
  RECTX area{0.0, 0.0, 0.0, 0.0};
  if (pattern.GetImageArea(&area) == 0) return 0;
  out->partNo = part;
  out->ptnWord = pattern.ptnWord;
  out->area = area;
  return 1;
}

int FillLinePart(UMBREL* drawing, const char* path, const EnclosureLineValues& values, UMBRELSPCLN_PARAM* block) {
  EnclosurePattern pattern;
  // The block is tested first, so a null one ends the call before the drawing is asked for the
  // pattern.
  if (block == nullptr || LookUpPatternByPath(drawing, path, &pattern) == 0) return 0;
  return FillLinePart(pattern, values, block);
}

int FillLinePart(const EnclosurePattern& pattern, const EnclosureLineValues& values, UMBRELSPCLN_PARAM* block) {
  if (block == nullptr) return 0;
  UMBRELSPCLN_PART& part = block->part[0];
  part.partNo = pattern.partNo;
  part.ptnWord = pattern.ptnWord;
  // The whole word is replaced, not merged: side 1 stores 1, while -1 or 256 stores 0.
  part.flags = values.side >= 0 && values.side <= 0xFF ? static_cast<ULONG>(values.side) : 0u;
  part.offset = values.offset;
  part.pitch = values.pitch;
  part.width = values.width;
  return 1;
}
