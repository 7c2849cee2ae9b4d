// The host's CAD user-interface library: the cursor and command-function
// base, forms, pages, frames and sheets, edits and coordinate pairs, and its
// functions.
#pragma once

#include "Bormel/cadgcsr.h"
#include "Bormel/edit.h"
#include "Bormel/form.h"
#include "Bormel/functions.h"
#include "Bormel/notify.h"
