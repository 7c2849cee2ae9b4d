/*
 * Runs the drawing cursor and records what is asked of it. SetMode creates the cursor's window
 * when there is none and then stores the mode, unless RefuseSetMode has left refusals to use up.
 * SetDmyForwardPt stores the point from which KGcsrFunc::Monitor draws a rubber line; the other
 * base handlers mainly add an event and return defaults. The selection functions turn highlights
 * into draw records, and DoFunc runs a selection request on one page.
 */
#include "Pendrel/gcsr.h"

#include <cmath>
#include <cstdio>

#include "Pendrel/app.h"
#include "Pendrel/cmddata.h"
#include "Pendrel/document.h"
#include "Pendrel/testing.h"
#include "points.h"

namespace {

// Refusals still to come, shared by all cursors in the process.
int g_refuseSetMode = 0;

std::string Num(double v) {
  char buffer[32];
  // %g keeps six significant digits and drops trailing zeros: 10.0 gives "10" and 0.1234567 gives
  // "0.123457".
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

namespace pendrel {

void DrawRubberLine(CDC* dc, const KGcsrData& data, const LN& line) {
  if (dc == nullptr || dc->GetSafeHdc() == nullptr) return;
  CPen pen(PS_SOLID, 1, data.markColor);
  CPen* oldPen = dc->SelectObject(&pen);
  // With this mode, drawing the same line a second time restores the pixels, so a caller can erase
  // the line by repeating the call.
  int oldRop = dc->SetROP2(R2_NOTXORPEN);
  dc->MoveTo(Round(line.sp.x), Round(line.sp.y));
  dc->LineTo(Round(line.ep.x), Round(line.ep.y));
  dc->SetROP2(oldRop);
  // The pen is a local object and must be out of the device context before it is destroyed.
  if (oldPen != nullptr) dc->SelectObject(oldPen);
}

}  // namespace pendrel

KGcsrFunc::KGcsrFunc() = default;
KGcsrFunc::~KGcsrFunc() { pendrel::Record("~KGcsrFunc"); }

void KGcsrFunc::MarkingStay(const KGcsrData&, CKDocView*, CDC*, int) { pendrel::Record("KGcsrFunc::MarkingStay"); }
void KGcsrFunc::Marking(const KGcsrData&, CKDocView*, CDC*, unsigned short, int) {
  pendrel::Record("KGcsrFunc::Marking");
}

void KGcsrFunc::Monitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT&, int) {
  pendrel::Record("KGcsrFunc::Monitor");
  // Without a forward point the line has no start, so only the event is left.
  if (!data.hasForward || dc == nullptr) return;
  LN line(data.forward, p1);
  // The view's matrix is applied to both ends before DrawRubberLine rounds them to whole device
  // units. Without a view the coordinates are used as they are.
  if (view != nullptr) line *= view->GetMtrx();
  pendrel::DrawRubberLine(dc, data, line);
}

CString KGcsrFunc::SetMessage(const KGcsrData&, CKDocView*) { return CString(); }
void KGcsrFunc::OnActivate(int active, const KGcsrData&, CKDocument*) {
  pendrel::Record("KGcsrFunc::OnActivate " + std::to_string(active));
}
void KGcsrFunc::OnUpdateUI(const KGcsrData& data, CCmdUI* ui) {
  pendrel::Record("KGcsrFunc::OnUpdateUI");
  // Undo is enabled only while the document has a step to take back; other commands keep their
  // state.
  if (ui != nullptr && ui->m_nID == KCMD_ID_UNDO) {
    ui->Enable(data.document != nullptr && !data.document->UndoSteps().empty());
  }
}
int KGcsrFunc::DoSelectProc(const KGcsrData&, KCmdData*, CKDocView*, const UMBRELSELECT_AREA&) {
  pendrel::Record("KGcsrFunc::DoSelectProc");
  return 0;
}
void KGcsrFunc::OnExtCmd(const KGcsrData&, KCmdData*, unsigned int id) {
  pendrel::Record("KGcsrFunc::OnExtCmd " + std::to_string(id));
}
int KGcsrFunc::IsSelectable(UMBRELOBJ*, UmbrelSelData*) { return 1; }
void KGcsrFunc::AppendCustomMenu(const KGcsrData&, CMenu*) { pendrel::Record("KGcsrFunc::AppendCustomMenu"); }
void KGcsrFunc::AppendUndoMenu(const KGcsrData&, CMenu*) { pendrel::Record("KGcsrFunc::AppendUndoMenu"); }
void KGcsrFunc::AppendQueryCmdMenu(const KGcsrData&, CMenu*) { pendrel::Record("KGcsrFunc::AppendQueryCmdMenu"); }
int KGcsrFunc::CreateMainFrame() {
  pendrel::Record("KGcsrFunc::CreateMainFrame");
  return 0;
}

IMPLEMENT_DYNAMIC(CKGcsr, CWnd)

CKGcsr::CKGcsr(CKDocument* doc, KGcsrFunc* func, KCmdData* cmd, KGcsrData* data)
    : m_pDocument(doc), m_pFunc(func), m_pCmdData(cmd) {
  if (data != nullptr) m_Data = *data;
  // Set after the copy, so that the document passed in replaces the one in `data`.
  m_Data.document = doc;
}

CKGcsr::~CKGcsr() {
  pendrel::Record("~CKGcsr");
  if (m_hWnd != nullptr) DestroyWindow();
}

// A negative count is taken as 0, which also cancels refusals still waiting.
void pendrel::RefuseSetMode(int count) { g_refuseSetMode = count < 0 ? 0 : count; }

// A refused or failed call returns false and leaves the stored mode as it was. A refusal comes
// before the window is made, so it also leaves a new cursor without one.
bool CKGcsr::SetMode(unsigned short mode, unsigned short value) {
  std::string event = "SetMode " + std::to_string(mode) + " " + std::to_string(value);
  if (g_refuseSetMode > 0) {
    --g_refuseSetMode;
    pendrel::Record(event + " refused");
    return false;
  }
  if (m_hWnd == nullptr) {
    CWnd* frame = KorGetMainWnd();
    // A child window needs a parent, so without a main window the cursor becomes a popup. Later
    // calls reuse the window.
    if (!CreateEx(0, "KGcsr", "", frame != nullptr ? WS_CHILD : WS_POPUP, RECT{0, 0, 0, 0}, frame, 0)) {
      pendrel::Record(event + " failed");
      return false;
    }
  }
  m_Data.mode = mode;
  m_Data.modeValue = value;
  pendrel::Record(event);
  return true;
}

void CKGcsr::MonitorON() {
  m_bMonitor = TRUE;
  pendrel::Record("MonitorON");
}

void CKGcsr::MonitorOFF() {
  m_bMonitor = FALSE;
  pendrel::Record("MonitorOFF");
}

void CKGcsr::SetDmyForwardPt(PT* forward, PT* second, int flag) {
  // Passing null only clears the flag; the old coordinates stay but Monitor no longer uses them.
  m_Data.hasForward = forward != nullptr;
  if (forward != nullptr) m_Data.forward = *forward;
  pendrel::Record(forward != nullptr ? "SetDmyForwardPt " + Num(forward->x) + " " + Num(forward->y)
                                     : std::string("SetDmyForwardPt none"));
}

void CKGcsr::SetEnabledSel(int enabled) { pendrel::Record("SetEnabledSel " + std::to_string(enabled)); }

void CKGcsr::PopupMsg(const char* text) { pendrel::Record(std::string("PopupMsg ") + (text != nullptr ? text : "")); }

KUmbrelSelectFunc::KUmbrelSelectFunc(CKDocument* doc, int mode, UMBRELSELECT_PARAM* param)
    : m_pDocument(doc), m_nMode(mode), m_pParam(param) {}

KUmbrelSelectFunc::~KUmbrelSelectFunc() = default;

void KUmbrelSelectFunc::BeginDraw(int mode) {
  pendrel::DrawRecord r;
  r.kind = "BeginDraw";
  r.mode = mode;
  pendrel::RecordDraw(std::move(r));
}

void KUmbrelSelectFunc::DrawObj(UMBRELOBJ* obj, unsigned short mode) {
  pendrel::DrawRecord r;
  r.kind = "DrawObj";
  r.mode = mode;
  // Objects with this flag are described as elements, with their points. If the cast gives null,
  // DescribeElement leaves the record at its defaults. Other objects give only their number.
  if (obj != nullptr && (obj->Flag() & 0x40) != 0) {
    pendrel::detail::DescribeElement(dynamic_cast<UMBRELELM*>(obj), nullptr, r);
  } else if (obj != nullptr) {
    r.elmNo = obj->GetNo();
  }
  pendrel::RecordDraw(std::move(r));
}

void KUmbrelSelectFunc::DrawPiece(unsigned short page, const UMBRELSELECT_PIECE& piece, unsigned short mode) {
  pendrel::DrawRecord r;
  r.kind = "DrawPiece";
  r.page = page;
  r.mode = mode;
  r.elmNo = piece.elmNo;
  r.piece = piece.index;
  r.args[0] = piece.kind;
  // The point is stored as the piece holds it, with no division matrix applied.
  r.points.push_back(piece.pt);
  pendrel::RecordDraw(std::move(r));
}

void KUmbrelSelectFunc::EndDraw() {
  pendrel::DrawRecord r;
  r.kind = "EndDraw";
  pendrel::RecordDraw(std::move(r));
}

int KUmbrelSelectFunc::SelectFunc(UMBRELOBJ*, UmbrelSelData*) { return 1; }

// Gives the number of objects found, or 0 when there is no drawing, no page at that order or
// nothing selected.
int KUmbrelSelectFunc::DoFunc(UmbrelSelData& request) {
  UMBREL* drawing = request.GetUmbrel();
  if (drawing == nullptr) return 0;
  // The page object belongs to this call and is deleted on each way out.
  std::unique_ptr<UMBRELPAGE> page(drawing->CreatePageObjFromOrder(request.GetPageOrder()));
  if (page == nullptr || !page->Select(&request)) return 0;
  // Read before Finish ends the request.
  int found = request.GetFoundCnt();
  request.Finish(nullptr);
  return found;
}
