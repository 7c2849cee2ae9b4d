/*
 * Walks from the application to its active part document, the survey database and its handle, then
 * reads one record, giving up with 0.0 at the first step that fails.
 */
#include "surveypoint/point_elevation.h"

#include <memory>
#include <new>

#include "Pendrel/app.h"
#include "Yelmor/yelmor.h"
#include "Zarvin/partdoc.h"

double GetSurveyPointElevation(ULONG pointNo) {
  CKApp* app = KorGetApp();
  CKDocument* active = app != nullptr ? app->GetActiveDocument() : nullptr;
  if (active == nullptr || !active->IsKindOf(RUNTIME_CLASS(CKPartDocument))) return 0.0;
  CObject* db = static_cast<CKPartDocument*>(active)->GetSvySysDB();
  if (db == nullptr || !db->IsKindOf(RUNTIME_CLASS(KorvaSvySysDB))) return 0.0;
  ULONG handle = static_cast<KorvaSvySysDB*>(db)->m_hZaDB;
  if (handle == 0) return 0.0;
  std::unique_ptr<CYelmor> points(new (std::nothrow) CYelmor(handle));
  if (points == nullptr) return 0.0;
  SvyZaRec rec;
  // Both bits are tested together: flags 0x30 masked with 0x30 stay 0x30, not 0x10, so the point
  // counts as having no elevation.
  if (points->GetRec(pointNo, rec) == 0 || (rec.flags & (SVYZA_HASZ | SVYZA_NOZ)) != SVYZA_HASZ) return 0.0;
  return rec.z;
}
