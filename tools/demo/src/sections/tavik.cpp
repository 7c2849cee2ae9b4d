// The index program run unattended on the job the Ferolt section filled, as
// the control library starts it: it prints the exit code, the files indexed
// in order with their sizes, the RECA values the program wrote to the tool
// INI, and the index with its records.
#include <filesystem>
#include <fstream>
#include <string>

#include "Ferolt/ferolt.h"
#include "section.h"
#include "win/profile.h"
#include "win/testing.h"

namespace demo {

// The folder the two sections share: the job INI is read from it, and the index and the tool INI
// are looked for beside it.
fs::path JobFolder(const Section& s);

namespace {

// Puts an exit code into words for the report; a code outside the four cases, such as the initial
// -99, reads "unexpected".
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

bool Tavik(Section& out) {
  const fs::path dir = JobFolder(out);
  const std::string job = (dir / "job.ini").string();
  const std::string index = (dir / "index.dmi").string();
  const std::string toolIni = (dir / "dm_tool.ini").string();
  if (!fs::exists(job)) return out.Fail("no job: the Ferolt section makes it (" + job + ")");
  fs::create_directories(out.Folder() / "locks");
  win::SetLockFolder((out.Folder() / "locks").string());  // a lock of the demo's own

  TavikHandle h = Tavik_Start(job.c_str());
  if (h == nullptr) return out.Fail("no handle for " + job);
  // -99 is none of the codes Meaning knows, so a call that leaves it untouched shows as
  // "unexpected" and fails the section below.
  int code = -99;
  int made = Tavik_Create(h, 0, out.Program("Tavik").c_str(), 0, &code);
  out.Say("Tavik run unattended: exit code: " + std::to_string(code) + " (" + Meaning(code) + "), Tavik_Create gave " +
          std::to_string(made));

  out.Say("Files indexed, in order:");
  // The list is read through the handle, so this loop has to stay before Tavik_End.
  int count = Tavik_GetSrcFileCount(h);
  for (int i = 0; i < count; ++i) {
    char file[260];
    char title[260];
    // A skipped entry still uses up its number: if i = 1 gives nothing, the list runs 1, 3.
    if (Tavik_GetSrcFile(h, static_cast<unsigned>(i), file, title) == 0) continue;
    std::error_code ec;
    // With the error code passed in, a file that can't be read prints "?" for its size instead of
    // throwing.
    auto size = fs::file_size(file, ec);
    out.Say("  " + std::to_string(i + 1) + ". " + file + " (" + title + "), " + (ec ? "?" : std::to_string(size)) +
            " bytes");
  }
  Tavik_End(h);
  win::SetLockFolder("");

  out.Say("RECA values of the tool INI " + toolIni + ":");
  for (const char* key : {"PLAN", "BOOKYEAR", "BOOKNAME"}) {
    out.Say(std::string("  ") + key + "=" + win::IniRead(toolIni, "RECA", key).value_or("(absent)"));
  }
  out.Say("Index " + index + ":");
  // Binary mode keeps any CR of a CRLF line end, and the loop strips it before printing.
  std::ifstream in(index, std::ios::binary);
  if (!in) out.Say("  (not written)");
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.Say("  " + line);
  }
  // Tested only after everything is printed, so a failed run still shows its files, RECA values
  // and index; the verdict rests on the exit code, while Tavik_Create's result is just reported.
  if (code != 0) return out.Fail("the program exited with " + std::to_string(code));
  out.Printed("The tool INI: the RECA section the program wrote for the DM file tool", toolIni);
  out.Printed("The index the DM file tool wrote", index);
  out.Account("The control library started the index program as a process, unattended, on the job INI. The "
              "program took its single-instance lock, checked the job, wrote the RECA section of the DM "
              "tool's INI and had the DM file tool index the three sheets in order; it exited with 0, so "
              "Tavik_Create gave non-zero.");
  return true;
}

}  // namespace demo
