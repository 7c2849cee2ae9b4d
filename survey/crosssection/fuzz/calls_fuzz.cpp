// Call sequences over the Odn_ exports, as a client program makes them: two
// handles (one may be closed and reopened), records whose bytes come from the
// input (any number, texts without a terminator, any row type), indices and
// list numbers in range and out of it, NULL pointers, the reduction, check
// and centre point, file round trips in every format type, memo callbacks.
// Every call must return one of its interface's codes, and nothing may crash
// or read or write past a record or a buffer.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "../../common/fuzz/fuzz_input.h"
#include "Brennic/brennic.h"

namespace {

using survey_fuzz::Input;

// -2 .. 13: a few past each end of a small list.
int Index(Input& in) { return static_cast<int>(in.Byte() % 16) - 2; }

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// The codes an Odn_ function may return besides a count or index.
bool Code(int result) {
  return result >= 0 || result == ODN_ERR_HANDLE || result == ODN_ERR_EOF || result == ODN_ERR_POINTER ||
         result == ODN_ERR_INDEX || result == ODN_ERR_MEMORY || result == ODN_ERR_FILE || result == ODN_ERR_END ||
         result == ODN_ERR_FORMAT;
}

int Memo57(const char* text, char* out, void*) {
  std::snprintf(out, 1024, "[%s]", text);
  return std::strlen(text) % 3 != 0;
}
int MemoK57Read(const char* code, double, double, char* out, void*) {
  std::memset(out, 'k', 65);  // no terminator
  return code[0] != '\0';
}
int MemoK57Write(const char* part, char* out, double* a, double* b, void*) {
  std::snprintf(out, 256, "%s", part);
  *a = 1.5;
  *b = -2.5;
  return 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/brennic_calls_fuzz_" + std::to_string(::getpid());
  Input in(data, size);
  OdnHandle handles[2] = {Odn_OpnLib(), Odn_OpnLib()};
  if (handles[0] == nullptr || handles[1] == nullptr) {
    for (OdnHandle h : handles)
      if (h != nullptr) Odn_ClsLib(h);
    return 0;
  }
  for (int step = 0; step < 200 && in.More(); ++step) {
    const unsigned op = in.Byte() % 24;
    OdnHandle& h = handles[in.Byte() % 2];
    int r = 0;
    switch (op) {
      case 0: {
        OdnPtInfo p = in.Record<OdnPtInfo>();
        r = Odn_AddPtInfo(h, &p);
        break;
      }
      case 1: {
        OdnPtInfo p = in.Record<OdnPtInfo>();
        r = Odn_PutPtInfo(h, Index(in), &p);
        break;
      }
      case 2: {
        OdnSyubo row = in.Record<OdnSyubo>();
        row.type = static_cast<int>(in.Byte() % 16);  // mostly the types there are
        r = Odn_AddSyubo(h, &row);
        break;
      }
      case 3: {
        OdnSyubo row = in.Record<OdnSyubo>();
        r = Odn_PutSyubo(h, Index(in), &row);
        break;
      }
      case 4: {
        OdnKsn k = in.Record<OdnKsn>();
        r = Odn_AddKsn(h, &k);
        break;
      }
      case 5: {
        OdnKsn k = in.Record<OdnKsn>();
        r = in.Byte() % 2 ? Odn_AddSubKsn(h, Index(in), &k) : Odn_AddLyrKsn(h, Index(in), &k);
        break;
      }
      case 6: {
        OdnJkn j = in.Record<OdnJkn>();
        r = Odn_SetOdnJkn(h, &j);
        break;
      }
      case 7: {
        OdnPartInfo p = in.Record<OdnPartInfo>();
        r = Odn_SetPartInfo(h, &p);
        break;
      }
      case 8: {
        OdnKsnInfo k = in.Record<OdnKsnInfo>();
        r = Odn_SetKsnInfo(h, &k);
        break;
      }
      case 9: {
        OdnChkInfo c = in.Record<OdnChkInfo>();
        r = in.Byte() % 2 ? Odn_SetChkInfo1(h, &c) : Odn_SetChkInfo2(h, &c);
        break;
      }
      case 10: {
        OdnPtInfo p;
        OdnSyubo row;
        OdnKsn k;
        const int i = Index(in), list = Index(in);
        Check(Code(Odn_GetPtInfo(h, i, &p)) && Code(Odn_GetSyubo(h, i, &row)) && Code(Odn_GetKsn(h, i, &k)));
        Check(Code(Odn_GetSubKsn(h, list, i, &k)) && Code(Odn_GetLyrKsn(h, list, i, &k)));
        Check(Code(Odn_GetSubKsn_Cnt(h, list)) && Code(Odn_GetLyrKsn_Cnt(h, list)));
        r = Odn_GetCalcSyuboCnt(h);
        break;
      }
      case 11:
        r = Odn_CalcSyubo(h);
        break;
      case 12:
        r = Odn_CalcSyuboChk(h);
        break;
      case 13: {
        int index = 0;
        double d = 0, ht = 0, kl = 0;
        Check(Code(Odn_GetCenter(h, &index, &d, &ht)));
        r = Odn_GetCenterKL(h, &index, &d, &ht, &kl);
        break;
      }
      case 14: {
        OdnCalcSyuboRec rec;
        OdnCalcSeidoRec seido;
        Check(Code(Odn_GetCalcSyuboRec(h, Index(in), &rec)) && Code(Odn_GetCalcSeidoRec1(h, &seido)));
        r = Odn_GetCalcSeidoRec2(h, &seido);
        break;
      }
      case 15: {
        const unsigned what = in.Byte() % 3;
        r = what == 0 ? Odn_InitSyubo(h) : what == 1 ? Odn_InitKsn(h) : Odn_InitOdnJkn(h);
        break;
      }
      case 16: {  // a round trip through a file of a type, 0 to 3 or not one
        const int type = static_cast<int>(in.Byte() % 6) - 1;
        Check(Code(Odn_FileOpen(h, path.c_str(), 0)));
        Check(Code(Odn_WriteStart(h, type, static_cast<int>(in.Byte() % 3))));
        for (unsigned n = in.Byte() % 3; n > 0; --n) Check(Code(Odn_Write(h, type)));
        Check(Code(Odn_WriteFinish(h, type)));
        Check(Code(Odn_FileOpen(h, path.c_str(), 2)));
        Check(Code(Odn_GetDataCnt(h, type)));
        for (int n = 0; n < 4 && Odn_Read(h, type) == ODN_OK; ++n) {
        }
        r = Odn_FileClose(h);
        break;
      }
      case 17:  // a closed handle, then a new one
        Check(Odn_ClsLib(h) == ODN_OK);
        h = Odn_OpnLib();
        if (h == nullptr) return 0;
        break;
      case 18:
        if (in.Byte() % 2) {
          Odn_SetCallBack_ReadMemo_57(h, Memo57, &h);
          Odn_SetCallBack_WriteMemo_57(h, Memo57, &h);
          Odn_SetCallBack_ReadMemo_K57(h, MemoK57Read, nullptr);
          r = Odn_SetCallBack_WriteMemo_K57(h, MemoK57Write, nullptr);
        } else {
          Odn_SetCallBack_ReadMemo_57(h, nullptr, nullptr);
          r = Odn_SetCallBack_WriteMemo_K57(h, nullptr, nullptr);
        }
        break;
      case 19:  // NULL where a record or an output goes
        Check(Odn_AddSyubo(h, nullptr) == ODN_ERR_POINTER && Odn_GetKsn(h, 0, nullptr) == ODN_ERR_POINTER);
        Check(Code(Odn_GetCenter(h, nullptr, nullptr, nullptr)));
        r = Odn_SetOdnJkn(h, nullptr);
        break;
      case 20: {
        OdnJkn j;
        OdnKsnInfo k;
        OdnChkInfo c;
        Check(Code(Odn_GetOdnJkn(h, &j)) && Code(Odn_GetKsnInfo(h, &k)) && Code(Odn_GetChkInfo1(h, &c)));
        r = Odn_GetChkInfo2(h, &c);
        break;
      }
      case 21: {
        OdnPartInfo p;
        r = Odn_GetPartInfo(h, &p);
        break;
      }
      case 22:
        r = Odn_DeleteFile(h, path.c_str());
        break;
      default:
        r = Odn_GetSyuboCnt(h) + Odn_GetPtInfo_Cnt(h) + Odn_GetKsn_Cnt(h);
        break;
    }
    Check(Code(r));
  }
  for (OdnHandle h : handles) Odn_ClsLib(h);
  std::remove(path.c_str());
  return 0;
}
