// Writes the seed corpus of the reader fuzzers: files of each format written
// by the library, and broken copies of them. Run by hand:
//   Brennic_fuzz_seeds survey/crosssection/fuzz/corpus
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../tests/field_book.h"
#include "files.h"
#include "store.h"
#include "survey/text.h"

namespace {

using namespace fieldbook;
namespace fs = std::filesystem;

// Fills one section with set-ups, observations and back sights of many row types. Points and rows
// are assigned whole, so a second call on the same store replaces them and adds nothing.
void FieldBook(OdnStore& s) {
  s.points = {Known(1, "BM1", ODN_UNSET, 50.0, 50.0), Known(2, "C", 0.0, 50.5, 50.5), Known(3, "K", 8.0, 49.0, 49.2)};
  OdnSyubo memo = LevelObs("TP1", 2, 3.0, 1.0);
  Text(memo.levelObs.memo, "ROCK&WET");
  // Order matters: HJ1 is observed as a turning point (line code 3) before the back sight on it.
  // Line code 12 puts the unnamed row in sub-profile 1.
  s.rows = {BmBack("BM1", 1.2),          LevelSetup("C", 0.7),
            memo,                        LevelObs("HJ1", 2, 5.0, 1.1, 3),
            LevelObs("", 1, 2.0, 1.0, 12), PoleObs("TP2", 2, 1.0, -0.2),
            TurnBack("HJ1", 0.5, "TP1", 2, 2.5), LevelSetup("", 1.0),
            FreeStation("K", 1.5, 0.0, 90.0, 10.0), StationObs("TP3", 2, 1.5, 90.0, 91.0, 10.0),
            OffsetSetup("K", 1, 1.0, 2.0), OffsetObs("TP4", 2, 1.0, 1.1)};
  // Agrees with the station text below: 245 is 12 pitches of 20 from origin 0, and 5 over, hence
  // "12+5.0000".
  s.part.distance = 245.0;
  s.part.pitch = 20.0;
  s.part.origin = 0.0;
  survey::SetField(s.part.station, "12+5.0000");
  survey::SetField(s.jkn.obsDate, "20050401");
  survey::SetField(s.jkn.header1, "H1");
}

// Fills the header, the main profile and sub-profile 0; the number alone tells one section from
// the next.
void Profiles(OdnStore& s, int number) {
  s.ksnInfo = {};
  survey::SetField(s.ksnInfo.name, "P" + std::to_string(number));
  s.ksnInfo.number = number;
  s.ksnInfo.value1 = 1.5;
  OdnKsn a = Point("A", -5.0, 99.5, 99.8);
  Text(a.memo, "A&B");
  OdnKsn b = Point("", 0.0, 100.0, 100.0);
  Text(b.memo2, "NOTE");
  s.ksn = {a, b, Point("C", 4.0, 99.0, 99.0)};
  s.subKsn[0] = {Point("", -1.0, 98.0, 98.5), Point("", 1.0, 97.0, 97.5)};
}

// Writes two sections of the type to path and returns the bytes of the file, from which main makes
// the broken copies.
std::string Write(int type, const fs::path& path) {
  OdnStore s;
  brennic::FileOpen(s, path.c_str(), 0);
  brennic::WriteStart(s, type, 0);
  for (int section = 1; section <= 2; ++section) {
    if (type == ODN_FMT_OUDAN || type == ODN_FMT_SIMA_OBS) {
      FieldBook(s);
    } else {
      Profiles(s, section);
    }
    brennic::Write(s, type);
  }
  brennic::WriteFinish(s, type);
  // Must come before the file is read back, or bytes still buffered could be missing from the
  // result.
  s.CloseFile();
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Binary mode keeps the line ends as given; the temporary stream closes the file at the end of the
// statement.
void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const fs::path root = argv[1];
  const struct {
    int type;
    const char* folder;
  } formats[] = {{ODN_FMT_OUDAN, "oudan"}, {ODN_FMT_K57, "k57"}, {ODN_FMT_SIMA_OBS, "sima_obs"},
                 {ODN_FMT_SIMA_LINK, "sima_link"}};
  for (const auto& f : formats) {
    fs::path dir = root / f.folder;
    fs::create_directories(dir);
    std::string valid = Write(f.type, dir / "valid");
    Put(dir / "truncated", valid.substr(0, valid.size() / 2));
    std::string damaged = valid;
    // Puts a NUL in the text without changing its length.
    damaged[damaged.size() / 3] = '\0';
    // 300 digits are more than any 65-byte text field can hold.
    damaged.insert(damaged.size() / 2, std::string(300, '9'));
    // 0x91 and 0x81 are CP932 lead bytes, here followed by a comma and a CR, which are no trail
    // bytes; a line ending in a bare LF follows.
    damaged.insert(damaged.size() / 4, "\x91,\x81\r\n,,,\n");
    Put(dir / "damaged", damaged);
    // The same content with LF alone, which the reader must accept as well as CR LF.
    std::string lf;
    for (char c : valid)
      if (c != '\r') lf.push_back(c);
    Put(dir / "lf_ends", lf);
  }
  // Coordinate lines only: there is no "L19" line here to end an observation section, and no "I01"
  // line in the connection file below.
  Put(root / "sima_obs" / "coordinates",
      "G00,01,coordinates,\r\nZ00,coordinate data,\r\nA00,\r\nA01,1,P1,100.0,200.0,10.0,\r\nA99,\r\n");
  Put(root / "sima_link" / "coordinates", "G00,01,coordinates,\r\nA01,1,P1,100.0,200.0,10.0,\r\nA99,\r\n");
  return 0;
}
