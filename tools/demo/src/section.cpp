// The demo's sections and its page.
#include "section.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "win/cp932.h"

namespace demo {

namespace {

// Gathers what one demo run says and shows, then renders a list of such runs as a single HTML
// page. Spoken lines, accounts, captions and failure reasons are converted from CP932 to UTF-8 as
// they are stored, so WritePage only reads them back and escapes them. Pictures are kept as links
// relative to the page, while printed files are read into memory when they are handed over. The
// links hold only if a section's folder bears the section's name and lies beside index.html.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Each input character is looked at once, so the ampersand of an entity just added is not
    // escaped a second time.
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // Needed because WritePage also puts escaped text inside attributes, which must therefore
      // stay in double quotes: the single quote is passed through.
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Expects CP932 text. Dropping the carriage returns before the conversion cannot split a
// double-byte character, as no CP932 trail byte has that value. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string out;
  for (char c : text) {
    if (c != '\r') out += c;
  }
  return cp932::ToUtf8(out);
}

// Goes into the page unescaped. The class names failed and pair are the ones WritePage emits, so
// change them in both places.
constexpr char kStyle[] = R"(body{font-family:sans-serif;margin:1.5em;max-width:80em;color:#222}
h1{font-size:1.5em}h2{font-size:1.2em;border-top:1px solid #999;padding-top:.8em;margin-top:2em}
nav a{margin-right:.8em}.failed{color:#b00;font-weight:bold}
.pair{display:flex;gap:1em;flex-wrap:wrap}figure{margin:0;flex:1;min-width:18em}
figure img{width:100%;height:auto;min-height:8em;border:1px solid #ccc;background:#fff}
figcaption{font-size:.9em;color:#555}pre{background:#f4f4f4;padding:.6em;overflow-x:auto;font-size:.85em}
)";

}  // namespace

// Whatever the folder held is deleted, so it must belong to this section alone. Errors do not
// throw and are not kept; a folder that could not be made shows up only when something is written
// to it.
Section::Section(std::string name, std::string title, fs::path buildDir, fs::path folder)
    : name_(std::move(name)), title_(std::move(title)), buildDir_(std::move(buildDir)), folder_(std::move(folder)) {
  std::error_code ec;
  // Uses the member, since the parameter of nearly the same name has already been moved from.
  fs::remove_all(folder_, ec);
  fs::create_directories(folder_, ec);
}

// Only builds the path and does not check that the file exists: with build folder /b, the name
// Brennic gives /b/lib/libBrennic.so.
std::string Section::Library(std::string_view name) const {
  return (buildDir_ / "lib" / ("lib" + std::string(name) + ".so")).string();
}

std::string Section::Program(std::string_view name) const { return (buildDir_ / "bin" / std::string(name)).string(); }

void Section::Say(std::string_view line) {
  std::string utf8 = cp932::ToUtf8(line);
  // Printed before the next line moves the string away.
  std::cout << utf8 << '\n';
  lines_.push_back(std::move(utf8));
}

void Section::Account(std::string_view text) { accounts_.push_back(cp932::ToUtf8(text)); }

// With name_ Belvos, the file before.svg in folder_ becomes Belvos/before.svg. The generic form
// keeps forward slashes, as a link needs.
std::string Section::Relative(const fs::path& file) const {
  return (fs::path(name_) / fs::relative(file, folder_)).generic_string();
}

void Section::Pictures(std::string_view leftCaption, const fs::path& left, std::string_view rightCaption,
                       const fs::path& right) {
  blocks_.push_back(Block{Block::kPictures,
                          {{cp932::ToUtf8(leftCaption), Relative(left)}, {cp932::ToUtf8(rightCaption), Relative(right)}},
                          {}});
}

// The text is taken now, so the file must be completely written before the call; later changes to
// it do not reach the page.
void Section::Printed(std::string_view caption, const fs::path& file) {
  blocks_.push_back(Block{Block::kPrinted, {{cp932::ToUtf8(caption), Relative(file)}}, ReadText(file)});
}

void Section::Page(std::string_view caption, const fs::path& svg) {
  blocks_.push_back(Block{Block::kPage, {{cp932::ToUtf8(caption), Relative(svg)}}, {}});
}

// Returns false so that a section can fail and leave in one return statement. A second call
// replaces the first reason, and an empty reason would leave the page without its failure line.
bool Section::Fail(std::string_view why) {
  failure_ = cp932::ToUtf8(why);
  std::cout << name_ << ": " << failure_ << '\n';
  return false;
}

// The whole page is built in memory and written in one go. The folder must already exist, as it is
// not created here.
bool WritePage(const fs::path& folder, const std::vector<const Section*>& sections) {
  std::ostringstream h;
  h << "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
    << "<title>The suite at work</title>\n<style>\n" << kStyle << "</style>\n</head>\n<body>\n"
    << "<h1>The suite at work</h1>\n<p>Each section below ran one request of a deliverable, on a small drawing "
    << "or data set of its own, in the headless host or as a calling program would.</p>\n<nav>";
  // The name serves as link target here and as the section's id below, so two sections must not
  // share one.
  for (const Section* s : sections) h << "<a href=\"#" << Escape(s->Name()) << "\">" << Escape(s->Name()) << "</a>";
  h << "</nav>\n";
  for (const Section* s : sections) {
    h << "<section id=\"" << Escape(s->Name()) << "\">\n<h2>" << Escape(s->Name()) << ": " << Escape(s->Title())
      << "</h2>\n";
    if (!s->Failure().empty()) h << "<p class=\"failed\">Failed: " << Escape(s->Failure()) << "</p>\n";
    for (const std::string& a : s->Accounts()) h << "<p>" << Escape(a) << "</p>\n";
    // The pictures first, then the printed files.
    std::vector<const Section::Block*> blocks;
    // Two passes keep the given order inside each group: printed A, pictures B, printed C, page D
    // come out as B, D, A, C. The pointers stay valid because Blocks() returns a reference to the
    // section's own vector, which is not changed here.
    for (const Section::Block& b : s->Blocks()) {
      if (b.kind != Section::Block::kPrinted) blocks.push_back(&b);
    }
    for (const Section::Block& b : s->Blocks()) {
      if (b.kind == Section::Block::kPrinted) blocks.push_back(&b);
    }
    for (const Section::Block* block : blocks) {
      const Section::Block& b = *block;
      if (b.kind == Section::Block::kPrinted) {
        h << "<h3>" << Escape(b.items[0].first) << "</h3>\n<pre>" << Escape(b.text) << "</pre>\n";
        continue;
      }
      h << "<div class=\"pair\">\n";
      // A kPictures block has two items and gives two figures in the row; a kPage block has one,
      // which takes the full width.
      for (const auto& [caption, file] : b.items) {
        h << "<figure><img src=\"" << Escape(file) << "\" alt=\"" << Escape(caption) << "\"><figcaption>"
          << Escape(caption) << "</figcaption></figure>\n";
      }
      h << "</div>\n";
    }
    h << "<details open><summary>What the demo printed</summary>\n<pre>";
    for (const std::string& line : s->Lines()) h << Escape(line) << '\n';
    h << "</pre></details>\n</section>\n";
  }
  h << "</body>\n</html>\n";
  std::ofstream out(folder / "index.html", std::ios::binary);
  out << h.str();
  return static_cast<bool>(out);
}

}  // namespace demo
