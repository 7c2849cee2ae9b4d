/*
 * Constructor and destructor work as a pair: the value and the read flag stored by the first
 * decide what the second writes, if anything.
 */
#include "survey_func.h"

#include "surveypoint/display_switch.h"
#include "surveypoint/point_z.h"

namespace {
constexpr unsigned char kDisplayOn = 2;
}  // namespace

CSurveyTanioreGcsrFunc::CSurveyTanioreGcsrFunc(KCmdData* cmd)
    : KDmTanioreGcsrFuncX(cmd), m_pCmd(cmd) {
  m_nSavedDisplay = SetSurveyDisplay(cmd, 1, kDisplayOn, &m_bDisplayRead);
  m_lpfncProc = &GetSurveyPointZ;
}

CSurveyTanioreGcsrFunc::~CSurveyTanioreGcsrFunc() {
  if (m_bDisplayRead) SetSurveyDisplay(m_pCmd, 0, m_nSavedDisplay);
}
