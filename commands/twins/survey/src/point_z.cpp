/*
 * Writes the no-elevation value before the search, so that a search without result leaves it
 * standing.
 */
#include "surveypoint/point_z.h"

#include "surveypoint/find_point.h"

void GetSurveyPointZ(KCmdData* cmd, PT point, double* z) {
  if (z == nullptr) return;
  *z = 1e-16;
  if (cmd != nullptr && cmd->m_pDocument != nullptr) FindSurveyPointZ(cmd->m_pDocument, point, z);
}
