/*
 * Lets the user select elements by area and joins those whose ends touch into chains. Selections
 * collect element numbers without duplicates; the combine button turns them into end records,
 * counts which ends touch within the tolerance, and walks from record to record along ends with
 * exactly one partner. The finished chains go to the base class's combine run, which skips a chain
 * with differing contour elevations instead of asking. The records, figures and links are scratch
 * data of one run and are freed after it, while the selection and the chains are cleared together.
 */
#include "area_page.h"

#include <algorithm>
#include <climits>

#include "dastrel_ids.h"
#include "mfc/msgbox.h"

using namespace dastrel;

namespace {

double Dist(const PT& a, const PT& b) { return _f_length(a, b); }

bool IsStraightCode(int code) { return code == DELMCODE_LN || code == DELMCODE_PLN; }
bool IsCurveCode(int code) { return code == DELMCODE_SPL || code == DELMCODE_BZR; }

}  // namespace

IMPLEMENT_DYNAMIC(CCombAreaPage, CAreaLnPage)

BEGIN_MESSAGE_MAP(CCombAreaPage, CAreaLnPage)
  ON_BN_CLICKED(kCombine, OnCombine)
END_MESSAGE_MAP()

CCombAreaPage::CCombAreaPage(CKCadSheet* sheet, double* tolerance) : CAreaLnPage(kAreaDialog, sheet, 0, tolerance) {
  AddCtxHelp(kElement, "結合したい要素を範囲指定します。");
  AddCtxHelp(kModeButton, "作図モードを切り替えます。");
}

// Clearing the selection also sets the document's pick-free flag again. An exception must not
// leave a destructor, since that would end the program, so it is swallowed here and the scratch
// data is still freed.
CCombAreaPage::~CCombAreaPage() {
  try {
    ClearSelection();
  } catch (...) {
    // the page goes all the same
  }
  FreeEndRecords();
}

BOOL CCombAreaPage::OnInitDialog() {
  CAreaLnPage::OnInitDialog();
  m_pSelEdit = AddKCadEdit(kElement);
  if (m_pSelEdit != nullptr) {
    m_pSelEdit->SetFlags(16, 1);
    m_pSelEdit->SetGcsrModeVal(0x8001, 0x20000, -1);
  }
  SetActiveCtrl(kElement);
  return TRUE;
}

int CCombAreaPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) {
  if (OnSharedNextFocus(record)) {
    // A tolerance fixed with a value goes on to the element field.
    double v = 0.0;
    if (record.nCtrlID == kTolerance && m_pDiffAreaEdit->GetLength(&v, 0) && v != KCADEDIT_EMPTY) {
      SetActiveCtrl(kElement);
    }
    return 1;
  }
  if (record.nCtrlID == kElement) {
    // Nothing counts as selected when there are neither chains nor numbers, or when the first
    // chain is empty. Leaving the field then ends the command; otherwise the focus moves on to the
    // combine button.
    bool nothing = (m_Chains.empty() && m_SelectedNos.IsEmpty()) || (!m_Chains.empty() && m_Chains.front()->IsEmpty());
    if (nothing) {
      if (KCmdData* cmd = GetCmdData()) cmd->DoExit();
    } else {
      SetActiveCtrl(kCombine);
    }
    return 1;
  }
  return CAreaLnPage::OnBormel_NextFocus(record);
}

// The page starts with an empty selection each time it is shown, so the combine button has to
// start disabled too.
BOOL CCombAreaPage::OnSetActive() {
  BOOL result = CAreaLnPage::OnSetActive();
  ClearSelection();
  EnableControl(kCombine, false);
  return result;
}

// DELMCODE_SUB can be selected, but IsCompatiblePair finds no partner for it, so it never becomes
// part of a chain.
int CCombAreaPage::OnFuncIsSelectable(UMBRELOBJ* obj) {
  auto* elm = dynamic_cast<UMBRELELM*>(obj);
  if (elm == nullptr) return 0;
  switch (elm->Code()) {
    case DELMCODE_SUB:
    case DELMCODE_LN:
    case DELMCODE_PLN:
    case DELMCODE_ARC:
    case DELMCODE_SPL:
    case DELMCODE_BZR: return 1;
    default: return 0;
  }
}

