// The pick page (dialog 23000): the user picks the element to join
// ("結合元", 25009) and the element it is joined to ("結合先", 25011);
// picking the destination combines at once. Instead of a destination the
// search ("サーチ", 24006) may extend the chain through the drawing, and
// "結合" (25012) combines it. Every pick turns the figure to end at the end
// nearer to the pick point and appends it to the page's one chain; picking
// an element of the chain again takes it out. The chain is drawn in the
// mark colour while the cursor rests.
//
// The page works with a tolerance of 0.01 (its pick filter, the search and
// the run); the tolerance edit shows the sheet's value. Enter or Tab in
// 25009 with nothing picked ends the command. Every combine, activation and
// deactivation of the page empties the chain.
#pragma once

#include "area_ln_page.h"

class CCombPickPage : public CAreaLnPage {
  DECLARE_DYNAMIC(CCombPickPage)
 public:
  CCombPickPage(CKCadSheet* sheet, double* tolerance);
  ~CCombPickPage() override;

  BOOL OnInitDialog() override;
  // A destination needs a source: 25011 with an empty chain activates 25009.
  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

  // Lines, polylines, arcs, splines and Bezier curves that may follow the
  // chain's last figure; sub-blocks (which make no figure).
  int OnFuncIsSelectable(UMBRELOBJ* obj) override;
  void MonitorOFF(int unused) override;
  int OnPageCtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  void OnPageEditChanged(BORMEL_EDITCHANGE& record) override;
  void OnPageElmPicked(BORMEL_ELMPICK& record) override;
  using CFuncHooks::DoMarkingStay;
  void DoMarkingStay(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, int flag) override;

  // Appends fig to the chain (redrawing the views when it was added); 1
  // when it was.
  int AddFigure(const CombFigure& fig);
  void OnSearch();
  void OnCombine() override;
  // Empties the chain (the argument is not used).
  void ResetChain(int unused);

  // The page's one chain (NULL when it could not be made).
  CFigureChain* Chain() const { return m_Chains.empty() ? nullptr : m_Chains.front().get(); }

 private:
  // The pick: the figure of the element added to the chain, or taken out.
  void TakePick(const BORMEL_ELMPICK& record);
  // Buttons 24006 and 25012 and the pick-free flag after the chain changed.
  void ShowChainState();

  CKCadEdit* m_pSrcEdit = nullptr;
  CKCadEdit* m_pDstEdit = nullptr;
  CChainVector m_Chains;

  DECLARE_MESSAGE_MAP()
};
