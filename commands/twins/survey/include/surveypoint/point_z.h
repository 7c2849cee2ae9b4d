// The elevation callback of a valley/ridge command on a survey document.
#pragma once

#include "Pendrel/cmddata.h"
#include "Wendor/core.h"

// *z := 1e-16 (no elevation), then, on the command's document,
// FindSurveyPointZ(document, point, z). A NULL z does nothing.
void GetSurveyPointZ(KCmdData* cmd, PT point, double* z);
