/* A C program builds against the library's header and calls it. */
#include <stdio.h>
#include <string.h>

#include "Colvane/colvane.h"

/* Each exit code from 1 to 5 names the step that failed, since there is no test framework here; 0
   means the calls worked. */
int main(void) {
  JdnCalJkn jkn;
  JdnSokDat rec;
  double height = 12.5;
  double got = 0.0;
  int id = 0;
  Jdn_NulCalJkn(&jkn);
  Jdn_NulSokDat(0, &rec);
  if (jkn.heightRule.digits != 3 || rec.u.lv.stakeIsDiff != 1) return 1;
  if (Jdn_AddBM_High("BM1", &height) != 0 || Jdn_GetBM_High("BM1", &got) != 0 || got != 12.5) return 2;
  /* The first section added to an empty book gets id 1. */
  if (Jdn_AddKukan(0, "BM1", "BM2", &id) != 0 || id != 1) return 3;
  Jdn_OpnSokDat(id, 1, 0);
  rec.kind = JDN_KIND_START_BM;
  strcpy(rec.name, "BM1");
  if (Jdn_AddSokDat(&rec) != 0 || Jdn_ClsSokDat() != 0) return 4;
  if (Jdn_ClsLib() != 0) return 5;
  puts("ok");
  return 0;
}
