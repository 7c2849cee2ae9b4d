// The survey support libraries at work, for a person to look at: the result
// book of a work of 60 points (Cindrel) on a form of 25 rows a page, and the
// observation list of a field book (Dormel) on two forms. Each document is
// written as a text file and one SVG picture a page.
//
//   support_demo <output folder>
#include <cstdio>
#include <filesystem>

#include "Tovrel/testing.h"
#include "supportdemo/print.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: support_demo <output folder>\n");
    return 2;
  }
  const std::filesystem::path out = std::filesystem::absolute(argv[1]);
  std::filesystem::remove_all(out);
  supportdemo::WriteForms(out / "forms", 25);

  unsigned short book = supportdemo::PrintResultBook(out / "book", 60);
  std::printf("result book: %u, %zu document(s)\n", book, tovrel::Documents().size());
  int printed = supportdemo::PrintObservationList(out / "list", 4);
  std::printf("observation list: %d, %zu document(s)\n", printed, tovrel::Documents().size());

  for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
    if (entry.is_regular_file() && entry.path().parent_path().filename() != "2383" &&
        entry.path().parent_path().filename() != "147") {
      std::printf("%s\n", std::filesystem::relative(entry.path(), out).string().c_str());
    }
  }
  return book == 0 && printed == 1 ? 0 : 1;
}
