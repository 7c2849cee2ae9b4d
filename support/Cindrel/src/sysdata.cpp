/*
 * Goes from the application through the current part-system number to the database handle, afresh
 * at each call.
 */
#include "sysdata.h"

#include "Pendrel/app.h"
#include "Pendrel/part_system.h"

void* CurrentSystemDatabase() {
  CKApp* app = KorGetApp();
  if (app == nullptr) return nullptr;
  KorvaSysData* data = app->GetPartSysData(app->GetPartSysNo());
  return data != nullptr ? data->GetDatabase() : nullptr;
}
