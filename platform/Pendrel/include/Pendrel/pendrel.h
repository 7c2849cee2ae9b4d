// The host CAD frame: application, documents and views, command data, the
// graphic cursor, command functions, selection highlights, draw requests.
#pragma once

#include "Pendrel/app.h"
#include "Pendrel/cmddata.h"
#include "Pendrel/document.h"
#include "Pendrel/gcsr.h"
#include "Pendrel/survey_document.h"
