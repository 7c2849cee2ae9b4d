// The main job: every deliverable of the suite run once, each in its own
// section (sections.cpp), and one page that shows what they did.
//
//   suite_demo <build folder> <output folder> [<deliverable>...]
//
// With deliverables named, only their sections run. The page is
// <output folder>/index.html; each section's files are in
// <output folder>/<deliverable>/. The exit code is 0 when every section ran.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "section.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 3) {
    std::cerr << "usage: suite_demo <build folder> <output folder> [<deliverable>...]\n";
    return 2;
  }
  try {
    const fs::path build = fs::absolute(argv[1]);
    const fs::path out = fs::absolute(argv[2]);
    std::vector<std::string> only(argv + 3, argv + argc);
    // The headless host finds the build's templates and plug-ins from here.
    setenv("SUITE_BUILD_DIR", build.c_str(), 1);
    fs::create_directories(out);

    std::vector<std::unique_ptr<demo::Section>> sections;
    int failed = 0;
    for (const demo::SectionRow& row : demo::Sections()) {
      if (!only.empty() && std::find(only.begin(), only.end(), row.name) == only.end()) continue;
      auto s = std::make_unique<demo::Section>(row.name, row.title, build, out / row.name);
      std::cout << "=== " << row.name << ": " << row.title << " ===\n";
      bool ok = false;
      try {
        ok = row.run(*s);
      } catch (const std::exception& e) {
        s->Fail(std::string("stopped: ") + e.what());
      }
      if (!ok) {
        if (s->Failure().empty()) s->Fail("did not run through");
        ++failed;
      }
      std::cout << '\n';
      sections.push_back(std::move(s));
    }
    std::vector<const demo::Section*> shown;
    for (const auto& s : sections) shown.push_back(s.get());
    if (!demo::WritePage(out, shown)) {
      std::cerr << "suite_demo: cannot write " << (out / "index.html").string() << '\n';
      return 1;
    }
    std::cout << sections.size() - static_cast<std::size_t>(failed) << " of " << sections.size()
              << " sections ran.\nThe page: " << (out / "index.html").string() << '\n';
    return failed == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "suite_demo: " << e.what() << '\n';
    return 1;
  }
}
