// One deliverable's part of the whole-suite demo. A section makes its own
// small drawing or data set in its folder, runs one request of the
// deliverable as a user or a calling program would, prints what happened and
// hands the page its pictures, printed texts and a short account.
//
// Texts given to a section are the system's own (CP932, as every literal of
// the build); the terminal and the page get UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

namespace fs = std::filesystem;

class Section {
 public:
  // `folder` is made fresh (emptied) before the section runs.
  Section(std::string name, std::string title, fs::path buildDir, fs::path folder);

  const std::string& Name() const { return name_; }
  const std::string& Title() const { return title_; }
  // The section's own folder (files it writes go there) and the build.
  const fs::path& Folder() const { return folder_; }
  const fs::path& BuildDir() const { return buildDir_; }
  // lib<Name>.so of the build, and a program of the build's bin folder.
  std::string Library(std::string_view name) const;
  std::string Program(std::string_view name) const;

  // A line printed to the terminal and kept for the page.
  void Say(std::string_view line);
  // A paragraph of the page's account of what was done.
  void Account(std::string_view text);
  // Two pictures side by side (SVG files in the section's folder).
  void Pictures(std::string_view leftCaption, const fs::path& left, std::string_view rightCaption,
                const fs::path& right);
  // A text file shown as printed (a written INI, a field book, a print-out).
  void Printed(std::string_view caption, const fs::path& file);
  // A picture shown alone (a printed page).
  void Page(std::string_view caption, const fs::path& svg);
  // Ends the section as failed: said on the terminal and on the page.
  bool Fail(std::string_view why);

  // What the page shows, in the order given (UTF-8, paths relative to the
  // section's folder).
  struct Block {
    enum Kind { kPictures, kPrinted, kPage } kind;
    std::vector<std::pair<std::string, std::string>> items;  // caption, file
    std::string text;                                       // kPrinted: the file's text
  };
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::vector<std::string>& Accounts() const { return accounts_; }
  const std::vector<Block>& Blocks() const { return blocks_; }
  const std::string& Failure() const { return failure_; }

 private:
  std::string Relative(const fs::path& file) const;

  std::string name_;
  std::string title_;
  fs::path buildDir_;
  fs::path folder_;
  std::vector<std::string> lines_;
  std::vector<std::string> accounts_;
  std::vector<Block> blocks_;
  std::string failure_;
};

// A section's run: true when the deliverable did what the section shows.
using SectionRun = bool (*)(Section&);

struct SectionRow {
  const char* name;   // the deliverable
  const char* title;  // what it is, for the page (plain ASCII)
  SectionRun run;
};

// The table of sections (sections.cpp), in the order of the page.
const std::vector<SectionRow>& Sections();

// Writes the page index.html into `folder` (UTF-8, one file, pictures by
// relative path) for the sections run; true when it was written.
bool WritePage(const fs::path& folder, const std::vector<const Section*>& sections);

}  // namespace demo
