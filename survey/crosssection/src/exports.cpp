// The Odn_ exports: each checks its handle against the registry of live
// stores and its pointers, then works on the store. No exception leaves.
#include <cstring>
#include <new>

#include "Brennic/brennic.h"
#include "files.h"
#include "profile.h"
#include "reduce.h"
#include "store.h"
#include "survey/library_app.h"

namespace {

using brennic::KsnList;

CLibraryApp theApp;

// The handle is resolved before the body runs, so a dead handle is reported ahead of a null
// pointer or a bad index. Whatever the body returns goes to the caller unchanged, which lets one
// wrapper serve calls that return a status, a count or a new index.
template <class Body>
int OnStore(OdnHandle handle, Body&& body) {
  OdnStore* store = brennic::LiveStore(handle);
  if (store == nullptr) return ODN_ERR_HANDLE;
  try {
    // The body runs to its end before this function returns and is not kept, so the callers'
    // lambdas may capture their parameters by reference.
    return body(*store);
  } catch (...) {  // allocation is all that can throw
    return ODN_ERR_MEMORY;
  }
}

// Copies the whole record byte by byte, so T must stay a plain C struct without owning members. On
// a null pointer the stored record keeps its old contents.
template <class T>
int CopyIn(T& record, const T* in) {
  if (in == nullptr) return ODN_ERR_POINTER;
  std::memcpy(&record, in, sizeof(T));
  return ODN_OK;
}

template <class T>
int CopyOut(const T& record, T* out) {
  if (out == nullptr) return ODN_ERR_POINTER;
  std::memcpy(out, &record, sizeof(T));
  return ODN_OK;
}

// Narrows the size to the int that the C interface returns; an empty list gives 0.
template <class T>
int Count(const std::vector<T>& list) {
  return static_cast<int>(list.size());
}

// With three items, indexes 0 to 2 pass while -1 and 3 fail. An empty list accepts no index.
template <class T>
bool InRange(const std::vector<T>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// The pointer is tested before the index, so a null pointer with a bad index gives
// ODN_ERR_POINTER. On either error the caller's record is left untouched.
template <class T>
int GetAt(const std::vector<T>& list, int index, T* out) {
  if (out == nullptr) return ODN_ERR_POINTER;
  if (!InRange(list, index)) return ODN_ERR_INDEX;
  return CopyOut(list[index], out);
}

// Overwrites an item that already exists. An index equal to the size is refused, so a list grows
// only through Append.
template <class T>
int PutAt(std::vector<T>& list, int index, const T* in) {
  if (in == nullptr) return ODN_ERR_POINTER;
  if (!InRange(list, index)) return ODN_ERR_INDEX;
  return CopyIn(list[index], in);
}

// Returns the index of the new item, not the new count: appending to a list of four returns 4,
// which can be passed straight to GetAt.
template <class T>
int Append(std::vector<T>& list, const T* in) {
  if (in == nullptr) return ODN_ERR_POINTER;
  T copy;
  std::memcpy(&copy, in, sizeof(T));
  list.push_back(copy);  // unchanged when it throws
  return Count(list) - 1;
}

using Lists = std::array<KsnList, ODN_LIST_COUNT>;

// Runs `body` on sub- or layer-profile list number `list` (0 to 8).
template <class Body>
int OnList(OdnHandle handle, Lists OdnStore::*lists, int list, Body&& body) {
  return OnStore(handle, [&](OdnStore& s) {
    // The list number is tested before the body sees the item index or the record pointer, so
    // ODN_ERR_INDEX can mean either a bad list number or a bad item index.
    if (list < 0 || list >= ODN_LIST_COUNT) return ODN_ERR_INDEX;
    // The member pointer picks the array, subKsn or lyrKsn, and the number picks the list in it,
    // so both families share this range check.
    return body((s.*lists)[list]);
  });
}

}  // namespace

extern "C" {

// The returned handle is the first argument of the other exports, and Odn_ClsLib ends its use.
OdnHandle Odn_OpnLib(void) { return brennic::CreateStore(); }

int Odn_ClsLib(OdnHandle h) {
  return OnStore(h, [](OdnStore& s) {
    // The store is gone after this call. The body then returns a constant, and OnStore touches
    // nothing of the store on its way out; keep it so.
    brennic::DestroyStore(&s);
    return ODN_OK;
  });
}

int Odn_InitOdnJkn(OdnHandle h) {
  return OnStore(h, [](OdnStore& s) {
    // Saved first because the next line replaces the whole record. A store set to class 2 is still
    // at class 2 after the reset, with the other fields back at their defaults.
    int accuracyClass = s.jkn.accuracyClass;
    s.jkn = brennic::DefaultJkn();
    s.jkn.accuracyClass = accuracyClass;
    return ODN_OK;
  });
}

// Replaces the whole record, accuracyClass included, unlike Odn_InitOdnJkn, which keeps it.
int Odn_SetOdnJkn(OdnHandle h, const OdnJkn* jkn) {
  return OnStore(h, [&](OdnStore& s) { return CopyIn(s.jkn, jkn); });
}

int Odn_GetOdnJkn(OdnHandle h, OdnJkn* jkn) {
  return OnStore(h, [&](OdnStore& s) { return CopyOut(s.jkn, jkn); });
}

int Odn_InitSyubo(OdnHandle h) {
  return OnStore(h, [](OdnStore& s) {
    s.InitSyubo();
    return ODN_OK;
  });
}

int Odn_GetPtInfo_Cnt(OdnHandle h) {
  return OnStore(h, [](OdnStore& s) { return Count(s.points); });
}

// Returns the index of the added point or an error code, so the result must not be compared with
// ODN_OK alone.
int Odn_AddPtInfo(OdnHandle h, const OdnPtInfo* pt) {
  return OnStore(h, [&](OdnStore& s) { return Append(s.points, pt); });
}

int Odn_GetPtInfo(OdnHandle h, int index, OdnPtInfo* pt) {
  return OnStore(h, [&](OdnStore& s) { return GetAt(s.points, index, pt); });
}

int Odn_PutPtInfo(OdnHandle h, int index, const OdnPtInfo* pt) {
  return OnStore(h, [&](OdnStore& s) { return PutAt(s.points, index, pt); });
}

// The exports number the two check records 1 and 2, while the array holds them at 0 and 1.
int Odn_SetChkInfo1(OdnHandle h, const OdnChkInfo* chk) {
  return OnStore(h, [&](OdnStore& s) { return CopyIn(s.check[0], chk); });
}

int Odn_SetChkInfo2(OdnHandle h, const OdnChkInfo* chk) {
  return OnStore(h, [&](OdnStore& s) { return CopyIn(s.check[1], chk); });
}

int Odn_GetChkInfo1(OdnHandle h, OdnChkInfo* chk) {
  return OnStore(h, [&](OdnStore& s) { return CopyOut(s.check[0], chk); });
}

int Odn_GetChkInfo2(OdnHandle h, OdnChkInfo* chk) {
  return OnStore(h, [&](OdnStore& s) { return CopyOut(s.check[1], chk); });
}

int Odn_GetSyuboCnt(OdnHandle h) {
  return OnStore(h, [](OdnStore& s) { return Count(s.rows); });
}

int Odn_AddSyubo(OdnHandle h, const OdnSyubo* row) {
  return OnStore(h, [&](OdnStore& s) { return Append(s.rows, row); });
}

int Odn_GetSyubo(OdnHandle h, int index, OdnSyubo* row) {
  return OnStore(h, [&](OdnStore& s) { return GetAt(s.rows, index, row); });
}

int Odn_PutSyubo(OdnHandle h, int index, const OdnSyubo* row) {
  return OnStore(h, [&](OdnStore& s) { return PutAt(s.rows, index, row); });
}

int Odn_InitKsn(OdnHandle h) {
  return OnStore(h, [](OdnStore& s) {
    s.InitKsn();
    return ODN_OK;
  });
}

int Odn_SetKsnInfo(OdnHandle h, const OdnKsnInfo* info) {
  return OnStore(h, [&](OdnStore& s) { return CopyIn(s.ksnInfo, info); });
}

int Odn_GetKsnInfo(OdnHandle h, OdnKsnInfo* info) {
  return OnStore(h, [&](OdnStore& s) { return CopyOut(s.ksnInfo, info); });
}

int Odn_GetKsn_Cnt(OdnHandle h) {
  return OnStore(h, [](OdnStore& s) { return Count(s.ksn); });
}

int Odn_GetKsn(OdnHandle h, int index, OdnKsn* ksn) {
  return OnStore(h, [&](OdnStore& s) { return GetAt(s.ksn, index, ksn); });
}

int Odn_AddKsn(OdnHandle h, const OdnKsn* ksn) {
  return OnStore(h, [&](OdnStore& s) { return Append(s.ksn, ksn); });
}

int Odn_GetSubKsn_Cnt(OdnHandle h, int list) {
  return OnList(h, &OdnStore::subKsn, list, [&](KsnList& l) { return Count(l); });
}

int Odn_GetSubKsn(OdnHandle h, int list, int index, OdnKsn* ksn) {
  return OnList(h, &OdnStore::subKsn, list, [&](KsnList& l) { return GetAt(l, index, ksn); });
}

// Appends to one of the numbered lists and returns the index within that list, so indexes from
// different lists are unrelated.
int Odn_AddSubKsn(OdnHandle h, int list, const OdnKsn* ksn) {
  return OnList(h, &OdnStore::subKsn, list, [&](KsnList& l) { return Append(l, ksn); });
}

int Odn_GetLyrKsn_Cnt(OdnHandle h, int list) {
  return OnList(h, &OdnStore::lyrKsn, list, [&](KsnList& l) { return Count(l); });
}

int Odn_GetLyrKsn(OdnHandle h, int list, int index, OdnKsn* ksn) {
  return OnList(h, &OdnStore::lyrKsn, list, [&](KsnList& l) { return GetAt(l, index, ksn); });
}

int Odn_AddLyrKsn(OdnHandle h, int list, const OdnKsn* ksn) {
  return OnList(h, &OdnStore::lyrKsn, list, [&](KsnList& l) { return Append(l, ksn); });
}

// ODN_OK says only that the calculation ended without throwing; no other outcome is passed on.
int Odn_CalcSyubo(OdnHandle h) {
  return OnStore(h, [](OdnStore& s) {
    brennic::CalcSyubo(s);
    return ODN_OK;
  });
}

int Odn_CalcSyuboChk(OdnHandle h) {
  return OnStore(h, [](OdnStore& s) {
    brennic::CheckAccuracy(s);
    return ODN_OK;
  });
}

// Shares the search with Odn_GetCenterKL and drops the fourth value. The local kl satisfies the
// pointer test there, so a null among the caller's own three pointers still gives ODN_ERR_POINTER.
int Odn_GetCenter(OdnHandle h, int* index, double* distance, double* height) {
  double kl;
  return Odn_GetCenterKL(h, index, distance, height, &kl);
}

int Odn_GetCenterKL(OdnHandle h, int* index, double* distance, double* height, double* kl) {
  return OnStore(h, [&](OdnStore& s) {
    // All four pointers are tested before the search, so a refused call writes none of the
    // outputs.
    if (index == nullptr || distance == nullptr || height == nullptr || kl == nullptr) return ODN_ERR_POINTER;
    brennic::Centre c = brennic::FindCentre(s);
    // Whether outputs are written depends on filled, and the return value on result, separately.
    // When filled is false the caller's variables keep what they held before, so they need values
    // of their own beforehand.
    if (c.filled) {
      *index = c.index;
      *distance = c.distance;
      *height = c.height;
      *kl = c.kl;
    }
    return c.result;
  });
}

// Counts the calculated records in calc, a separate list from the rows that Odn_GetSyuboCnt
// counts. Use this count as the bound for Odn_GetCalcSyuboRec.
int Odn_GetCalcSyuboCnt(OdnHandle h) {
  return OnStore(h, [](OdnStore& s) { return Count(s.calc); });
}

int Odn_GetCalcSyuboRec(OdnHandle h, int index, OdnCalcSyuboRec* rec) {
  return OnStore(h, [&](OdnStore& s) { return GetAt(s.calc, index, rec); });
}

int Odn_GetCalcSeidoRec1(OdnHandle h, OdnCalcSeidoRec* rec) {
  return OnStore(h, [&](OdnStore& s) { return CopyOut(s.seido[0], rec); });
}

int Odn_GetCalcSeidoRec2(OdnHandle h, OdnCalcSeidoRec* rec) {
  return OnStore(h, [&](OdnStore& s) { return CopyOut(s.seido[1], rec); });
}

int Odn_SetPartInfo(OdnHandle h, const OdnPartInfo* part) {
  return OnStore(h, [&](OdnStore& s) { return CopyIn(s.part, part); });
}

// A null pointer is not reported here: the copy is skipped and the result is the same. Only a dead
// handle changes the return value, so it cannot tell a caller whether the record was filled.
int Odn_GetPartInfo(OdnHandle h, OdnPartInfo* part) {
  return OnStore(h, [&](OdnStore& s) {
    if (part != nullptr) CopyOut(s.part, part);
    return ODN_ERR_EOF;  // callers rely on -2 here, copy or not
  });
}

int Odn_FileOpen(OdnHandle h, const char* path, int mode) {
  return OnStore(h, [&](OdnStore& s) { return brennic::FileOpen(s, path, mode); });
}

int Odn_FileClose(OdnHandle h) {
  return OnStore(h, [](OdnStore& s) { return brennic::FileClose(s); });
}

int Odn_DeleteFile(OdnHandle h, const char* path) {
  return OnStore(h, [&](OdnStore& s) { return brennic::DeleteFile(s, path); });
}

int Odn_GetDataCnt(OdnHandle h, int type) {
  return OnStore(h, [&](OdnStore& s) { return brennic::GetDataCnt(s, type); });
}

int Odn_Read(OdnHandle h, int type) {
  return OnStore(h, [&](OdnStore& s) { return brennic::Read(s, type); });
}

// To write a file, open it in a mode other than 2, call this, then Odn_Write, then
// Odn_WriteFinish, with the same type throughout.
int Odn_WriteStart(OdnHandle h, int type, int append) {
  return OnStore(h, [&](OdnStore& s) { return brennic::WriteStart(s, type, append); });
}

int Odn_Write(OdnHandle h, int type) {
  return OnStore(h, [&](OdnStore& s) { return brennic::Write(s, type); });
}

int Odn_WriteFinish(OdnHandle h, int type) {
  return OnStore(h, [&](OdnStore& s) { return brennic::WriteFinish(s, type); });
}

// The function and its user pointer are stored as a pair, and a later call replaces both. Only the
// pointer is kept, so what it points to must outlive its use by the callback.
int Odn_SetCallBack_ReadMemo_57(OdnHandle h, OdnReadMemo57Proc function, void* user) {
  return OnStore(h, [&](OdnStore& s) {
    s.callbacks.readMemo57 = function;
    s.callbacks.readMemo57User = user;
    return ODN_OK;
  });
}

int Odn_SetCallBack_WriteMemo_57(OdnHandle h, OdnWriteMemo57Proc function, void* user) {
  return OnStore(h, [&](OdnStore& s) {
    s.callbacks.writeMemo57 = function;
    s.callbacks.writeMemo57User = user;
    return ODN_OK;
  });
}

// Has its own slot, apart from the 57 pair, so setting one callback leaves the other three as they
// were.
int Odn_SetCallBack_ReadMemo_K57(OdnHandle h, OdnReadMemoK57Proc function, void* user) {
  return OnStore(h, [&](OdnStore& s) {
    s.callbacks.readMemoK57 = function;
    s.callbacks.readMemoK57User = user;
    return ODN_OK;
  });
}

int Odn_SetCallBack_WriteMemo_K57(OdnHandle h, OdnWriteMemoK57Proc function, void* user) {
  return OnStore(h, [&](OdnStore& s) {
    s.callbacks.writeMemoK57 = function;
    s.callbacks.writeMemoK57User = user;
    return ODN_OK;
  });
}

}  // extern "C"
