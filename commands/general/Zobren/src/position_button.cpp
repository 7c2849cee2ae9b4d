/*
 * Shows a 3 × 3 grid of icons as one button and sends the number of the clicked cell, 1 to 9, to
 * the button's owner. Drawing and clicking both take the current cursor position and let CellAt
 * find the cell. DrawItem depends on the owner-draw style, which is set when the window is
 * subclassed and kept by OnSetStyle.
 */
#include "position_button.h"

#include <algorithm>

#include "mfc/gdi.h"
#include "zobren_ids.h"

namespace {

constexpr int kIconSize = 20;  // pixels
// Indexed by row from the top, so the numbers lie as on a numeric keypad: column 0, row 2 is the
// lower left and gives 1.
constexpr int kPositions[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};

}  // namespace

BEGIN_MESSAGE_MAP(CTextPositionButton, CButton)
  ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
  ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CTextPositionButton::CTextPositionButton(HINSTANCE icons) : m_hIcons(icons) {}

CTextPositionButton::~CTextPositionButton() = default;

int CTextPositionButton::CellPosition(int column, int row) {
  return column >= 0 && column < 3 && row >= 0 && row < 3 ? kPositions[row][column] : 0;
}

bool CTextPositionButton::CellAt(int x, int y, int width, int height, int* column, int* row) {
  // Cells are whole pixels. At width 62 a cell is 20 wide, and x = 61 would give column 3; the min
  // puts such leftover pixels in the last column. A side under 3 gives a cell of 0 and is refused
  // before the division.
  int cellWidth = width / 3;
  int cellHeight = height / 3;
  if (cellWidth == 0 || cellHeight == 0 || x < 0 || y < 0 || x >= width || y >= height) return false;
  *column = std::min(x / cellWidth, 2);
  *row = std::min(y / cellHeight, 2);
  return true;
}

void CTextPositionButton::SetEnabled(bool enabled) {
  BYTE flag = enabled ? 1 : 0;
  if (flag == m_bEnabled) return;
  m_bEnabled = flag;
  if (m_hWnd != nullptr) Invalidate();
}

void CTextPositionButton::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

LRESULT CTextPositionButton::OnSetStyle(WPARAM style, LPARAM redraw) {
  // Windows sends BM_SETSTYLE when the default button changes, which would replace the owner-draw
  // type and end the calls to DrawItem.
  return DefWindowProc(BM_SETSTYLE, (style & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_OWNERDRAW, redraw);
}

void CTextPositionButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* target = item != nullptr ? CDC::FromHandle(item->hDC) : nullptr;
  if (target == nullptr) return;
  CRect face(item->rcItem);
  CBitmap bitmap;  // outlives the context it is selected into
  CDC memory;
  if (!memory.CreateCompatibleDC(target) || !bitmap.CreateCompatibleBitmap(target, face.Width(), face.Height())) return;
  CBitmap* old = memory.SelectObject(&bitmap);
  CBrush* shadow = CBrush::FromHandle(GetSysColorBrush(COLOR_BTNSHADOW));
  memory.FillRect(&face, CBrush::FromHandle(GetSysColorBrush(COLOR_WINDOW)));
  memory.FrameRect(&face, shadow);

  int cellWidth = face.Width() / 3;
  int cellHeight = face.Height() / 3;
  UINT state = IsEnabled() ? DSS_NORMAL : DSS_DISABLED;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Icon ids run row by row from the top left, unlike the positions: the lower left cell is
      // kFirstIcon + 6 but position 1.
      UINT id = zobren::kFirstIcon + static_cast<UINT>(row * 3 + column);
      // Shared icons are cached by the system, so loading them at each paint piles up no handles,
      // and they must not be destroyed here.
      auto icon = static_cast<HICON>(::LoadImageA(m_hIcons, MAKEINTRESOURCE(id), IMAGE_ICON, kIconSize, kIconSize,
                                                  LR_SHARED));
      if (icon == nullptr) continue;
      CPoint at(face.left + column * cellWidth + (cellWidth - kIconSize) / 2,
                face.top + row * cellHeight + (cellHeight - kIconSize) / 2);
      memory.DrawState(at, CSize(kIconSize, kIconSize), icon, state);
    }
  }
  if ((item->itemState & ODS_SELECTED) != 0 && IsEnabled()) {
    POINT cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    int column = 0, row = 0;
    if (CellAt(cursor.x, cursor.y, face.Width(), face.Height(), &column, &row) && !(column == 1 && row == 1)) {
      CRect cell(face.left + column * cellWidth + 1, face.top + row * cellHeight + 1,
                 face.left + (column + 1) * cellWidth - 1, face.top + (row + 1) * cellHeight - 1);
      memory.FrameRect(&cell, shadow);
    }
  }
  target->BitBlt(face.left, face.top, face.Width(), face.Height(), &memory, 0, 0, SRCCOPY);
  // The old bitmap goes back in so that ours is no longer selected when it is deleted.
  memory.SelectObject(old);
}

void CTextPositionButton::OnClicked() {
  if (!IsEnabled()) return;
  POINT cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  CRect client;
  GetClientRect(&client);
  int column = 0, row = 0;
  if (!CellAt(cursor.x, cursor.y, client.Width(), client.Height(), &column, &row)) return;
  CWnd* target = GetOwner();
  if (target == nullptr) target = GetParent();
  if (target != nullptr) target->SendMessage(zobren::kPositionMessage, 0, CellPosition(column, row));
}
