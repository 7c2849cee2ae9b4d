// The element-combine sheet, its command function, and the base of its two
// pages: the shared tolerance edit, the combine run and the builders.
//
// The sheet keeps the tolerance ("CombDiffArea" of section "Dastrel", in mm,
// 0.001 to 99.999; a stored value outside becomes 0.001): read when it is
// built, shown by whichever page becomes active, taken back when that page
// is left, written when the sheet's window goes.
//
// The combine run (CombineChains) joins each chain of two figures or more
// into one element, all chains of a run in one undo step "要素結合". Before
// a chain is joined the contour elevations of its elements are compared
// (CheckContourInfo): on a mismatch the pick page asks, the area page skips
// the chain. The builders (builders.cpp) take the chain's figures in
// drawing coordinates and write the result into the division of the kept
// element (the last figure's), through the inverse of its matrix:
//  - lines and polylines: one polyline of every figure's points in order
//    (a joint point stands twice), a new polyline when the chain starts with
//    a line or ends with one, else the last polyline rewritten;
//  - arcs of one circle: a new circle when the ends meet within the
//    tolerance after a whole turn, else the last arc rewritten from the
//    first start to the last end in the first arc's sense; arcs sweeping
//    more than a turn are refused;
//  - splines and Bezier curves: the touching ends replaced by their middle;
//    a mixed chain makes a new Bezier curve, a chain of splines rewrites the
//    last spline (with the first spline's start condition and the last's
//    end condition), a chain of Bezier curves the last curve (its joints and
//    the curves' own segment points as segment points).
// The new element takes the kept element's attributes and system
// parameter, and the extension data of the element CheckContourInfo names.
// A builder that cannot write its result (the kept element not there, the
// new element refused, the rewrite not written) changes nothing: the chain
// gets -1.
#pragma once

#include <memory>
#include <vector>

#include "command/command_plugin.h"
#include "figure_chain.h"

using CChainVector = std::vector<std::unique_ptr<CFigureChain>>;

class CAreaLnPage : public CNotifyPage {
  DECLARE_DYNAMIC(CAreaLnPage)
 public:
  // `tolerance` is the sheet's value (not owned); `unused` is not read.
  CAreaLnPage(UINT dialogId, CKCadSheet* sheet, int unused, double* tolerance);
  ~CAreaLnPage() override;

  BOOL OnInitDialog() override;
  // The edit shows the shared tolerance.
  BOOL OnSetActive() override;
  // The shared tolerance takes the edit's value (an empty edit leaves it).
  BOOL OnKillActive() override;
  int GetModeButtonId() override;
  // A typed tolerance outside 0.001 to 99.999 is refused.
  int OnPageEditChanging(BORMEL_EDITCHANGE& record) override;

  // The page's "結合".
  virtual void OnCombine() = 0;

  // Combines every chain in order (see the top of this file). ask: on a
  // contour mismatch ask the user (else skip the chain); tol: the builders'
  // tolerance. *contourMismatch: a chain failed the contour check;
  // *results: one entry for each chain that reached a builder, the
  // resulting element's number or -1. Every chain of two figures or more is
  // emptied.
  void CombineChains(CChainVector& chains, bool ask, double tol, bool* contourMismatch, CDWordArray* results);
  // The elements of a chain's figures, opened once for the contour check
  // and the builder; a figure whose element cannot be opened takes no part
  // in either.
  struct Source {
    const CombFigure* fig;
    std::unique_ptr<UMBRELELM> elm;
  };
  struct ChainElements {
    std::vector<Source> sources;
    bool lastOpened = false;  // the last figure's element (the kept one) is there
  };
  void OpenElements(const CFigureList& figs, ChainElements& out);

  // True when the elements that carry a contour elevation carry the same
  // one; *keepNo := the last of them in chain order (untouched when none
  // does), or on false the one where the elevation changed.
  bool CheckContourInfo(ChainElements& elms, int* keepNo);

  // The builders; true when the result was written, *out its number.
  bool BuildPolyline(ChainElements& elms, int keepNo, bool makeNew, double tol, int* out);
  bool BuildArc(ChainElements& elms, int keepNo, double tol, int* out);
  bool BuildCurve(ChainElements& elms, int keepNo, int* out);

 protected:
  // The command's drawing model and document.
  UMBREL* Model() const;
  CKDocument* CmdDocument() const;
  // The tolerance the edit holds, else the shared one.
  double EditTolerance() const;
  void EnableControl(int id, bool enable);
  // The pick-free flag of the command's document.
  void SetPickFree(bool free);
  // The cursor's monitoring.
  void Monitor(bool on);
  // Redraws all views of the command's document.
  void RedrawViews();
  // Enter or Tab leaving a control as both pages take it: Enter on
  // "ｷｬﾝｾﾙ" cancels, Enter on "結合" combines, the tolerance edit (while its
  // window lives) fixes what was typed. True when handled.
  bool OnSharedNextFocus(const BORMEL_NEXTFOCUS& record);

  CKCadEdit* m_pDiffAreaEdit = nullptr;
  double* m_pDiffArea;

 private:
  // Highlights the elements and finds the one whose extension data a new
  // element takes; false when the kept element is not there (the others
  // are drawn normally again).
  bool GatherSources(ChainElements& elms, int keepNo, UMBRELELM** extSource);
  // Stores `created` in the kept element's division and removes the
  // sources; false (nothing changed) when it is refused.
  bool FinishNew(std::vector<Source>& sources, UMBRELELM* extSource, UMBRELELM& created, int* out);
  // Writes the kept element (whose geometry was set) and removes the other
  // sources; false (nothing changed) when it cannot be written.
  bool FinishRewrite(std::vector<Source>& sources, bool geometrySet, int* out);
  void RedrawNormal(std::vector<Source>& sources);
};

// The condition sheet: the pick page, then the area page.
class CCombineSheet : public CConditionSheet {
 public:
  CCombineSheet(CKCadGcsr* cursor, CWnd* parent);
  ~CCombineSheet() override;

  double m_dDiffArea;

 protected:
  void WriteSettings() override;
};

class CCombineGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CCombineGcsrFunc(KCmdData* cmd);
  int CreateMainFrame() override;
};
