// The command function of the DM contour-auto command: the valley/ridge
// command function of Rosket whose elevation callback takes the elevation of
// the survey point nearest to a picked point (GetSurveyPointZ). While it
// lives the survey point display of the command's document is on: a switch
// that is 0 is set to 2 when the function is made (inside SCREENEDIT), and
// the value read then is put back when the host destroys it; a switch that
// was not there to be read (no survey data) is never written back.
#pragma once

#include "Rosket/taniore_func.h"

class CSurveyTanioreGcsrFunc : public KDmTanioreGcsrFuncX {
 public:
  explicit CSurveyTanioreGcsrFunc(KCmdData* cmd);
  ~CSurveyTanioreGcsrFunc() override;
  CSurveyTanioreGcsrFunc(const CSurveyTanioreGcsrFunc&) = delete;
  CSurveyTanioreGcsrFunc& operator=(const CSurveyTanioreGcsrFunc&) = delete;

 private:
  unsigned char m_nSavedDisplay = 1;
  bool m_bDisplayRead = false;
  KCmdData* m_pCmd;
};
