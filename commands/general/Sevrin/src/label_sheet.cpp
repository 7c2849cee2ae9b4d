/*
 * Forwards the sheet's size messages, with the sheet itself, to the size handling shared through
 * contourlabel.
 */
#include "label_sheet.h"

BEGIN_MESSAGE_MAP(CElevLabelSheet, CGeneralSheetOf<CElevLabelPage>)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CElevLabelSheet::CElevLabelSheet(CKCadGcsr* cursor, CWnd* parent) : CGeneralSheetOf(cursor, parent) {}

CElevLabelSheet::~CElevLabelSheet() = default;

void CElevLabelSheet::OnSize(UINT type, int cx, int cy) { ContourLabelSheetSize(*this, type, cx, cy); }
