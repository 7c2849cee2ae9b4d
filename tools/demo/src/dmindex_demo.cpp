// The index tool's main job, as a host program runs it: three sample DM
// files, a job INI filled through the control library (Ferolt), the index
// program (Tavik) run unattended on it. It prints the exit code, the files
// indexed in order with their sizes, the RECA values the program wrote to
// the tool INI, and the index with its records.
//
//   dmindex_demo <output folder> <path of the Tavik program>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Ferolt/ferolt.h"
#include "win/cp932.h"
#include "win/profile.h"
#include "win/testing.h"

namespace {

namespace fs = std::filesystem;

// Texts of the system are CP932; the terminal reads UTF-8.
void Say(const std::string& line) { std::cout << cp932::ToUtf8(line) << '\n'; }

const char* Meaning(int code) {
  switch (code) {
    case 0: return "the index was made";
    case 1: return "cancelled: the job was incomplete or the index was not made";
    case -1: return "the program did not start or had no lock";
    case -2: return "another instance is running";
    default: return "unexpected";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: dmindex_demo <output folder> <path of Tavik>\n";
    return 2;
  }
  const fs::path out = fs::absolute(argv[1]);
  const std::string tavik = argv[2];
  fs::remove_all(out);
  fs::create_directories(out / "src");
  fs::create_directories(out / "locks");
  win::SetLockFolder((out / "locks").string());  // a lock of the demo's own

  // Three sample DM files of our own, each a few records of text.
  const char* sheets[] = {"09LD351.dm", "09LD352.dm", "09LD361.dm"};
  for (int i = 0; i < 3; ++i) {
    std::ofstream f(out / "src" / sheets[i], std::ios::binary);
    for (int r = 0; r <= i; ++r) f << "DM sample sheet " << sheets[i] << " record " << r + 1 << "\r\n";
  }

  const std::string job = (out / "job.ini").string();
  const std::string index = (out / "index.dmi").string();
  const std::string toolIni = (out / "dm_tool.ini").string();
  TavikHandle h = Tavik_Start(job.c_str());
  if (h == nullptr) {
    std::cerr << "no handle for " << job << '\n';
    return 1;
  }
  Tavik_ClearSrcFile(h);
  for (const char* sheet : sheets) {
    Tavik_AppendSrcFile(h, (out / "src" / sheet).string().c_str(), ("図郭 " + std::string(sheet, 7)).c_str());
  }
  Tavik_SetMakeFile(h, index.c_str());
  Tavik_SetKei(h, 9);
  TavikSettingData settings{};
  std::strcpy(settings.OrgName, "サンプル市 都市整備課");
  settings.BookYear = 2008;
  std::strcpy(settings.BookName, "公共測量作業規程");
  Tavik_SetSettingData(h, &settings);
  Tavik_SetDmToolIniLogFile(h, toolIni.c_str(), (out / "dm_log.txt").string().c_str());
  Say("Job INI: " + job);

  int code = -99;
  int made = Tavik_Create(h, 0, tavik.c_str(), 0, &code);
  Say("Tavik run unattended: exit code: " + std::to_string(code) + " (" + Meaning(code) + "), Tavik_Create gave " +
      std::to_string(made));

  Say("Files indexed, in order:");
  int count = Tavik_GetSrcFileCount(h);
  for (int i = 0; i < count; ++i) {
    char file[260];
    char title[260];
    if (Tavik_GetSrcFile(h, static_cast<unsigned>(i), file, title) == 0) continue;
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    Say("  " + std::to_string(i + 1) + ". " + file + " (" + title + "), " + (ec ? "?" : std::to_string(size)) +
        " bytes");
  }
  Tavik_End(h);

  Say("RECA values of the tool INI " + toolIni + ":");
  for (const char* key : {"PLAN", "BOOKYEAR", "BOOKNAME"}) {
    Say(std::string("  ") + key + "=" + win::IniRead(toolIni, "RECA", key).value_or("(absent)"));
  }

  Say("Index " + index + ":");
  std::ifstream in(index, std::ios::binary);
  if (!in) Say("  (not written)");
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Say("  " + line);
  }
  win::SetLockFolder("");
  return code == 0 ? 0 : 1;
}
