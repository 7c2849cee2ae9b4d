// The host's string-drawing class of survey annotations: the strings of an
// annotation (each a GENESTR_PLS), its arrow kind and size, and the layout
// of the strings and of the leader line that the host computes from two or
// three points. The computation is the host's: here its results are
// scripted (Tarnel/testing.h) and every call is recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Sulvar/genestr.h"
#include "Umbrel/object.h"
#include "Wendor/core.h"
#include "win/export.h"
#include "win/types.h"

// What a string's element number means (GENESTR_PLS::flag).
inline constexpr WORD GENESTR_PLS_ELEMENT = 1;   // the string comes from the stored text element elmNo
inline constexpr WORD GENESTR_PLS_PREVATTR = 2;  // it takes the previous string's element's attributes

// One string of an annotation. Any other flag: a string without a source
// element.
struct PLATFORM_API GENESTR_PLS {
  WORD flag = 0;
  ULONG elmNo = UMBREL_NONE;
  GENESTR str;
};

class PLATFORM_API DStrDraw {
 public:
  DStrDraw();
  explicit DStrDraw(UMBREL* drawing);
  virtual ~DStrDraw();
  DStrDraw(const DStrDraw&) = delete;
  DStrDraw& operator=(const DStrDraw&) = delete;

  void SetCmdMode(WORD mode);
  void Set2Pt(PT p1, PT p2);
  void Set3Pt(PT p1, PT p2, PT p3);
  // The direction check of two points (scripted; 1 unless scripted).
  int ChkStr(PT p1, PT p2);
  void SetRevMode(int mode);

  int GetGENESTRCnt() const;
  // 1 and string `index` into `out`; 0 (out unchanged) out of range.
  int GetGENESTR(int index, GENESTR_PLS& out) const;
  // Rewrites string `index`: 1, or 0 out of range.
  int SetGENESTR(int index, const GENESTR_PLS& record);
  // The arrow head's kind (-1 none) and size.
  int GetArwKind() const { return m_nArwKind; }
  double GetArwSize() const { return m_dArwSize; }

  // The matrix from the layout's coordinates to the drawing's (kept).
  void SetPUMtrx(MTRX* matrix);
  // Lays the strings out: each takes the scripted text layout of its index
  // (strings without one keep theirs). Returns the number of strings.
  int CalcGENESTR(UMBREL* drawing);
  // The leader's points: each of the two (three) takes the scripted point of
  // its index; a point without one stays as passed. Returns the number
  // written.
  int CalcArwPln2Pnt(UMBREL* drawing, PT& p1, PT& p2);
  int CalcArwPln3Pnt(UMBREL* drawing, PT& p1, PT& p2, PT& p3);

 private:
  friend struct TarnelAccess;
  void Record(std::string call);

  UMBREL* m_pUmbrel = nullptr;
  std::vector<GENESTR_PLS> m_strs;
  int m_nArwKind = -1;
  double m_dArwSize = 0.0;
  MTRX m_PUMtrx;
  std::function<int(const PT&, const PT&)> m_chkStr;
  std::vector<GENESTR> m_layout;
  std::vector<PT> m_leader;
  std::vector<std::string> m_calls;
};
