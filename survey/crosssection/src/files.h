// File access of a handle: opening, closing and deleting its one file, and
// the section readers and writers of the four formats by format type.
#pragma once

#include "store.h"

namespace brennic {

int FileOpen(OdnStore& store, const char* path, int mode);
int FileClose(OdnStore& store);
int DeleteFile(OdnStore& store, const char* path);
int GetDataCnt(OdnStore& store, int type);
int Read(OdnStore& store, int type);
int WriteStart(OdnStore& store, int type, int append);
int Write(OdnStore& store, int type);
int WriteFinish(OdnStore& store, int type);

}  // namespace brennic
