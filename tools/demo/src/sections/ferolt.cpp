// The index tool's job as a host program fills it through the control
// library: three sample DM files of its own, the index file, the coordinate
// system, the setting data and the tool INI, each written to the job INI by
// one call. The Tavik section runs the program on this job.
#include <cstring>
#include <fstream>
#include <string>

#include "Ferolt/ferolt.h"
#include "section.h"

namespace demo {

// The job's files, shared with the Tavik section: <output>/Ferolt/...
fs::path JobFolder(const Section& s) { return s.Folder().parent_path() / "Ferolt"; }

bool Ferolt(Section& out) {
  const fs::path dir = JobFolder(out);
  fs::create_directories(dir / "src");
  const char* sheets[] = {"09LD351.dm", "09LD352.dm", "09LD361.dm"};
  for (int i = 0; i < 3; ++i) {
    std::ofstream f(dir / "src" / sheets[i], std::ios::binary);
    for (int r = 0; r <= i; ++r) f << "DM sample sheet " << sheets[i] << " record " << r + 1 << "\r\n";
  }

  const std::string job = (dir / "job.ini").string();
  TavikHandle h = Tavik_Start(job.c_str());
  if (h == nullptr) return out.Fail("no handle for " + job);
  int ok = Tavik_ClearSrcFile(h);
  for (const char* sheet : sheets) {
    Tavik_AppendSrcFile(h, (dir / "src" / sheet).string().c_str(), ("図郭 " + std::string(sheet, 7)).c_str());
  }
  ok &= Tavik_SetMakeFile(h, (dir / "index.dmi").string().c_str());
  ok &= Tavik_SetKei(h, 9);
  TavikSettingData settings{};
  std::strcpy(settings.OrgName, "サンプル市 都市整備課");
  settings.BookYear = 2008;
  std::strcpy(settings.BookName, "公共測量作業規程");
  ok &= Tavik_SetSettingData(h, &settings);
  ok &= Tavik_SetDmToolIniLogFile(h, (dir / "dm_tool.ini").string().c_str(), (dir / "dm_log.txt").string().c_str());
  out.Say("Job INI: " + job);
  out.Say("Files of the job, as Tavik_GetSrcFile gives them back:");
  int count = Tavik_GetSrcFileCount(h);
  for (int i = 0; i < count; ++i) {
    char file[260];
    char title[260];
    if (Tavik_GetSrcFile(h, static_cast<unsigned>(i), file, title) == 0) continue;
    out.Say("  " + std::to_string(i + 1) + ". " + file + " (" + title + ")");
  }
  Tavik_End(h);
  if (ok == 0) return out.Fail("a setter of the job failed");

  out.Printed("The job INI written through the control library", job);
  out.Account("A calling program filled the index tool's job through the control library: the three sheets "
              "to index with their titles, the index file, the coordinate system 9, the organisation, year "
              "and book name of the setting data and the DM tool's INI and log files. Each setter wrote its "
              "keys of the job INI at once; the file is shown as written.");
  return true;
}

}  // namespace demo
