// Call sequences over the Jdn_ exports, as a client program makes them: bench
// marks and sections by names of every length (CP932 ones too), observation
// lists chosen by key and by index, records whose bytes come from the input
// (any number, names without a terminator, any kind and mode), reductions and
// results, J58 and J59 lines given one at a time, file round trips, the
// sight geometry. Every call must return one of its codes, and nothing may
// crash or read or write past a record or a buffer.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "../../common/fuzz/fuzz_input.h"
#include "Colvane/colvane.h"

namespace {

using survey_fuzz::Input;

// Gives -2 to 5, so indexes and ids fall below, inside and above the range a short list accepts;
// byte 9 gives 9 % 8 - 2 = -1.
int Small(Input& in) { return static_cast<int>(in.Byte() % 8) - 2; }

// Draws from a short table so that unset, zero, tiny and huge values and packed angles turn up
// often, which raw bytes read as doubles would seldom give.
double Number(Input& in) {
  static const double kNumbers[] = {0.0, 1.5, -2.25, 10.0, JDN_UNSET, 1e-9, 1e9, -1e12, 90.3030, 359.5959};
  return kNumbers[in.Byte() % (sizeof kNumbers / sizeof kNumbers[0])];
}

// "BM1  " trims to the same name as "BM1", so it tests duplicates. The 26 letters pass the 16-byte
// limit, and the entry with 15 letters puts a multibyte character across it. The last entry is a
// lone CP932 lead byte with no trail byte.
const char* const kNames[] = {"BM1", "BM2", "BM1  ", "", "基準点", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNO基",
                              "\x88"};
// One table serves both line readers, so each also meets the other's records, headers of several
// versions and a line of nothing but commas.
const char* const kLines[] = {
    "/HEAD,JUDAN(LEBEL),1.0", "/HEAD,JUDAN(TS),3.0", "/HEAD,JUDAN(TS),2.0", "x,R,7", "BM1,10.000,12.0",
    "BM2,11.000,5.0", "/JLKIKAI", "1,BM1,1.500,0,99", "/JLSIJYUN", "x,A,0.700,0.150,20.0,,1", "/JTKIKAI",
    "1,BM1,1.5,0,0.0,10.0,90.0,5", "/JTSIJYUN", "x,P,1.5,0,10.3030,12.0,89.5959,7", "M,1,,1,,270.0",
    "J00,1,R,", "J01,1,A,B,C,05/04/01,", "J04,1,1,1,BM1,10.000,BM2,11.000,", "J05,1,1,", "J06,1,2,",
    "J07,11,BM1,5.000,1.500,,,", "J07,1,A,20.0,1.0,,,", "J07,2,A,20.0,0.9,,,", "J08,0,P,10.0,1.5,0.0,90.0,10.0,0.1,,",
    "J07,5,BM2,5.0,1.1,,,", "J99,", "X01,1,", ",,,,,,,,,,,,,,,,,,,,",
};
template <class T, std::size_t N>
constexpr std::size_t Count(const T (&)[N]) {
  return N;
}

// Traps instead of using assert, so the check also holds in builds with NDEBUG and the fuzzer sees
// a crash.
void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Accepts 0, counts and the negative codes; -6 is the lowest, given by Jdn_CalKyori when slope2 is
// unset.
bool Code(int result) { return result >= -6; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The process id keeps fuzzers running side by side from writing to one another's file.
  static const std::string path = "/tmp/colvane_calls_fuzz_" + std::to_string(::getpid());
  Input in(data, size);
  // The field book is module state and outlives a call, so each input starts by emptying the
  // stores. Conditions, survey information and modes are not reset by this and carry over from the
  // input before.
  Jdn_ClsLib();
  // The limit of 200 steps bounds the time one long input can take.
  for (int step = 0; step < 200 && in.More(); ++step) {
    // Values 0 to 24 have a case of their own; 25 falls to the default, which empties the stores
    // in mid-sequence.
    const unsigned op = in.Byte() % 26;
    int r = 0;
    switch (op) {
      case 0: {
        double h = Number(in);
        r = Jdn_AddBM_High(kNames[in.Byte() % Count(kNames)], &h);
        break;
      }
      case 1: {
        char name[17];
        double h = 0;
        int count = 0;
        Jdn_GetBM_Cnt(&count);
        r = Jdn_GetBM(Small(in), name, &h);  // a 17-byte buffer holds every name
        Check(Code(Jdn_GetBM_High(kNames[in.Byte() % Count(kNames)], &h)));
        break;
      }
      case 2: {
        int id = 0;
        r = Jdn_AddKukan(static_cast<int>(in.Byte() % 3), kNames[in.Byte() % Count(kNames)],
                         kNames[in.Byte() % Count(kNames)], &id);
        break;
      }
      case 3: {
        // Left uninitialised because they are outputs only; nothing reads them after the call,
        // whether it succeeds or fails.
        int id, kind;
        char start[17], end[17];
        r = Jdn_GetKukan(Small(in), &id, &kind, start, end);
        break;
      }
      case 4:
        r = Jdn_OpnSokDat(Small(in), static_cast<int>(in.Byte() % 3), static_cast<int>(in.Byte() % 2));
        break;
      case 5:
        r = Jdn_OpnSokDatIdx(Small(in));
        break;
      case 6: {
        JdnSokDat record = in.Record<JdnSokDat>();
        r = Jdn_AddSokDat(&record);
        break;
      }
      case 7: {
        JdnSokDat record;
        // Starts from the library's null record and then fills in plausible fields, so that
        // reductions get further than with the raw bytes of case 6.
        Jdn_NulSokDat(static_cast<int>(in.Byte() % 2), &record);
        static const int kKinds[] = {1, 2, 11, 12, 13, 14, 15, 0};
        record.kind = kKinds[in.Byte() % 8];
        std::snprintf(record.name, sizeof record.name, "%s", kNames[in.Byte() % Count(kNames)]);
        record.distance = Number(in);
        // These go through u.lv in both modes. In a total station record, reading lands on
        // targetHeight, while stake at offset 48 covers the end of hAngle and the start of
        // vAngle1.
        record.u.lv.reading = Number(in);
        record.u.lv.stake = Number(in);
        // Three bytes in four append and the fourth overwrites at a small index, so lists tend to
        // grow.
        r = in.Byte() % 4 ? Jdn_AddSokDat(&record) : Jdn_PutSokDat(Small(in), &record);
        break;
      }
      case 8: {
        JdnSokDat record;
        int count = 0;
        Jdn_GetSokDatCnt(&count);
        Check(Code(Jdn_GetSokDat(Small(in), &record)));
        // Deletes only when the byte is a multiple of 3, so that records build up between
        // deletions.
        r = in.Byte() % 3 ? 0 : Jdn_DelSokDat(Small(in));
        break;
      }
      case 9:
        r = Jdn_CalcSyuboAll(static_cast<int>(in.Byte() % 2));
        break;
      case 10:
        r = Jdn_CalcSyubo(static_cast<int>(in.Byte() % 2), Small(in), static_cast<int>(in.Byte() % 2), 0);
        break;
      case 11: {
        JdnSyubo row;
        JdnSyuboInf inf;
        int count = 0;
        // Drawn once, so the count, the row and the summary are asked of the same run.
        const int outward = static_cast<int>(in.Byte() % 2);
        Jdn_GetSyuboCnt(outward, &count);
        Check(Code(Jdn_GetSyubo(outward, Small(in), &row)));
        r = Jdn_GetSyuboInf(outward, &inf);
        break;
      }
      case 12: {
        r = Jdn_CalcSeika();
        JdnSeika res;
        int count = 0, flagged = 0;
        Jdn_GetSeikaCnt(&count, &flagged);
        Check(Code(Jdn_GetSeika(Small(in), &res)));
        break;
      }
      case 13: {
        JdnSeika res = in.Record<JdnSeika>();
        r = Jdn_AddSeika(&res);
        break;
      }
      case 14:
        r = Jdn_GoseiKukan();
        break;
      case 15: {
        const unsigned what = in.Byte() % 5;
        // Empties one store and leaves the others, so later calls can meet sections without bench
        // marks or rows without their lists.
        r = what == 0 ? Jdn_InitBM() : what == 1 ? Jdn_InitKukan() : what == 2 ? Jdn_InitSokDat()
            : what == 3 ? Jdn_InitSyubo() : Jdn_InitSeika();
        break;
      }
      case 16:
        // Start and end are each called about one time in four, so lines also arrive before a
        // start, after an end or across many steps.
        if (in.Byte() % 4 == 0) Jdn_PutJ58Stt();
        r = Jdn_PutJ58(kLines[in.Byte() % Count(kLines)]);
        if (in.Byte() % 4 == 0) Jdn_PutJ58End();
        break;
      case 17:
        if (in.Byte() % 4 == 0) Jdn_PutJ59Stt();
        r = Jdn_PutJ59(kLines[in.Byte() % Count(kLines)]);
        if (in.Byte() % 4 == 0) Jdn_PutJ59End();
        break;
      case 18: {  // a round trip through a file
        // Jdn_WrtSima appends, so a file left by an earlier step would be read back as well.
        std::remove(path.c_str());
        const unsigned kind = in.Byte() % 3;
        if (kind == 2) {
          Check(Code(Jdn_WrtJ59(path.c_str())));
          r = Jdn_RedJ59(path.c_str());
        } else {
          const char k = kind == 0 ? 'J' : 'H';
          Check(Code(Jdn_WrtSima(k, static_cast<int>(in.Byte()), path.c_str())));
          r = Jdn_RedSima(k, path.c_str());
        }
        break;
      }
      case 19: {
        JdnCalJkn jkn = in.Record<JdnCalJkn>();
        // Keeps digits within -11 to 11, which still covers values above 9 and negative ones;
        // 32767 becomes 7 and -32768 becomes -8.
        jkn.heightRule.digits = static_cast<short>(jkn.heightRule.digits % 12);
        Jdn_PutCalJkn(&jkn);
        break;
      }
      case 20: {
        JdnSokInf info = in.Record<JdnSokInf>();
        Jdn_PutSokInf(&info);
        break;
      }
      case 21:
        Jdn_GetGH(static_cast<int>(in.Byte() % 2));
        Jdn_Kaihou(static_cast<int>(in.Byte() % 2));
        Jdn_SeikaJiban(static_cast<int>(in.Byte() % 2));
        break;
      case 22: {
        double v[8], out = 0;
        for (double& x : v) x = Number(in);
        r = Jdn_CalKyori(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &out);
        // Both conversions work in place, so they come after the distance call that reads the same
        // values.
        Jdn_CalRadDms(&v[0]);
        Jdn_CalDmsRad(&v[1]);
        break;
      }
      case 23: {
        int a, b, c;
        Check(Code(Jdn_GetSokLst(Small(in), &a, &b, &c)));
        r = Jdn_GetSokLstCnt(&a);
        break;
      }
      case 24:
        r = Jdn_GetBM(0, nullptr, nullptr) + Jdn_AddSokDat(nullptr) + Jdn_GetSeika(0, nullptr);
        // Each of the three calls must give -1 for its NULL pointer.
        Check(r == -3);
        r = 0;
        break;
      default:
        r = Jdn_ClsLib();
        break;
    }
    Check(Code(r));
  }
  // Ends an import that case 16 or 17 may have left open, before the stores are freed.
  Jdn_PutJ58End();
  Jdn_PutJ59End();
  Jdn_ClsLib();
  std::remove(path.c_str());
  return 0;
}