int CCombAreaPage::HasOwnSelectProc() { return GetActiveCtrlID() == kElement ? 1 : 0; }

// Returns 1 on each path, failures included. Repeated areas add to the selection; nothing here
// removes from it.
int CCombAreaPage::OnFuncDoSelectProc(const KGcsrData& data, KCmdData* cmd, CKDocView* view,
                                      const UMBRELSELECT_AREA& area) {
  try {
    UMBREL* model = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
    CKDocument* doc = cmd != nullptr ? cmd->m_pDocument : nullptr;
    CKGcsr* cursor = GetGcsr();
    KGcsrFunc* func = cursor != nullptr ? cursor->GetGcsrFunc() : nullptr;
    if (model == nullptr || view == nullptr || func == nullptr || m_pSelEdit == nullptr) return 1;
    CKCadUmbrelSelectFunc filter(func, doc, 0, func->GetSelectParam());
    UmbrelSelect result(model);
    ULONG mode = data.selectMode & ~0x03000000u;
    std::unique_ptr<UMBRELPAGE> page(model->CreatePageObjFromOrder(view->GetPageOrder()));
    if (page != nullptr) {
      UmbrelSelData request(model, nullptr, view->GetPageOrder(), view->GetMtrx(), mode, area, &filter, &result,
                            9999);
      if (page->Select(&request) != 0) request.Finish(view);
      bool pieces = (mode & UMBRELSELECT_MODE_PIECE) != 0;
      if ((pieces ? result.GetPieceCnt() : result.GetElmCnt()) == 0) MessageBeep(MB_ICONERROR);
      page.reset();
    }
    int pos = 0;
    for (UMBRELELM* e = result.GetElmTop(pos); e != nullptr; e = result.GetElmNext(pos)) {
      std::unique_ptr<UMBRELELM> elm(e);
      // Overlapping areas deliver the same element again. Skipping it keeps its number in the list
      // once; a second entry would give the element two end records that touch each other. The
      // pointer already owns the element, so the skip frees it as well.
      if (m_pSelEdit->IsSelectElm(elm->GetNo())) continue;
      m_pSelEdit->SelectElm(elm->GetNo());
      m_SelectedNos.Add(elm->GetNo());
    }
  } catch (...) {
    // out of memory: what was selected stays selected
  }
  // Both settings follow the whole list, not the last area: an area that found nothing leaves the
  // button enabled if earlier ones selected something.
  EnableControl(kCombine, !m_SelectedNos.IsEmpty());
  SetPickFree(m_SelectedNos.IsEmpty());
  return 1;
}

void CCombAreaPage::OnPageEditChanged(BORMEL_EDITCHANGE& record) {
  double v = 0.0;
  if (record.nCtrlID == kTolerance && record.ShouldGotoNextCtrl() && m_pDiffAreaEdit != nullptr &&
      m_pDiffAreaEdit->GetLength(&v, 0) && v != KCADEDIT_EMPTY) {
    SetActiveCtrl(kElement);
  }
}

void CCombAreaPage::EnableCombineButtons(bool enable) {
  EnableControl(kCombine, enable);
  EnableControl(kCancel, enable);
}

// The buttons are off while the run lasts. The selection is cleared before the message appears,
// after a failure too. At the end both buttons are enabled and the combine button is switched off
// again, because nothing is selected any more.
void CCombAreaPage::OnCombine() {
  BeginWaitCursor();
  bool mismatch = false;
  try {
    EnableCombineButtons(false);
    PrepareChains();
    CDWordArray results;
    CombineChains(m_Chains, false, EditTolerance(), &mismatch, &results);
  } catch (...) {
    FreeEndRecords();  // out of memory: nothing more is combined
  }
  ClearSelection();
  if (mismatch) AfxMessageBox("等高線情報が異なる要素があった為、\n結合できない要素があります。", MB_OK);
  EnableCombineButtons(true);
  EnableControl(kCombine, false);
  SetActiveCtrl(kElement);
  EndWaitCursor();
}

// The edit is null until the dialog is initialised, and the first activation or the destructor may
// not rely on it.
void CCombAreaPage::ClearSelection() {
  m_Chains.clear();
  if (m_pSelEdit != nullptr) m_pSelEdit->SelectClear();
  m_SelectedNos.RemoveAll();
  SetPickFree(true);
}

