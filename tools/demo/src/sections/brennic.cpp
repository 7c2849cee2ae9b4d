// The cross-section survey library as an outside survey program calls it: a
// field book of two set-ups in the OUDAN format, read through a handle,
// reduced to the profile (the centre point inserted), then written in each of
// the four formats.
#include <cstdio>
#include <string>

#include "Brennic/brennic.h"
#include "section.h"
#include "survey_files.h"

namespace demo {

// Writes its own input file and then drives a C library through one handle: read, reduce, list,
// write. The reduction and the writes work on what the read left in the handle, so the order of
// the calls is also the path of the data. Result codes of the read and the reduction are said
// before they are tested, so a failed run still shows them. A local guard gives the handle back on
// every return after it is opened.
bool Brennic(Section& out) {
  const fs::path book = out.Folder() / "book.oudan";
  if (!WriteLines(book, {
      "/HEAD,OUDAN,3.0",
      "1,12+5.0000   ,050401,H1              ,                ",
      "BM1       ,50.0000,0.0000,0.0000",
      "/HEAD2",
      "C         ,50.5000,0.0000,0.0000",
      "/OSET1",
      "C         ,0.7000",
      "/LEBEL",
      "TP1       ,2,ROCK&WET        ,1.0000,0.0000,3.0000,1,0,0",
      "/LEBEL",
      "HJ1       ,2,                ,1.1000,0.0000,5.0000,0,0,0",
      "/LEBEL",
      "          ,1,                ,1.0000,0.0000,2.0000,0,0,0",
      "/POLL",
      "TP2       ,2,                ,-0.2000,1.0000,1,0,0",
      "/END",
      "/OSET1",
      "          ,1.0000",
      "/END",
      "/HEAD2",
      "K         ,49.2000,8.0000,0.2000",
      "/OSET3",
      "K         ,1.5000,0.0000,10.0000,90.0000",
      "/TAKIO",
      "TP3       ,2,                ,1.5000,0.0000,90.0000,10.0000,91.0000,1,0,0",
      "/END",
      "/EOP",
      })) {
    return out.Fail("cannot write " + book.string());
  }
  OdnHandle h = Odn_OpnLib();
  // Tested before the guard below exists, so Odn_ClsLib is not called with a null handle.
  if (h == nullptr) return out.Fail("Odn_OpnLib gave no handle");
  // Closes the library when the function returns, including the early returns through Fail.
  struct Closer {
    OdnHandle h;
    ~Closer() { Odn_ClsLib(h); }
  } closer{h};

  // The last argument is 2 here, where the book is read, and 0 in the loop below, where files are
  // written.
  int rc = Odn_FileOpen(h, book.string().c_str(), 2);
  int sections = Odn_GetDataCnt(h, ODN_FMT_OUDAN);
  int read = Odn_Read(h, ODN_FMT_OUDAN);
  // Closed whether or not the read worked; the same handle opens the output files later.
  Odn_FileClose(h);
  out.Say("Odn_FileOpen gave " + std::to_string(rc) + "; " + std::to_string(sections) +
          " section in the file; Odn_Read gave " + std::to_string(read) + "; " +
          std::to_string(Odn_GetSyuboCnt(h)) + " field-book rows, " + std::to_string(Odn_GetPtInfo_Cnt(h)) +
          " known points.");
  if (rc != 0 || read != 0) return out.Fail("the field book was not read");

  int calc = Odn_CalcSyubo(h);
  out.Say("Odn_CalcSyubo gave " + std::to_string(calc) + "; the main profile (distance from the centre, height):");
  for (int i = 0; i < Odn_GetKsn_Cnt(h); ++i) {
    OdnKsn k;
    // A point the library does not hand over is left out of the list and does not fail the
    // section.
    if (Odn_GetKsn(h, i, &k) != 0) continue;
    char line[160];
    // The name is padded or cut to ten bytes, which keeps the number columns aligned: a height of
    // 49.2 is printed as 49.2000, right-aligned in nine places.
    std::snprintf(line, sizeof line, "  %-10.10s %9.4f %9.4f", k.name, k.distance, k.height);
    out.Say(line);
  }
  int index = 0;
  double distance = 0, height = 0;
  // A result of -1 still prints the centre; only lower values leave the line out. The variables
  // start at zero so that the line is defined even if the call sets none of them.
  if (Odn_GetCenter(h, &index, &distance, &height) >= -1) {
    char line[160];
    std::snprintf(line, sizeof line, "Centre: point %d, distance %.4f, height %.4f", index, distance, height);
    out.Say(line);
  }
  out.Say(std::to_string(Odn_GetCalcSyuboCnt(h)) + " rows in the calculation book.");
  // Tested only after the profile and the row count were said, so the page of a failed reduction
  // shows how far it came.
  if (calc != 0) return out.Fail("the reduction failed");

  // The caption serves twice, as the heading of the shown file and as the start of the failure
  // message.
  struct Format {
    int type;
    const char* file;
    const char* caption;
  } formats[] = {{ODN_FMT_OUDAN, "written.oudan", "Written as OUDAN"},
                 {ODN_FMT_K57, "written.k57", "Written as K57"},
                 {ODN_FMT_SIMA_OBS, "written_obs.sim", "Written as SIMA cross-section observation data"},
                 {ODN_FMT_SIMA_LINK, "written_link.sim", "Written as SIMA cross-section connection data"}};
  ShowFile(out, "The field book read", book);
  for (const Format& f : formats) {
    const fs::path file = out.Folder() / f.file;
    int w = Odn_FileOpen(h, file.string().c_str(), 0);
    // Each step runs only if w is still 0, so w keeps the first failing code: if Odn_WriteStart
    // gives 5, the next two calls are skipped and the message ends in 5.
    if (w == 0) w = Odn_WriteStart(h, f.type, 0);
    if (w == 0) w = Odn_Write(h, f.type);
    if (w == 0) w = Odn_WriteFinish(h, f.type);
    // Runs after a failure too, and before the file is shown or the next round opens another one
    // on this handle.
    Odn_FileClose(h);
    if (w != 0) return out.Fail(std::string(f.caption) + ": " + std::to_string(w));
    ShowFile(out, f.caption, file);
  }
  out.Account("An outside survey program opened a handle, read a field book of one cross-section in the "
              "OUDAN format (a level set-up on the centre with three sights and a pole, a total-station "
              "set-up with one sight), reduced it to the main profile with the centre point, and wrote the "
              "field book back in each of the four formats: OUDAN, K57, SIMA observation data and SIMA "
              "connection data.");
  return true;
}

}  // namespace demo
