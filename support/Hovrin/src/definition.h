// The definition of part type 2378 and the column tables it is built from.
#pragma once

#include "Falvor/falvor.h"

// A new definition of part type 2378 with its three record types, for the
// caller to delete; NULL when it cannot be built.
FalvorDef* BuildPartDef();
