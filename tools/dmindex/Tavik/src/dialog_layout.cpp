/*
 * Moves and stretches a dialog's controls as the dialog changes size, draws a size grip and can
 * save the window's place. Attach takes the present size as the reference and has to come before
 * AddControl, which notes where each control stands at that size. OnSize works from these first
 * values and not from the last size, so rounding errors do not add up.
 */
#include "Tavik/dialog_layout.h"

#include <string>

#include "mfc/gdi.h"
#include "mfc/placement.h"
#include "win/profile.h"

namespace {

constexpr int kGripSize = 14;
constexpr int kOffScreen = 5;

}  // namespace

CDialogLayout::CDialogLayout(const char* section, const char* iniFile)
    : m_strSection(section), m_strIniFile(iniFile) {}

CDialogLayout::~CDialogLayout() {
  // Saving needs the window, so the layout has to be destroyed before the dialog's window is.
  if (Attached()) SavePlacement();
}

bool CDialogLayout::Attached() const { return m_pDialog != nullptr && ::IsWindow(m_hDialog); }

CRect CDialogLayout::FreeArea() const {
  CRect area;
  // reposQuery moves nothing; it only returns the client area that control bars leave free.
  m_pDialog->RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0, CWnd::reposQuery, &area);
  return area;
}

void CDialogLayout::SetMaxTrackSize(int width, int height) {
  m_nMaxWidth = width;
  m_nMaxHeight = height;
  // A maximum of 1 stands for the initial size. With both at 1 the dialog cannot grow, so it gets
  // no grip.
  m_bGrip = !(width == 1 && height == 1);
}

void CDialogLayout::Attach(CWnd* dialog) {
  if (dialog == nullptr || !::IsWindow(dialog->m_hWnd)) return;
  m_pDialog = dialog;
  m_hDialog = dialog->m_hWnd;
  CRect area = FreeArea();
  m_initialClient = SIZE{area.Width(), area.Height()};
  CRect window;
  dialog->GetWindowRect(&window);
  m_initialWindow = SIZE{window.Width(), window.Height()};
}

void CDialogLayout::AddControl(CWnd* control, UINT flags, int xDivisor, int yDivisor) {
  // A zero divisor is refused here because OnSize divides by it unchecked.
  if (!Attached() || control == nullptr || !::IsWindow(control->m_hWnd) || xDivisor == 0 || yDivisor == 0) return;
  CRect rect;
  control->GetWindowRect(&rect);
  m_pDialog->ScreenToClient(&rect);
  CRect area = FreeArea();
  rect.OffsetRect(-area.left, -area.top);
  m_controls.push_back({control->m_hWnd, flags, rect, xDivisor, yDivisor});
}

int CDialogLayout::OnSize() {
  if (!Attached()) return 0;
  CRect area = FreeArea();
  // With a client width of 400 at Attach and 460 now, dx is 60: a control with kMoveX shifts by 60
  // with divisor 1 and by 30 with divisor 2.
  int dx = area.Width() - m_initialClient.cx;
  int dy = area.Height() - m_initialClient.cy;
  HDWP positions = ::BeginDeferWindowPos(static_cast<int>(m_controls.size()));
  if (positions == nullptr) return 0;
  // Reaches from the grip's corner at the initial size to the present corner, so that a grip drawn
  // at a size in between is erased.
  CRect oldGrip(area.left + m_initialClient.cx - kGripSize, area.top + m_initialClient.cy - kGripSize, area.right,
                area.bottom);
  m_pDialog->InvalidateRect(&oldGrip, TRUE);
  for (const Control& c : m_controls) {
    const CRect r(c.rect);
    int x = area.left + r.left + ((c.flags & kMoveX) != 0 ? dx / c.xDivisor : 0);
    int y = area.top + r.top + ((c.flags & kMoveY) != 0 ? dy / c.yDivisor : 0);
    int width = r.Width() + ((c.flags & kStretchX) != 0 ? dx / c.xDivisor : 0);
    int height = r.Height() + ((c.flags & kStretchY) != 0 ? dy / c.yDivisor : 0);
    // The call may return a different handle, which the next one must use. After NULL the batch is
    // lost and EndDeferWindowPos must not be called.
    positions = ::DeferWindowPos(positions, c.hwnd, nullptr, x, y, width, height, SWP_NOZORDER);
    if (positions == nullptr) return 0;
    CRect placed(x, y, x + width, y + height);
    m_pDialog->ValidateRect(&placed);
  }
  if (!::EndDeferWindowPos(positions)) return 0;
  if (m_pDialog->IsZoomed()) m_pDialog->RedrawWindow(nullptr, nullptr, RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
  return DrawGrip();
}

bool CDialogLayout::GetTrackSizes(POINT& minSize, POINT& maxSize) const {
  if (!Attached()) return false;
  minSize = POINT{m_initialWindow.cx, m_initialWindow.cy};
  // 0 is passed on as it is; the caller takes it as no limit.
  maxSize = POINT{m_nMaxWidth == 1 ? m_initialWindow.cx : m_nMaxWidth, m_nMaxHeight == 1 ? m_initialWindow.cy : m_nMaxHeight};
  return true;
}

int CDialogLayout::DrawGrip() {
  if (!Attached()) return 0;
  if (!m_bGrip || m_pDialog->IsZoomed()) return 1;
  CClientDC dc(m_pDialog);
  CRect rect;
  m_pDialog->GetClientRect(&rect);
  CPen white(PS_SOLID, 1, RGB(0xFF, 0xFF, 0xFF));
  CPen grey(PS_SOLID, 1, RGB(0x60, 0x60, 0x60));
  CPen* old = dc.SelectObject(&white);
  // For k = 4 the line runs from 5 left of the corner to 5 above it. The grey lines lie beside the
  // white ones and give the ridges their relief.
  for (int k : {4, 8, 12}) {
    dc.MoveTo(rect.right - k - 1, rect.bottom);
    dc.LineTo(rect.right, rect.bottom - k - 1);
  }
  dc.SelectObject(&grey);
  for (int k : {0, 4, 8}) {
    dc.MoveTo(rect.right - k - 3, rect.bottom);
    dc.LineTo(rect.right, rect.bottom - k - 3);
  }
  // The pens are destroyed before the device context, so neither may still be selected in it.
  if (old != nullptr) dc.SelectObject(old);
  return 1;
}

void CDialogLayout::SavePlacement() const {
  if (m_strSection.IsEmpty() || m_strIniFile.IsEmpty() || ::IsIconic(m_hDialog)) return;
  CRect rect;
  ::GetWindowRect(m_hDialog, &rect);
  if (rect.left < -kOffScreen || rect.top < -kOffScreen || rect.right > GetSystemMetrics(SM_CXSCREEN) + kOffScreen ||
      rect.bottom > GetSystemMetrics(SM_CYSCREEN) + kOffScreen) {
    return;
  }
  bool zoomed = ::IsZoomed(m_hDialog) != 0;
  // A maximised window writes only STATE, which keeps the sides saved earlier for its normal size.
  if (!zoomed) {
    const struct {
      const char* key;
      LONG value;
    } sides[] = {{"LEFT", rect.left}, {"TOP", rect.top}, {"RIGHT", rect.right}, {"BOTTOM", rect.bottom}};
    for (const auto& s : sides) {
      WritePrivateProfileStringA(m_strSection, s.key, std::to_string(s.value).c_str(), m_strIniFile);
    }
  }
  WritePrivateProfileStringA(m_strSection, "STATE", zoomed ? "1" : "0", m_strIniFile);
}