// The tolerance is read once, so that counting links and walking them use the same value even
// though the edit could hold another later. The scratch data goes whether or not chains were
// built.
void CCombAreaPage::PrepareChains() {
  m_dRunTol = EditTolerance();
  if (BuildEndRecords()) BuildAllChains();
  FreeEndRecords();
}

void CCombAreaPage::FreeEndRecords() {
  m_EndRecords.clear();
  m_EndFigures.clear();
  m_pEndIndex.reset();
  m_near.clear();
  m_links.clear();
  m_linkStart.clear();
  m_linked.clear();
}

// Fills m_EndRecords and m_EndFigures in parallel: the same index means the same element in both.
// False means that fewer than two records are left, so no chain is possible.
bool CCombAreaPage::BuildEndRecords() {
  if (m_SelectedNos.IsEmpty()) return false;
  double tol = m_dRunTol;
  UMBREL* model = Model();
  m_pEndIndex = std::make_unique<CombEndIndex>(tol);
  m_EndRecords.reserve(static_cast<std::size_t>(m_SelectedNos.GetSize()));
  m_EndFigures.reserve(static_cast<std::size_t>(m_SelectedNos.GetSize()));
  for (INT_PTR i = 0; i < m_SelectedNos.GetSize(); ++i) {
    CombEndRecord r;
    CombFigure fig;
    {
      MTRX toDrawing;
      std::unique_ptr<UMBRELELM> elm(Bormel_CreateElm(model, m_SelectedNos[i], &toDrawing));
      // Lines, open polylines, arcs, open splines and open Bezier curves that
      // may be changed, with their end points.
      if (elm == nullptr || !elm->CanChange() || !MakeElementFigure(elm.get(), 0, toDrawing, 1, fig)) continue;
      if (!fig.GetStartPoint(r.start) || !fig.GetEndPoint(r.end)) continue;
      r.code = elm->Code();
    }
    // Only arcs get a centre and radius; IsCompatiblePair reads them only when both records are
    // arcs.
    if (const ARC3* arc = fig.Arc()) {
      r.centre = arc->cp();
      r.radius = arc->r();
    }
    // Links are counted before the record's own ends enter the index. Each record is thus compared
    // with earlier ones only: it never meets itself, and each pair is counted once.
    CountLinks(r, tol);
    int index = static_cast<int>(m_EndRecords.size());
    m_pEndIndex->Add(r.start, index, false);
    m_pEndIndex->Add(r.end, index, true);
    m_EndRecords.push_back(r);
    m_EndFigures.push_back(std::move(fig));
  }
  // The index holds the numbers from before the compaction below, so it must not be used after
  // this point.
  m_pEndIndex.reset();
  // Records that touch nothing go; a record that branches starts no chain.
  std::vector<int> renumbered(m_EndRecords.size(), -1);
  // Moves the kept records forward and notes their new numbers. With four records of which number
  // 1 touches nothing, renumbered becomes 0, -1, 1, 2 and kept ends at 3.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < m_EndRecords.size(); ++i) {
    CombEndRecord& r = m_EndRecords[i];
    if (r.startLinks == 0 && r.endLinks == 0) continue;
    // These cases together mean that neither end has exactly one link. A record with one link at
    // its start and three at its end stays usable: it can end a chain at the branch. An unusable
    // record is not walked into either.
    if ((r.startLinks >= 2 && r.endLinks >= 2) || (r.startLinks == 0 && r.endLinks >= 2) ||
        (r.startLinks >= 2 && r.endLinks == 0)) {
      r.usable = false;
    }
    renumbered[i] = static_cast<int>(kept);
    if (kept != i) {
      m_EndRecords[kept] = r;
      m_EndFigures[kept] = std::move(m_EndFigures[i]);
    }
    ++kept;
  }
  m_EndRecords.resize(kept);
  m_EndFigures.resize(kept);
  IndexLinks(renumbered);
  return m_EndRecords.size() > 1;
}

