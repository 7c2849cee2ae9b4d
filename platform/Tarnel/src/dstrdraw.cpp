/*
 * Answers the layout calls of a DStrDraw from scripted data and logs them. The functions in tarnel
 * reach the private members through TarnelAccess: they load the strings, the arrow, the layouts,
 * the leader points and the direction check, and hand back the log and the matrix. A script has to
 * be set before the call that it answers. The count, the getters, SetGENESTR and the test controls
 * leave no entry in the log.
 */
#include "Tarnel/dstrdraw.h"

#include <cstdio>
#include <utility>

#include "Tarnel/testing.h"

namespace {

std::string Point(const PT& p) {
  char text[64];
  std::snprintf(text, sizeof text, "%g,%g", p.x, p.y);
  return text;
}

}  // namespace

// Must stay outside the unnamed namespace: the friend declaration in DStrDraw names the global
// struct, and one declared inside would be another type without access.
struct TarnelAccess {
  static std::vector<GENESTR_PLS>& Strings(DStrDraw& d) { return d.m_strs; }
  static void Arrow(DStrDraw& d, int kind, double size) {
    d.m_nArwKind = kind;
    d.m_dArwSize = size;
  }
  static auto& ChkStr(DStrDraw& d) { return d.m_chkStr; }
  static auto& Layout(DStrDraw& d) { return d.m_layout; }
  static auto& Leader(DStrDraw& d) { return d.m_leader; }
  static const std::vector<std::string>& Calls(const DStrDraw& d) { return d.m_calls; }
  static const MTRX& PUMtrx(const DStrDraw& d) { return d.m_PUMtrx; }
};

DStrDraw::DStrDraw() = default;
DStrDraw::DStrDraw(UMBREL* drawing) : m_pUmbrel(drawing) {}
DStrDraw::~DStrDraw() = default;

// A call that cannot be stored is dropped from the log and the caller goes on.
void DStrDraw::Record(std::string call) {
  try {
    m_calls.push_back(std::move(call));
  } catch (...) {
  }
}

void DStrDraw::SetCmdMode(WORD mode) { Record("SetCmdMode " + std::to_string(mode)); }

void DStrDraw::Set2Pt(PT p1, PT p2) { Record("Set2Pt " + Point(p1) + " " + Point(p2)); }

void DStrDraw::Set3Pt(PT p1, PT p2, PT p3) { Record("Set3Pt " + Point(p1) + " " + Point(p2) + " " + Point(p3)); }

int DStrDraw::ChkStr(PT p1, PT p2) {
  Record("ChkStr " + Point(p1) + " " + Point(p2));
  // Without a script the answer is 1; calling the empty function would throw.
  return m_chkStr ? m_chkStr(p1, p2) : 1;
}

void DStrDraw::SetRevMode(int mode) { Record("SetRevMode " + std::to_string(mode)); }

int DStrDraw::GetGENESTRCnt() const { return static_cast<int>(m_strs.size()); }

int DStrDraw::GetGENESTR(int index, GENESTR_PLS& out) const {
  if (index < 0 || index >= GetGENESTRCnt()) return 0;
  out = m_strs[static_cast<std::size_t>(index)];
  return 1;
}

int DStrDraw::SetGENESTR(int index, const GENESTR_PLS& record) {
  if (index < 0 || index >= GetGENESTRCnt()) return 0;
  m_strs[static_cast<std::size_t>(index)] = record;
  return 1;
}

void DStrDraw::SetPUMtrx(MTRX* matrix) {
  Record("SetPUMtrx");
  // Copies the matrix, so the caller's may go away afterwards; null puts back the default MTRX.
  m_PUMtrx = matrix != nullptr ? *matrix : MTRX();
}

int DStrDraw::CalcGENESTR(UMBREL*) {
  Record("CalcGENESTR");
  // Replaces only the text layout, so flag and elmNo stay. With two strings and one layout, string
  // 0 changes, string 1 keeps its own, and the result is still 2.
  for (std::size_t i = 0; i < m_strs.size() && i < m_layout.size(); ++i) m_strs[i].str = m_layout[i];
  return GetGENESTRCnt();
}

int DStrDraw::CalcArwPln2Pnt(UMBREL*, PT& p1, PT& p2) {
  Record("CalcArwPln2Pnt");
  PT* points[] = {&p1, &p2};
  int written = 0;
  // With one scripted point p1 is overwritten, p2 stays as passed and the result is 1.
  for (std::size_t i = 0; i < 2 && i < m_leader.size(); ++i, ++written) *points[i] = m_leader[i];
  return written;
}

int DStrDraw::CalcArwPln3Pnt(UMBREL*, PT& p1, PT& p2, PT& p3) {
  Record("CalcArwPln3Pnt");
  PT* points[] = {&p1, &p2, &p3};
  int written = 0;
  for (std::size_t i = 0; i < 3 && i < m_leader.size(); ++i, ++written) *points[i] = m_leader[i];
  return written;
}

namespace tarnel {

void SetStrings(DStrDraw& d, std::vector<GENESTR_PLS> strings) { TarnelAccess::Strings(d) = std::move(strings); }
void SetArrow(DStrDraw& d, int kind, double size) { TarnelAccess::Arrow(d, kind, size); }
void ScriptChkStr(DStrDraw& d, std::function<int(const PT&, const PT&)> check) {
  TarnelAccess::ChkStr(d) = std::move(check);
}
void ScriptLayout(DStrDraw& d, std::vector<GENESTR> layouts) { TarnelAccess::Layout(d) = std::move(layouts); }
void ScriptLeader(DStrDraw& d, std::vector<PT> points) { TarnelAccess::Leader(d) = std::move(points); }
std::vector<std::string> Calls(const DStrDraw& d) { return TarnelAccess::Calls(d); }
MTRX PUMtrx(const DStrDraw& d) { return TarnelAccess::PUMtrx(d); }

}  // namespace tarnel
