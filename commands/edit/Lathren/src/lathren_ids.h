// The trim command's dialog template, control ids and menu command.
#pragma once

#include "win/types.h"

namespace lathren {
inline constexpr UINT kTrimForm = 23000;
inline constexpr int kCuttingEdit = 22000;  // the cutting pieces ("切取線")
inline constexpr int kPartEdit = 22002;     // the part to cut away ("切取部")
inline constexpr int kMultiPick = 22003;    // "追加ﾋﾟｯｸ"
inline constexpr UINT kBackCmd = 33360;     // "戻る": drops the last cutting piece
}  // namespace lathren
