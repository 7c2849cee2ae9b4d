// The survey point display of the command's document: the switch at byte 72
// of the top block of the survey conditions (SvyPzDocJkn_Blk::dispSw) of the
// document's survey data (CKSandrikSubData), held at a value while a
// command runs.
#pragma once

#include "Pendrel/cmddata.h"

// Sets the switch to `value` and returns the value it had. It is left alone
// (and its value returned) when `onlyIfOff` is nonzero and the switch is not
// 0, or when it already is `value`. A change is propagated to every page's
// block (SetAllBlkSw), marks the document changed (SetModifiedFlag) and is
// shown (CKDocument::RefreshSubData). Without a document or without survey
// data nothing is changed and 1 is returned; *read (when not NULL) tells
// whether a switch was read at all, so that a caller restores only a value
// that was there.
unsigned char SetSurveyDisplay(KCmdData* cmd, int onlyIfOff, unsigned char value, bool* read = nullptr);
