#include "files.h"

namespace brennic {

namespace {
bool KnownType(int type) { return type >= ODN_FMT_OUDAN && type <= ODN_FMT_SIMA_LINK; }
}  // namespace

// No format is readable or writable yet: no file opens.
int FileOpen(OdnStore& store, const char*, int) {
  store.CloseFile();
  return ODN_ERR_FILE;
}

int FileClose(OdnStore& store) {
  store.CloseFile();
  return ODN_OK;
}

int DeleteFile(OdnStore& store, const char*) {
  store.CloseFile();
  return ODN_OK;
}

int GetDataCnt(OdnStore&, int type) { return KnownType(type) ? ODN_ERR_FILE : ODN_ERR_FORMAT; }
int Read(OdnStore&, int type) { return KnownType(type) ? ODN_ERR_FILE : ODN_ERR_FORMAT; }
int WriteStart(OdnStore&, int type, int) { return KnownType(type) ? ODN_ERR_FILE : ODN_ERR_FORMAT; }
int Write(OdnStore&, int type) { return KnownType(type) ? ODN_ERR_FILE : ODN_ERR_FORMAT; }
int WriteFinish(OdnStore&, int type) { return KnownType(type) ? ODN_ERR_FILE : ODN_ERR_FORMAT; }

}  // namespace brennic
