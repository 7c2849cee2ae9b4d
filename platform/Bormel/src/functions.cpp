/*
 * Exported helpers that open drawing elements, draw marks on a device context and set dialog
 * icons, together with the settings and error list behind them. The INI path and the reported
 * errors live in two function-local objects, which the bormel functions write and the exported
 * getter or test controls read. Elements and divisions handed out belong to the caller. The mark
 * functions share one routine that selects the pen and raster mode and puts both back.
 */
#include "Bormel/functions.h"
#include "Bormel/testing.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Pendrel/app.h"
#include "Pendrel/document.h"
#include "internal.h"
#include "mfc/resource.h"

namespace {

const mfc::ResourceScript kResources({
    {bormel::detail::kFrameTemplate, "", 0, 0, 100, 60, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
     "ＭＳ ゴシック", 9, {}},
});

// The string is created on first use and not deleted, so it stays valid for code that runs during
// static destruction.
std::string& IniPath() {
  static auto* path = new std::string("KorvaJkn.ini");
  return *path;
}

std::vector<std::string>& Errors() {
  static auto* errors = new std::vector<std::string>;
  return *errors;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// The callback is a plain function pointer, so the lambdas passed in can't capture; whatever they
// draw must come through the two points. The old pen has to be selected again before returning,
// because the local pen is destroyed at that moment and must not still be in the DC.
void WithMarkPen(CDC* dc, const KGcsrData& data, int rop, void (*draw)(CDC*, const PT&, const PT&), const PT& a,
                 const PT& b) {
  if (dc == nullptr || dc->GetSafeHdc() == nullptr) return;
  CPen pen(PS_SOLID, 1, data.markColor);
  CPen* oldPen = dc->SelectObject(&pen);
  int oldRop = dc->SetROP2(rop);
  draw(dc, a, b);
  dc->SetROP2(oldRop);
  if (oldPen != nullptr) dc->SelectObject(oldPen);
}

}  // namespace

CString Bormel_GetJknIniFileName(KCmdData*) { return CString(IniPath().c_str()); }

unsigned short Bormel_GetNowPageNo() {
  CKDocView* view = KorGetActiveView();
  return view != nullptr ? view->GetPageOrder() : 0;
}

UMBRELELM* Bormel_CreateElm(UMBREL* drawing, ULONG elementNo, MTRX* matrix) {
  if (drawing == nullptr) return nullptr;
  UMBRELELM* elm = CreateElmObj(drawing, elementNo);
  if (elm != nullptr && matrix != nullptr) {
    // The division is needed only for its matrix and is freed here. An element without a division
    // gives a default matrix; when no element is created, the caller's matrix keeps its old value.
    std::unique_ptr<UMBRELDIVISION> division(elm->GetParentDivision());
    *matrix = division != nullptr ? division->GetMtrx() : MTRX();
  }
  return elm;
}

int Bormel_CreateElmAndDivision(UMBREL* drawing, ULONG elementNo, UMBRELELM** element, UMBRELDIVISION** division) {
  // Both outputs are cleared before the checks, so a caller sees null after a failure even if only
  // one of the pointers was missing.
  if (element != nullptr) *element = nullptr;
  if (division != nullptr) *division = nullptr;
  if (drawing == nullptr || element == nullptr || division == nullptr) return 0;
  std::unique_ptr<UMBRELELM> elm(CreateElmObj(drawing, elementNo));
  if (elm == nullptr) return 0;
  // Both objects stay owned here until both exist, so a missing division also frees the element.
  std::unique_ptr<UMBRELDIVISION> div(elm->GetParentDivision());
  if (div == nullptr) return 0;
  *element = elm.release();
  *division = div.release();
  return 1;
}

void Bormel_DrawRubber(CDC* dc, const KGcsrData& data, const LN& line) { pendrel::DrawRubberLine(dc, data, line); }

void Bormel_DrawMarkPt(CDC* dc, const KGcsrData& data, const PT& pt) {
  WithMarkPen(
      dc, data, R2_COPYPEN,
      [](CDC* d, const PT& p, const PT&) {
        // LineTo leaves out its end point, hence 4 on one side and 5 on the other: for x = 10 the
        // line runs from 6 to 14, centred on the point.
        d->MoveTo(Round(p.x) - 4, Round(p.y));
        d->LineTo(Round(p.x) + 5, Round(p.y));
        d->MoveTo(Round(p.x), Round(p.y) - 4);
        d->LineTo(Round(p.x), Round(p.y) + 5);
      },
      pt, pt);
}

void Bormel_DrawMarkLine(CDC* dc, const KGcsrData& data, const PT& p1, const PT& p2) {
  WithMarkPen(
      dc, data, R2_COPYPEN,
      [](CDC* d, const PT& a, const PT& b) {
        d->MoveTo(Round(a.x), Round(a.y));
        d->LineTo(Round(b.x), Round(b.y));
      },
      p1, p2);
}

void Bormel_SetPickIcon(CWnd* control) {
  // The run-time class check makes the cast below valid; any other control, or null, is ignored.
  if (control != nullptr && control->IsKindOf(RUNTIME_CLASS(CStatic))) {
    static_cast<CStatic*>(control)->SetIcon(bormel::PickIcon());
  }
}

void Bormel_SetModeIcon(CWnd* button, HICON icon) {
  if (button != nullptr && button->IsKindOf(RUNTIME_CLASS(CButton))) static_cast<CButton*>(button)->SetIcon(icon);
}

namespace bormel {

void SetJknIniFileName(const char* path) { IniPath() = path != nullptr ? path : ""; }
std::vector<std::string> ReportedErrors() { return Errors(); }
void ResetReportedErrors() { Errors().clear(); }
HINSTANCE ResourceModule() { return kResources.Module(); }
HICON PickIcon() { return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(0x51000)); }

namespace detail {
void AddReportedError(const std::string& text) { Errors().push_back(text); }
}  // namespace detail

}  // namespace bormel
