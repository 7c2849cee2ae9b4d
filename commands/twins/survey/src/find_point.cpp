/*
 * Turns a picked point into a survey point number and that number into an elevation, writing *z
 * only once a number is found.
 */
#include "surveypoint/find_point.h"

#include "Sandrik/subdata.h"
#include "surveypoint/point_elevation.h"

void FindSurveyPointZ(CKDocument* document, PT point, double* z) {
  if (document == nullptr || z == nullptr) return;
  CKDocView* view = document->_GetFirstView();
  CObject* sub = document->GetSubData();
  if (view == nullptr || sub == nullptr || !sub->IsKindOf(RUNTIME_CLASS(CKSandrikSubData))) return;
  auto* survey = static_cast<CKSandrikSubData*>(sub);
  unsigned short page = view->GetPageOrder();
  MTRX m;
  // The matrix serves only as a test that the page has one; the search takes the page number.
  if (survey->GetUPMtrx(page, m) == 0) return;
  ULONG no = survey->SearchZa(kSurveyPickRadius, point, page);
  if (no == 0xFFFFFFFFu) return;
  *z = GetSurveyPointElevation(no);
}
