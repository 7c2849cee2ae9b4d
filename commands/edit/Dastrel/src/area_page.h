// The area page (dialog 23001): the user selects elements by area into the
// element field ("要素", 25009) and presses "結合" (25012); the page finds
// which of them touch end to end, groups them into chains and combines
// every chain at once.
//
// Grouping (one run): every selected line, open polyline, arc, open spline
// and open Bezier curve that may be changed gets an end record, its two end
// points in drawing coordinates. Two ends touch when they lie within the
// tolerance (the edit's, else the sheet's) and the two elements may join
// (lines with polylines, arcs of one circle, splines with Bezier curves).
// A record whose ends touch nothing takes no part; one that branches (two
// or more touching ends at a side, and no single one at the other) starts
// and joins no chain. A chain grows from a record along each side while
// its far end touches exactly one other end, taking the first record in
// selection order that touches; so a branch point stops a chain. The ends
// touching an end are found once, through an index of end points
// (end_index.h), and the walk follows those links: nothing scans all
// records.
//
// Chains whose elements carry different contour elevations are not
// combined; the user is told once after the run. Activating the page
// clears the selection; Enter in 25009 with nothing selected ends the
// command.
#pragma once

#include <memory>
#include <vector>

#include "area_ln_page.h"
#include "end_index.h"

// One selected element during a run. The record keeps the element's
// figure (m_EndFigures, at the record's index) rather than the element: the
// chains are made from it.
struct CombEndRecord {
  PT start;
  PT end;
  int startLinks = 0;  // other records' ends within the tolerance of start
  int endLinks = 0;    // the same for end
  bool usable = true;  // may still start or join a chain
  int code = 0;        // the element's kind code
  PT centre;           // an arc's centre and radius (drawing coordinates)
  double radius = 0.0;
};

class CCombAreaPage : public CAreaLnPage {
  DECLARE_DYNAMIC(CCombAreaPage)
 public:
  CCombAreaPage(CKCadSheet* sheet, double* tolerance);
  ~CCombAreaPage() override;

  BOOL OnInitDialog() override;
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  BOOL OnSetActive() override;

  // Lines, polylines, arcs, splines, Bezier curves and sub-blocks.
  int OnFuncIsSelectable(UMBRELOBJ* obj) override;
  // The page selects by area while 25009 is active.
  int HasOwnSelectProc() override;
  int OnFuncDoSelectProc(const KGcsrData& data, KCmdData* cmd, CKDocView* view,
                         const UMBRELSELECT_AREA& area) override;
  void OnPageEditChanged(BORMEL_EDITCHANGE& record) override;

  void OnCombine() override;
  // Deletes the chains, empties the selection; pick-free.
  void ClearSelection();
  // Buttons 25012 and 2 together.
  void EnableCombineButtons(bool enable);

  // The grouping (see the top of this file).
  void PrepareChains();
  bool BuildEndRecords();
  void CountLinks(CombEndRecord& r, double tol);
  bool IsCompatiblePair(const CombEndRecord& a, const CombEndRecord& b, double tol) const;
  void BuildAllChains();
  void BuildChainFrom(int r);
  void FreeEndRecords();

  int SelectedCount() const { return static_cast<int>(m_SelectedNos.GetSize()); }

 private:
  // The records reached from one record at one side, in order, each with
  // whether it was reached at its end.
  struct WalkList {
    std::vector<std::pair<int, bool>> steps;
  };
  // Takes the first usable record (in record order) that touches `point`,
  // the end `atEnd` of record `from`, and may follow L's last record, moving
  // `point` to its far end and `from`, `atEnd` with it; true when the walk
  // goes on (that far end touches exactly one other end). The records that
  // touch an end are those CountLinks linked to it.
  bool FindNextRecord(PT& point, int& from, bool& atEnd, int r, WalkList& L, const WalkList& other, double tol);
  // The links of the records left after BuildEndRecords, by record end.
  void IndexLinks(const std::vector<int>& renumbered);

  // A touching pair of ends found by CountLinks.
  struct Link {
    int a;
    bool aEnd;
    int b;
    bool bEnd;
  };

  CKCadEdit* m_pSelEdit = nullptr;
  CDWordArray m_SelectedNos;
  CChainVector m_Chains;
  std::vector<CombEndRecord> m_EndRecords;
  std::vector<CombFigure> m_EndFigures;  // the records' figures
  std::unique_ptr<CombEndIndex> m_pEndIndex;  // the ends of the records so far, while they are made
  std::vector<int> m_near;                     // CountLinks' scratch list
  std::vector<Link> m_links;
  // The records linked to end e (2 * record + 1 for its end point, + 0 for
  // its start): m_linked[m_linkStart[e]] .. m_linked[m_linkStart[e + 1] - 1].
  std::vector<int> m_linkStart;
  std::vector<int> m_linked;
  double m_dRunTol = 0.0;

  DECLARE_MESSAGE_MAP()
};
