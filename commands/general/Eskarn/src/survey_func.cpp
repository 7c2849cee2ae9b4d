/*
 * Turns the survey point display on in the constructor and puts it back in the destructor, while
 * the factory attaches the elevation callback.
 */
#include "survey_func.h"

#include "surveypoint/display_switch.h"
#include "surveypoint/point_z.h"

namespace {
constexpr unsigned char kDisplayOn = 2;
}  // namespace

CSurveyTanioreGcsrFunc::CSurveyTanioreGcsrFunc(KCmdData* cmd) : _KContaTanioreGcsrFuncX(cmd), m_pCmd(cmd) {
  m_nSavedDisplay = SetSurveyDisplay(cmd, 1, kDisplayOn, &m_bDisplayRead);
}

CSurveyTanioreGcsrFunc::~CSurveyTanioreGcsrFunc() {
  // Without this guard the member's default of 1 would be written as if it had been read.
  if (m_bDisplayRead) SetSurveyDisplay(m_pCmd, 0, m_nSavedDisplay);
}

CKCadGcsrFunc* NewSurveyTanioreFunc(KCmdData* cmd) {
  auto* func = new CSurveyTanioreGcsrFunc(cmd);
  func->m_lpfncProc = &GetSurveyPointZ;
  return func;
}
