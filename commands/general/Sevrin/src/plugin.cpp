// The contour elevation label command: its help contexts and command
// function.
#include "command/plugin_entry.h"
#include "label_sheet.h"

namespace {

// Two entries of one library and title; SCREENEDIT pushes the first.
constexpr command::HelpEntry kHelp[] = {{0, "Sevrin.dll", 0, "標高記入ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"},
                                        {0, "Sevrin.dll", 1, "標高記入ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CElevLabelGcsrFunc>,
};
