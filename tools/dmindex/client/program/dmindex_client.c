/* An outside host program: built against the installed control library
 * alone, it fills a job INI with two source files and reads them back.
 * Exits non-zero at the first unexpected result. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Ferolt/ferolt.h"

int main(void) {
  char job[] = "/tmp/dmindex-client-XXXXXX";
  char path[300];
  char file[260];
  char title[260];
  int result = 0;
  TavikHandle h;
  if (mkdtemp(job) == NULL) return 1;
  snprintf(path, sizeof path, "%s/job.ini", job);
  h = Tavik_Start(path);
  if (h == NULL) result = 2;
  if (result == 0) {
    Tavik_AppendSrcFile(h, "a.dm", "A");
    Tavik_AppendSrcFile(h, "b.dm", "B");
    if (Tavik_GetSrcFileCount(h) != 2) result = 3;
  }
  if (result == 0 && (Tavik_GetSrcFile(h, 1, file, title) != 1 || strcmp(file, "b.dm") != 0 ||
                      strcmp(title, "B") != 0))
    result = 4;
  if (result == 0 && Tavik_GetSrcFile(h, 2, file, title) != 0) result = 5;
  Tavik_End(h);
  remove(path);
  remove(job);
  if (result != 0) {
    fprintf(stderr, "dmindex client: step %d failed\n", result);
    return result;
  }
  puts("control library called");
  return 0;
}
