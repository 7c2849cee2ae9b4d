/* The control library of the index creation program: a host fills a job INI
 * file (section "TavikToolDef") through the setters, runs the program on it
 * with Tavik_Create and reads the results back through the getters. Every
 * setter writes the job INI at once and every getter reads it at once; the
 * library keeps no state but the handles.
 *
 * A handle holds the job INI path (at most 259 bytes). An empty handle, NULL
 * or one made from a NULL path, makes every operation do nothing and return
 * 0. A NULL text, record or buffer also gives 0 with nothing written. Texts
 * are CP932, NUL-terminated; out buffers hold 260 bytes.
 *
 * Tavik_Create starts the program as a process of its own from an argument
 * vector: the program path P, then "/H<parent>" (parent not 0), "/A1" (show
 * 0: unattended) and "/I<job INI path>" (a handle with a path), each left out
 * when it does not apply; no text of P or the path can add a switch. It
 * waits for the program's end, serving the calling thread's posted messages
 * every millisecond when a parent is given. The exit code: 0 index made, 1
 * cancelled or not made, -1 not started or the single-instance lock not had,
 * -2 another instance running.
 *
 * Includable from C. */
#ifndef FEROLT_FEROLT_H
#define FEROLT_FEROLT_H

#include <stddef.h>

#include "win/export.h"

#ifdef __cplusplus
#define FEROLT_STATIC_ASSERT(e, m) static_assert(e, m)
extern "C" {
#else
#define FEROLT_STATIC_ASSERT(e, m) _Static_assert(e, m)
#endif

typedef void* TavikHandle;

#pragma pack(push, 1)
/* The settings of Tavik_SetSettingData. The texts are read up to their NUL
 * and at most 30 bytes (cut at a character boundary), NUL or not. */
typedef struct TavikSettingData {
  unsigned char reserved[4]; /* not read */
  char OrgName[31];
  unsigned short BookYear;
  char BookName[31];
} TavikSettingData;
#pragma pack(pop)

FEROLT_STATIC_ASSERT(sizeof(TavikSettingData) == 68, "TavikSettingData is 68 bytes");
FEROLT_STATIC_ASSERT(offsetof(TavikSettingData, OrgName) == 4, "OrgName at 4");
FEROLT_STATIC_ASSERT(offsetof(TavikSettingData, BookYear) == 35, "BookYear at 35");
FEROLT_STATIC_ASSERT(offsetof(TavikSettingData, BookName) == 37, "BookName at 37");

/* A new handle for the job INI `jobIni`, whose folder must exist; NULL when
 * it does not, when the path has no folder part or is 260 bytes or more, or
 * when no memory is left. NULL `jobIni`: an empty handle. Freed by
 * Tavik_End. */
SUITE_EXPORT TavikHandle Tavik_Start(const char* jobIni);
/* Frees the handle; NULL is ignored. */
SUITE_EXPORT void Tavik_End(TavikHandle h);
/* Runs the program `program` (not NULL, not empty, under 260 bytes) on the
 * job and waits for it: non-zero only when it ran and exited with 0. The exit
 * code goes to `exitCode` (NULL: not kept); -1 when nothing was started: an
 * unattended run (show 0) needs a job INI path. */
SUITE_EXPORT int Tavik_Create(TavikHandle h, int parent, const char* program, int show, int* exitCode);

/* The setters give 1 when every write succeeded, else 0. */
SUITE_EXPORT int Tavik_SetDmToolIniLogFile(TavikHandle h, const char* toolIni, const char* logFile);
SUITE_EXPORT int Tavik_SetDlgIniFile(TavikHandle h, const char* dlgIni);
/* Bits 0 to 4: SrcNoIncDec, SrcDspTitle, MakeInpTitle, KeiHide, SettingHide. */
SUITE_EXPORT int Tavik_SetToolOp(TavikHandle h, unsigned char flags);
SUITE_EXPORT int Tavik_SetKei(TavikHandle h, unsigned char kei);
SUITE_EXPORT int Tavik_SetSettingData(TavikHandle h, const TavikSettingData* data);
/* Appends an entry: SrcFile_<n>, SrcTitle_<n>, then SrcCount = n. */
SUITE_EXPORT void Tavik_AppendSrcFile(TavikHandle h, const char* file, const char* title);
/* SrcCount; absent or negative: 0. */
SUITE_EXPORT int Tavik_GetSrcFileCount(TavikHandle h);
/* Entry `index` (from 0) into `file` and `title` (absent keys: empty texts);
 * 1, or 0 when index is not below the count. */
SUITE_EXPORT int Tavik_GetSrcFile(TavikHandle h, unsigned int index, char* file, char* title);
/* SrcCount = 0; the old entries stay in the file, unread. */
SUITE_EXPORT int Tavik_ClearSrcFile(TavikHandle h);
SUITE_EXPORT int Tavik_SetMakeFile(TavikHandle h, const char* file);
/* Copies MakeFile (absent: an empty text) and returns its length + 1. */
SUITE_EXPORT int Tavik_GetMakeFile(TavikHandle h, char* buffer);
SUITE_EXPORT int Tavik_SetMakeTitle(TavikHandle h, const char* title);
SUITE_EXPORT int Tavik_GetMakeTitle(TavikHandle h, char* buffer);
SUITE_EXPORT int Tavik_SetMakeTitleLng(TavikHandle h, int length);

#ifdef __cplusplus
}
#endif

#endif /* FEROLT_FEROLT_H */
