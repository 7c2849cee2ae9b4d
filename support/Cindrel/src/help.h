// The library's help-context table.
#pragma once

#include "command/help_table.h"

const command::HelpContextTable& CindrelHelp();