// Turns the link list into one flat array grouped by end, where end number is twice the record
// number, plus one for its end point. The partners of end e stand in m_linked from m_linkStart[e]
// up to, not including, m_linkStart[e + 1]. If record 0's end touches record 1's start,
// m_linkStart becomes 0, 0, 1, 2, 2 and m_linked becomes 1, 0. The -1 of a dropped record is never
// met, because a record in a link has a count above zero and was kept.
void CCombAreaPage::IndexLinks(const std::vector<int>& renumbered) {
  auto end = [&](int record, bool atEnd) {
    return 2 * static_cast<std::size_t>(renumbered[static_cast<std::size_t>(record)]) + (atEnd ? 1 : 0);
  };
  m_linkStart.assign(2 * m_EndRecords.size() + 1, 0);
  for (const Link& l : m_links) {
    ++m_linkStart[end(l.a, l.aEnd) + 1];
    ++m_linkStart[end(l.b, l.bEnd) + 1];
  }
  // The counts were stored one place further on, so this running sum leaves the first position of
  // each end in its own place.
  for (std::size_t e = 1; e < m_linkStart.size(); ++e) m_linkStart[e] += m_linkStart[e - 1];
  m_linked.assign(2 * m_links.size(), 0);
  // A copy serves as the write positions, since m_linkStart itself must keep the group starts for
  // the walk.
  std::vector<int> fill(m_linkStart.begin(), m_linkStart.end() - 1);
  for (const Link& l : m_links) {
    m_linked[static_cast<std::size_t>(fill[end(l.a, l.aEnd)]++)] = renumbered[static_cast<std::size_t>(l.b)];
    m_linked[static_cast<std::size_t>(fill[end(l.b, l.bEnd)]++)] = renumbered[static_cast<std::size_t>(l.a)];
  }
  m_links.clear();
  m_links.shrink_to_fit();
}

// Raises the counts on both records of a touching pair, so earlier records change as later ones
// arrive. It must run before r is appended: the current size of m_EndRecords is taken as r's
// number. Two elements that touch at both ends give two links.
void CCombAreaPage::CountLinks(CombEndRecord& r, double tol) {
  // The records indexed so far whose ends lie near r's, each once.
  m_near.clear();
  auto collect = [this](const CombEndIndex::Entry& e) { m_near.push_back(e.record); };
  m_pEndIndex->Near(r.start, collect);
  m_pEndIndex->Near(r.end, collect);
  // A neighbour is reported once for each of its ends near either end of r. Without removing the
  // repeats, the loops below, which already try all four combinations of ends, would count its
  // links several times.
  std::sort(m_near.begin(), m_near.end());
  m_near.erase(std::unique(m_near.begin(), m_near.end()), m_near.end());
  int self = static_cast<int>(m_EndRecords.size());
  for (int index : m_near) {
    CombEndRecord& q = m_EndRecords[static_cast<std::size_t>(index)];
    if (!IsCompatiblePair(r, q, tol)) continue;
    for (bool rEnd : {false, true}) {
      for (bool qEnd : {false, true}) {
        // The index only supplies candidates; this distance decides, and a gap equal to the
        // tolerance still touches.
        if (Dist(rEnd ? r.end : r.start, qEnd ? q.end : q.start) > tol) continue;
        ++(rEnd ? r.endLinks : r.startLinks);
        ++(qEnd ? q.endLinks : q.startLinks);
        m_links.push_back(Link{self, rEnd, index, qEnd});
      }
    }
  }
}

// Lines join with polylines, splines with Bezier curves, and arcs only with arcs of the same
// circle. The centres may differ by the tolerance, but the radii are compared through IsNearZero,
// whatever the tolerance is.
bool CCombAreaPage::IsCompatiblePair(const CombEndRecord& a, const CombEndRecord& b, double tol) const {
  if (IsStraightCode(a.code)) return IsStraightCode(b.code);
  if (a.code == DELMCODE_ARC) {
    return b.code == DELMCODE_ARC && Dist(a.centre, b.centre) <= tol && IsNearZero(a.radius - b.radius) != 0;
  }
  if (IsCurveCode(a.code)) return IsCurveCode(b.code);
  return false;
}

// Records are tried in selection order. A start record is marked used before its walk, and walked
// ones are marked on the way, so no record enters two chains.
void CCombAreaPage::BuildAllChains() {
  for (std::size_t i = 0; i < m_EndRecords.size(); ++i) {
    if (!m_EndRecords[i].usable) continue;
    m_EndRecords[i].usable = false;
    BuildChainFrom(static_cast<int>(i));
  }
}

