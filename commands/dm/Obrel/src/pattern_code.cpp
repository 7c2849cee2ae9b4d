/*
 * Leads from a code record to the size of its pattern. The record's file name is split into folder
 * and file, joined to the parts root, and the resulting path is looked up in the drawing. Each
 * step returns 0 on failure, which stops the ones after it.
 */
#include "pattern_code.h"

#include <new>

#include "Hestor/partspath.h"
#include "Kovrel/kovrel.h"
#include "enclosure/pattern.h"

std::unique_ptr<CDMCodeRec> ReadDmCodeDatabase() {
  CString path;
  GetDMCodeRecFileName(path);
  std::unique_ptr<CDMCodeRec> list(new (std::nothrow) CDMCodeRec);
  if (list != nullptr) list->ReadFile(path);
  return list;
}

int SplitPartsPath(CString text, CString* folder, CString* name) {
  if (folder == nullptr || name == nullptr || text.GetLength() <= 2) return 0;
  // Only the first separator counts: "a\b\c.spl" gives folder "a" and name "b\c.spl".
  int cut = text.Find('\\');
  if (cut < 0) return 0;
  *folder = text.Left(cut);
  *name = text.Mid(cut + 1);
  return 1;
}

int MakeRecordPatternPath(const CDMCodeRec& record, CString& out) {
  CString folder, name;
  if (SplitPartsPath(record.GetPtnFileName(), &folder, &name) == 0) return 0;
  return MakePartsFilePath(out, PARTSFILE_SPCLN, Kovrel().GetKorvaPath(KORVAPATH_PARTSROOT), folder, name);
}

CString UndefinedPatternPath() {
  return SystemPatternPath("GEN_DMUNDEF.spl");
}

int GetPatternImageSize(UMBREL* drawing, const CDMCodeRec& record, CString& path, double* W, double* H) {
  if (W == nullptr || H == nullptr) return 0;
  *W = 1.0;
  *H = 1.0;
  // From here on `path` may be filled even when the lookup below fails, so a caller must go by the
  // return value.
  if (MakeRecordPatternPath(record, path) == 0) return 0;
  EnclosurePattern pattern;
  if (LookUpPatternByPath(drawing, path, &pattern) == 0) return 0;
  *W = pattern.area.x2 - pattern.area.x1;
  *H = pattern.area.y2 - pattern.area.y1;
  return 1;
}
