// The command function of the survey contour-auto command: the host's survey
// valley/ridge command function (Orvent) whose elevation callback is the
// elevation of the survey point nearest to a picked point (GetSurveyPointZ,
// surveypoint/point_z.h), set by NewSurveyTanioreFunc. While it lives the
// survey point display of the command's document is on: a switch that is 0
// is set to 2 when the function is made (inside SCREENEDIT), and the value
// read then is put back when it is destroyed (by the host, or by the
// skeleton when the cursor refuses its mode); a switch that was not there to
// be read (no survey data) is never written.
#pragma once

#include "Orvent/taniore.h"

class CSurveyTanioreGcsrFunc : public _KContaTanioreGcsrFuncX {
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

// The skeleton's function factory (command/plugin_entry.h): the function
// with its elevation callback set; the caller owns it.
CKCadGcsrFunc* NewSurveyTanioreFunc(KCmdData* cmd);
