/*
 * Ties a form page to the base line its caller owns. A pick is opened as an element and fed to the
 * line, while undo and reset change the line first and redraw the views afterwards, so that the
 * views show the new points. The document, command data, cursor and button are each looked up at
 * the time of use and skipped when null.
 */
#include "enclosure/base_line_page.h"

#include <memory>

#include "Bormel/functions.h"
#include "Pendrel/cmddata.h"
#include "Pendrel/document.h"
#include "enclosure/ids.h"

namespace {

void RedrawViews(CKCadForm& page) {
  if (CKDocument* document = page.GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
}

UMBREL* DrawingOf(const CKCadForm& page) {
  KCmdData* cmd = page.GetCmdData();
  return cmd != nullptr ? cmd->GetUMBREL() : nullptr;
}

}  // namespace

EnclosurePick EnclosureTakePick(CKCadForm& page, EnclosureBaseLine& line, const BORMEL_ELMPICK& record) {
  EnclosurePick result = EnclosurePick::Ignored;
  MTRX toPage;
  std::unique_ptr<UMBRELELM> element(Bormel_CreateElm(DrawingOf(page), record.nElmNo, &toPage));
  if (element != nullptr) result = line.TakeElement(*element, toPage, record.pt);
  // The line has copied the points it needs, so the element can go before the button is updated.
  element.reset();
  EnclosureEnableDraw(page, line);
  return result;
}

void EnclosureUndoPoint(CKCadForm& page, EnclosureBaseLine& line) {
  if (line.GetCount() == 0) return;
  CKCadGcsr* cursor = page.GetFormGcsr();
  // Monitoring is off while the points change and the views redraw. The empty line returns before
  // this, so each switch-off is paired with the switch-on below.
  if (cursor != nullptr) cursor->MonitorOFF();
  line.UndoPoint();
  RedrawViews(page);
  if (cursor != nullptr) cursor->MonitorON();
}

void EnclosureResetBaseLine(CKCadForm& page, EnclosureBaseLine& line) {
  if (CWnd* button = page.GetDlgItem(enclosure::kDraw)) button->EnableWindow(FALSE);
  line.Clear();
  RedrawViews(page);
}

void EnclosureEnableDraw(CKCadForm& page, const EnclosureBaseLine& line) {
  if (CWnd* button = page.GetDlgItem(enclosure::kDraw)) button->EnableWindow(line.GetCount() > 1 ? TRUE : FALSE);
}

int EnclosureUpdateUI(const EnclosureBaseLine& line, CCmdUI* ui) {
  if (ui == nullptr) return 0;
  switch (ui->m_nID) {
    case enclosure::kMenuUndo:
      ui->Enable(line.GetCount() >= 1 ? TRUE : FALSE);
      return 1;
    case enclosure::kMenuDraw:
      // One point can be taken back but not drawn, hence the different threshold from the undo
      // item.
      ui->Enable(line.GetCount() >= 2 ? TRUE : FALSE);
      return 1;
    default:
      return 0;
  }
}
