/* An outside survey program: built against the installed cross-section and
 * profile libraries alone, it keeps a known point in a cross-section field
 * book and a bench mark height in the profile field book. Exits non-zero at
 * the first unexpected result. */
#include <stdio.h>
#include <string.h>

#include "Brennic/brennic.h"
#include "Colvane/colvane.h"

static int CrossSection(void) {
  OdnHandle h = Odn_OpnLib();
  OdnPtInfo pt;
  if (h == NULL) return 1;
  if (Odn_InitOdnJkn(h) != ODN_OK) return 2;
  memset(&pt, 0, sizeof pt);
  pt.kind = 2;
  strcpy(pt.name, "C");
  pt.height = pt.kl = 100.0;
  pt.calcHeight = pt.calcKl = ODN_UNSET;
  if (Odn_AddPtInfo(h, &pt) != 0 || Odn_GetPtInfo_Cnt(h) != 1) return 3;
  memset(&pt, 0, sizeof pt);
  if (Odn_GetPtInfo(h, 0, &pt) != ODN_OK || strcmp(pt.name, "C") != 0 || pt.height != 100.0) return 4;
  if (Odn_GetPtInfo(h, 1, &pt) != ODN_ERR_INDEX) return 5;
  return Odn_ClsLib(h) == ODN_OK ? 0 : 6;
}

static int Profile(void) {
  double height = 12.5;
  double got = 0.0;
  if (Jdn_AddBM_High("BM1", &height) != 0 || Jdn_GetBM_High("BM1", &got) != 0 || got != 12.5) return 11;
  return Jdn_ClsLib() == 0 ? 0 : 12;
}

int main(void) {
  int result = CrossSection();
  if (result == 0) result = Profile();
  if (result != 0) {
    fprintf(stderr, "survey client: step %d failed\n", result);
    return result;
  }
  puts("cross-section and profile libraries called");
  return 0;
}
