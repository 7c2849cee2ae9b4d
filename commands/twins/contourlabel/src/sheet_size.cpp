/*
 * Lets the host resize first, then tells the active page of minimising or showing again if it
 * takes the hook.
 */
#include "contourlabel/sheet_size.h"

void ContourLabelSheetSize(CKCadSheet& sheet, UINT type, int cx, int cy) {
  sheet.CKCadFrame::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && type != SIZE_MAXSHOW) return;
  auto* hook = dynamic_cast<ContourLabelSizeHook*>(sheet.GetActivePage());
  if (hook != nullptr) hook->OnSheetSize(type == SIZE_MINIMIZED ? 1 : 0);
}
