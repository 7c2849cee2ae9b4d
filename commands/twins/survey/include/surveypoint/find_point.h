// The elevation of the survey point nearest to a point picked on the screen.
#pragma once

#include "Pendrel/document.h"
#include "Wendor/core.h"

// The search radius around the picked point (page units).
inline constexpr double kSurveyPickRadius = 0.1;

// *z := GetSurveyPointElevation of the survey point of the document's
// survey data nearest to `point` (page coordinates) within
// kSurveyPickRadius on the page of the document's first view. *z is left as
// it was when there is no view, no survey data (CKSandrikSubData), no survey
// matrix for that page (GetUPMtrx) or no point within the radius; a NULL
// document or z does nothing.
void FindSurveyPointZ(CKDocument* document, PT point, double* z);
