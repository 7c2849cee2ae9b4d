/* A C program builds against the library's header and calls it. */
#include <stdio.h>
#include <string.h>

#include "Ferolt/ferolt.h"

int main(void) {
  char buffer[260];
  TavikSettingData data;
  TavikHandle h = Tavik_Start(NULL);
  if (h == NULL) return 1;
  memset(&data, 0, sizeof data);
  if (Tavik_SetSettingData(h, &data) != 0 || Tavik_GetMakeFile(h, buffer) != 0) return 2;
  if (Tavik_Create(h, 0, "x", 0, NULL) != 0) return 3;
  Tavik_End(h);
  puts("ok");
  return 0;
}
