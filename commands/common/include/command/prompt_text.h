// The prompt-line and context-help sentences of the command pages, built
// from an item's name. Each returns a new text; a NULL argument counts as an
// empty text.
//
//   MakePickPrompt("切取線")       切取線を指示して下さい。
//   MakeInputPrompt("延長距離")    延長距離を入力して下さい。
//   MakeSetPrompt("配置位置")      配置位置を設定して下さい。
//   MakePickXYPrompt("配置位置")   配置位置の座標を指示して下さい。
//   MakeXInputHelp("開始点")       開始点の座標 Xを入力して下さい。
//   MakeCheckHint("複数の要素をピック")  チェックを ON にすると複数の要素をピックできます。
//   MakeCtxHelp("要素", "結合")    要素を結合します。
#pragma once

#include "mfc/string.h"

// "%sを%s%s" with (item, verb, ending).
CString MakePrompt(const char* item, const char* verb, const char* ending);
// MakePrompt with (item, "指示", "して下さい。").
CString MakePickPrompt(const char* item);
// MakePrompt with (item, "入力", "して下さい。").
CString MakeInputPrompt(const char* item);
// MakePrompt with (item, "設定", "して下さい。").
CString MakeSetPrompt(const char* item);
// "チェックを ON にすると%sできます。" with (text).
CString MakeCheckHint(const char* text);
// "%sを%sします。" with (object, action).
CString MakeCtxHelp(const char* object, const char* action);
// "%sの%sを%s%s" with (label, axis, "入力", "して下さい。").
CString MakeCoordInputHelp(const char* label, const char* axis);
// MakeCoordInputHelp with (label, "座標 X") and (label, "座標 Y").
CString MakeXInputHelp(const char* label);
CString MakeYInputHelp(const char* label);
// "%sの座標を%s%s" with (label, "指示", "して下さい。").
CString MakePickXYPrompt(const char* label);
