/*
 * Builds Japanese prompt and help sentences by filling fixed patterns with the caller's words. The
 * pick, input and set prompts share MakePrompt(), and the X and Y helps share
 * MakeCoordInputHelp().
 */
#include "command/prompt_text.h"

namespace {

// Null becomes an empty string, so MakePickPrompt(nullptr) still gives a sentence, one that starts
// at the particle.
CString Text(const char* s) { return CString(s != nullptr ? s : ""); }

}  // namespace

CString MakePrompt(const char* item, const char* verb, const char* ending) {
  CString out;
  out.Format("%sを%s%s", Text(item), Text(verb), Text(ending));
  return out;
}

CString MakePickPrompt(const char* item) { return MakePrompt(item, "指示", "して下さい。"); }

CString MakeInputPrompt(const char* item) { return MakePrompt(item, "入力", "して下さい。"); }

CString MakeSetPrompt(const char* item) { return MakePrompt(item, "設定", "して下さい。"); }

CString MakeCheckHint(const char* text) {
  CString out;
  out.Format("チェックを ON にすると%sできます。", Text(text));
  return out;
}

CString MakeCtxHelp(const char* object, const char* action) {
  CString out;
  out.Format("%sを%sします。", Text(object), Text(action));
  return out;
}

// With "開始点" and "座標 X" this gives "開始点の座標 Xを入力して下さい。".
CString MakeCoordInputHelp(const char* label, const char* axis) {
  CString out;
  out.Format("%sの%sを%s%s", Text(label), Text(axis), CString("入力"), CString("して下さい。"));
  return out;
}

CString MakeXInputHelp(const char* label) { return MakeCoordInputHelp(label, "座標 X"); }

CString MakeYInputHelp(const char* label) { return MakeCoordInputHelp(label, "座標 Y"); }

CString MakePickXYPrompt(const char* label) {
  CString out;
  out.Format("%sの座標を%s%s", Text(label), CString("指示"), CString("して下さい。"));
  return out;
}