// Takes one step from the given end and moves point, from and atEnd to the far end of the record
// found. Among several candidates the lowest number wins. From (10,0), a line starting there and
// ending at (20,0) is entered at its start, so the walk stands at (20,0) with atEnd true. False
// ends the walk, but a record may still have been added by that last call.
bool CCombAreaPage::FindNextRecord(PT& point, int& from, bool& atEnd, int r, WalkList& L, const WalkList&,
                                   double tol) {
  const CombEndRecord* last = L.steps.empty() ? nullptr : &m_EndRecords[static_cast<std::size_t>(L.steps.back().first)];
  std::size_t e = 2 * static_cast<std::size_t>(from) + (atEnd ? 1 : 0);
  int best = INT_MAX;
  bool bestAtEnd = false;
  for (int i = m_linkStart[e]; i < m_linkStart[e + 1]; ++i) {
    int index = m_linked[static_cast<std::size_t>(i)];
    if (index >= best || index == r) continue;
    const CombEndRecord& q = m_EndRecords[static_cast<std::size_t>(index)];
    // A record already walked (in L or the other list) is no longer usable.
    if (!q.usable) continue;
    if (last != nullptr && !IsCompatiblePair(q, *last, tol)) continue;
    // The end point is tested first, so a record with both ends within the tolerance counts as
    // reached at its end.
    if (Dist(point, q.end) <= tol) {
      best = index;
      bestAtEnd = true;
    } else if (Dist(point, q.start) <= tol) {
      best = index;
      bestAtEnd = false;
    }
  }
  if (best == INT_MAX) return false;
  CombEndRecord& q = m_EndRecords[static_cast<std::size_t>(best)];
  L.steps.emplace_back(best, bestAtEnd);
  q.usable = false;
  from = best;
  // Reached at its end, it goes on from its start, and the other way round.
  atEnd = !bestAtEnd;
  point = bestAtEnd ? q.start : q.end;
  // Zero links is a free end and two or more a branch; the walk stops at both, with this record
  // kept in the list.
  return (bestAtEnd ? q.startLinks : q.endLinks) == 1;
}

// Walks outwards from both ends of r, each only when that end has exactly one link. In a closed
// ring the first walk uses up the records and the second finds none left.
void CCombAreaPage::BuildChainFrom(int r) {
  double tol = m_dRunTol;
  const CombEndRecord& rec = m_EndRecords[static_cast<std::size_t>(r)];
  WalkList S;
  WalkList E;
  S.steps.emplace_back(r, false);
  if (rec.startLinks == 1) {
    PT point = rec.start;
    int from = r;
    bool atEnd = false;
    while (FindNextRecord(point, from, atEnd, r, S, E, tol)) {
    }
  }
  E.steps.emplace_back(r, false);
  if (rec.endLinks == 1) {
    PT point = rec.end;
    int from = r;
    bool atEnd = true;
    while (FindNextRecord(point, from, atEnd, r, E, S, tol)) {
    }
  }
  // Both lists begin with r itself, so a total of two means that no neighbour was added.
  if (S.steps.size() + E.steps.size() <= 2) return;

  auto chain = std::make_unique<CFigureChain>(Model(), 0);
  auto add = [&](int index) {
    CombFigure& fig = m_EndFigures[static_cast<std::size_t>(index)];
    fig.m_ptPos = PT(UMBREL_NOVALUE, UMBREL_NOVALUE, UMBREL_NOVALUE);
    if (!chain->IsConnectable(fig, tol)) return;
    chain->Append(fig);
  };
  // The end-side list is added backwards down to r, then the start-side list without its first
  // entry, which is r again. With r = 0, E = 0, 3 and S = 0, 2, 5 the order is 3, 0, 2, 5, so
  // neighbours in the chain touch. A figure the chain does not accept is left out.
  for (auto it = E.steps.rbegin(); it != E.steps.rend(); ++it) add(it->first);
  for (std::size_t i = 1; i < S.steps.size(); ++i) add(S.steps[i].first);
  if (!chain->IsEmpty()) m_Chains.push_back(std::move(chain));
}
