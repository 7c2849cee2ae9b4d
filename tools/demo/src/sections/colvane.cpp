// The longitudinal-profile survey library as an outside survey program
// calls it: a levelling field book in the J58 text format (one route between
// two bench marks, out and back) read into the library's one field book,
// reduced to the result heights, then written as SIMA J and H records and as
// the J59 variant.
#include <cstdio>
#include <string>

#include "Colvane/colvane.h"
#include "section.h"
#include "survey_files.h"

namespace demo {

// Writes a small book and drives a library that takes no handle: the calls between Jdn_OpnLib and
// Jdn_ClsLib share state kept inside the library. Their order therefore carries the data, from the
// read through the two calculations to the three writes. Counts and codes are said before they are
// tested, and a file is shown only once the step that used or wrote it has succeeded.
bool Colvane(Section& out) {
  const fs::path book = out.Folder() / "book.j58";
  if (!WriteLines(book, {
      "/HEAD,JUDAN(LEBEL),1.0",
      "x,路線一,7",
      "BM1,10.000,12.0",
      "BM2,11.000,5.0",
      "/JLKIKAI",
      "1,BM1,1.500,0,0",
      "/JLSIJYUN",
      "x,A,0.700,0.150,20.0,左,1",
      "/JLSIJYUN",
      "x,T1,0.800,,25.0,,0",
      "/JLKIKAI",
      "1,T1,1.200,0,0",
      "/JLSIJYUN",
      "x,BM2,1.234,,0",
      "/JLKIKAI",
      "2,BM2,1.300,0,0",
      "/JLSIJYUN",
      "x,A,1.800,,20.0,,1",
      "/JLSIJYUN",
      "x,BM1,2.100,,0",
      })) {
    return out.Fail("cannot write " + book.string());
  }
  Jdn_OpnLib();
  // Has no field because there is no handle to keep; its destructor closes the library on every
  // return from here on.
  struct Closer {
    ~Closer() { Jdn_ClsLib(); }
  } closer;
  int read = Jdn_RedJ58(book.string().c_str());
  // Start at zero because the return values of the counting calls are not looked at.
  int bms = 0, sections = 0, lists = 0;
  Jdn_GetBM_Cnt(&bms);
  Jdn_GetKukanCnt(&sections);
  Jdn_GetSokLstCnt(&lists);
  out.Say("Jdn_RedJ58 gave " + std::to_string(read) + ": " + std::to_string(bms) + " bench marks, " +
          std::to_string(sections) + " section, " + std::to_string(lists) + " observation lists.");
  if (read != 0) return out.Fail("the field book was not read");
  ShowFile(out, "The field book read (J58)", book);

  int reduced = Jdn_CalcSyuboAll(1);
  // Runs even if the first calculation failed, so that the line below can report both codes.
  int results = Jdn_CalcSeika();
  int count = 0, flagged = 0;
  Jdn_GetSeikaCnt(&count, &flagged);
  out.Say("Jdn_CalcSyuboAll gave " + std::to_string(reduced) + ", Jdn_CalcSeika " + std::to_string(results) + ": " +
          std::to_string(count) + " results (name, cumulative distance, height):");
  for (int i = 0; i < count; ++i) {
    JdnSeika r;
    // A result that cannot be fetched is skipped and the list goes on.
    if (Jdn_GetSeika(i, &r) != 0) continue;
    char line[160];
    // Distances get three decimals and heights four: a distance of 45 is printed as 45.000.
    std::snprintf(line, sizeof line, "  %-10.10s %9.3f %9.4f", r.name, r.cumDistance, r.height);
    out.Say(line);
  }
  // Only negative codes count as failure here, unlike the read above, where anything but 0 does.
  if (reduced < 0 || results < 0) return out.Fail("the reduction failed");

  const fs::path j = out.Folder() / "book.j", hfile = out.Folder() / "results.h", j59 = out.Folder() / "book.j59";
  // All three writes are tried before any is tested, so the message names each code: 0, 3 and 0
  // read as J 0, H 3, J59 0. The first argument selects the kind of record written.
  int wj = Jdn_WrtSima('J', 1, j.string().c_str());
  int wh = Jdn_WrtSima('H', 1, hfile.string().c_str());
  int w59 = Jdn_WrtJ59(j59.string().c_str());
  if (wj != 0 || wh != 0 || w59 != 0) {
    return out.Fail("a write failed: J " + std::to_string(wj) + ", H " + std::to_string(wh) + ", J59 " +
                    std::to_string(w59));
  }
  ShowFile(out, "Written as SIMA J field-book records", j);
  ShowFile(out, "Written as SIMA H result records", hfile);
  ShowFile(out, "Written as J59 field-book records", j59);
  out.Account("An outside survey program opened the library, read a levelling field book in the J58 text "
              "format (one route from BM1 to BM2 and back, with a turning point and an intermediate point), "
              "reduced it with the misclosure distributed, calculated the result heights, and wrote the "
              "field book as SIMA J records, the results as SIMA H records and the field book again in the "
              "J59 variant.");
  return true;
}

}  // namespace demo
