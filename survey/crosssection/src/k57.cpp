// The K57 profile format: per section a "/OS" header, the "/OD" points of
// the main profile with their memos as "/OZ" lines, "/OE"; a second profile
// is a block headed by a "/OS" line of kind 3 with the same profile number,
// wherever it stands in the file.
#include <array>
#include <cmath>
#include <string>

#include "formats.h"
#include "lines.h"
#include "numeric.h"
#include "survey/text.h"
#include "win/cp932.h"

namespace brennic {

namespace {

using survey::FieldText;
using survey::PadField;
using survey::SetField;

constexpr std::size_t kMemoBytes = 64;

bool IsSecondProfileHeader(const Record& r) { return TextToInt(r[7]) == 3; }

// Fields of a "/OD" line that are not empty, over a point cleared to zero.
K57Index::Point ReadPointFields(const Record& r, NumberFields& number) {
  K57Index::Point p{0.0, 0.0, 0.0, 0};
  if (!r[1].empty()) p.distance = number(r[1]);
  if (!r[2].empty()) p.kl = number(r[2]);
  if (!r[3].empty()) p.height = number(r[3]);
  if (!r[4].empty()) p.pointClass = TextToInt(r[4]);
  return p;
}

bool Finite(const K57Index::Point& p) {
  return std::isfinite(p.distance) && std::isfinite(p.kl) && std::isfinite(p.height);
}

OdnKsn ToKsn(const K57Index::Point& p) {
  OdnKsn k{};
  k.distance = p.distance;
  k.kl = p.kl;
  k.height = p.height;
  k.pointClass = p.pointClass;
  return k;
}

// Adds a memo part to `memo` when there is room for "&" and the part.
void AddMemoPart(char (&memo)[65], std::string_view part) {
  std::string_view current = FieldText(memo);
  if (current.empty()) {
    SetField(memo, part);
  } else if (current.size() + 1 + part.size() <= kMemoBytes) {
    SetField(memo, std::string(current) + "&" + std::string(part));
  }
}

// False, changing nothing, when a number of the line is not finite.
bool ApplyMemoLine(OdnStore& s, const Record& r, OdnKsn& point) {
  std::string code = cp932::Cut(StripBlanks(r[2]), 127);
  NumberFields number;
  double a = number(r[3]), b = number(r[4]);
  if (!number.Finite()) return false;
  const Callbacks& cb = s.callbacks;
  if (cb.readMemoK57 != nullptr) {
    std::array<char, 65> out{};
    if (cb.readMemoK57(code.c_str(), a, b, out.data(), cb.readMemoK57User) != 0) {
      AddMemoPart(point.memo, cp932::Cut(FieldText(out.data(), out.size()), kMemoBytes));
      return true;
    }
  }
  AddMemoPart(point.memo, cp932::Cut(code, kMemoBytes));
  return true;
}

// One pass over the whole file: the points of every block that follows the
// first kind-3 header of a profile number, up to the next "/OE" (or the end
// of the file). Blocks that share an "/OE" share their tail.
K57Index BuildIndex(FileState& f) {
  K57Index index;
  long at = std::ftell(f.file);
  std::fseek(f.file, 0, SEEK_SET);
  std::vector<int> open;  // numbers whose block is still collecting
  std::string line;
  auto close = [&] {
    for (int number : open) index.blocks[number].second = index.points.size();
    open.clear();
  };
  while (ReadLine(f, line)) {
    if (StartsWith(line, "/OS")) {
      Record r(line);
      if (IsSecondProfileHeader(r) && !r[1].empty()) {
        int number = TextToInt(r[1]);
        if (index.blocks.emplace(number, std::make_pair(index.points.size(), index.points.size())).second)
          open.push_back(number);
      }
    } else if (StartsWith(line, "/OD")) {
      NumberFields number;  // a point that is not finite is refused when its block is taken
      if (!open.empty()) index.points.push_back(ReadPointFields(Record(line), number));
    } else if (StartsWith(line, "/OE")) {
      close();
    }
  }
  close();
  std::clearerr(f.file);
  std::fseek(f.file, at, SEEK_SET);
  return index;
}

std::string HeaderLine(const OdnKsnInfo& info, int kind) {
  return Format("/OS,%d,%s,%.3f,%.3f,%.3f,%.3f,%d,", info.number, PadField(FieldText(info.name), 12).c_str(),
                info.value1, info.value3, info.value2, info.value4, kind);
}

std::string PointLine(const OdnKsn& p, int pointClass) {
  return Format("/OD,%.3f,%.3f,%.3f,%d,", p.distance, p.kl, p.height, pointClass);
}

std::string MemoLine(std::string_view code, double a, double b) {
  return Format("/OZ,0,%s,%.3f,%.3f,", PadField(code, 16).c_str(), a, b);
}

// The "/OZ" line of one memo part, through the client's translation.
std::string TranslatedMemoLine(OdnStore& s, std::string_view part) {
  const Callbacks& cb = s.callbacks;
  if (cb.writeMemoK57 != nullptr) {
    std::array<char, 256> out{};
    double a = 0.0, b = 0.0;
    std::string text(part);
    if (cb.writeMemoK57(text.c_str(), out.data(), &a, &b, cb.writeMemoK57User) != 0)
      return MemoLine(FieldText(out.data(), out.size()), a, b);
  }
  return MemoLine(part, 0.0, 0.0);
}

}  // namespace

int ReadK57(OdnStore& s) {
  s.ksnInfo = OdnKsnInfo{};
  s.ksn.clear();
  for (auto& list : s.subKsn) list.clear();
  if (!s.k57Index) s.k57Index = BuildIndex(s.file);

  bool collecting = true, mainSeen = false, done = false;
  std::string line;
  while (!done && ReadLine(s.file, line)) {
    if (StartsWith(line, "/LS")) {
      Record r(line);
      s.file.readLineNo = TextToInt(r[1]);
      s.file.readLineName = StateText(r[2]);
    } else if (StartsWith(line, "/OS")) {
      Record r(line);
      if (IsSecondProfileHeader(r)) {
        collecting = false;
        continue;
      }
      OdnKsnInfo info = s.ksnInfo;
      NumberFields number;
      if (!r[1].empty()) info.number = TextToInt(r[1]);
      SetField(info.name, StripBlanks(r[2]));
      if (!r[3].empty()) info.value1 = number(r[3]);
      if (!r[4].empty()) info.value3 = number(r[4]);
      if (!r[5].empty()) info.value2 = number(r[5]);
      if (!r[6].empty()) info.value4 = number(r[6]);
      if (!r[7].empty()) info.kind = TextToInt(r[7]);
      if (!number.Finite()) return ODN_ERR_FORMAT;
      s.ksnInfo = info;
      mainSeen = true;
    } else if (StartsWith(line, "/OD")) {
      if (!collecting) continue;
      NumberFields number;
      OdnKsn point = ToKsn(ReadPointFields(Record(line), number));
      if (!number.Finite()) return ODN_ERR_FORMAT;
      if (!s.ksn.empty() && IsZero(point.distance - s.ksn.back().distance) &&
          IsZero(point.height - s.ksn.back().height))
        continue;  // a further memo part of the point before
      s.ksn.push_back(point);
    } else if (StartsWith(line, "/OZ")) {
      if (collecting && !s.ksn.empty() && !ApplyMemoLine(s, Record(line), s.ksn.back())) return ODN_ERR_FORMAT;
    } else if (StartsWith(line, "/OE")) {
      if (!collecting && !mainSeen) {
        collecting = true;  // a second-profile block before the main header
      } else {
        done = true;
      }
    } else if (StartsWith(line, "/EF")) {
      return ODN_ERR_END;
    }
  }
  if (!done) return ODN_ERR_EOF;

  auto block = s.k57Index->blocks.find(s.ksnInfo.number);
  if (block != s.k57Index->blocks.end()) {
    for (std::size_t i = block->second.first; i < block->second.second; ++i) {
      if (!Finite(s.k57Index->points[i])) return ODN_ERR_FORMAT;
      s.subKsn[0].push_back(ToKsn(s.k57Index->points[i]));
    }
  }
  return ODN_OK;
}

void StartK57(OdnStore& s) {
  WriteLine(s.file, Format("/LS,%d,%s,", s.jkn.lineNo, std::string(FieldText(s.jkn.lineName)).c_str()));
}

void WriteK57(OdnStore& s) {
  FileState& f = s.file;
  WriteLine(f, HeaderLine(s.ksnInfo, 1));
  for (const OdnKsn& p : s.ksn) {
    std::string_view memo = FieldText(p.memo);
    if (memo.empty()) {
      WriteLine(f, PointLine(p, 1));
      if (std::string_view memo2 = FieldText(p.memo2); !memo2.empty()) WriteLine(f, MemoLine(memo2, 0.0, 0.0));
      continue;
    }
    // One "/OD" line per memo part, each followed by its "/OZ" line; the
    // reader joins the repeated point's parts again.
    std::size_t start = 0;
    for (;;) {
      std::size_t amp = memo.find('&', start);
      std::string_view part = memo.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
      if (amp == std::string_view::npos && part.empty()) break;
      WriteLine(f, PointLine(p, 1));
      if (!part.empty()) WriteLine(f, TranslatedMemoLine(s, part));
      if (amp == std::string_view::npos) break;
      start = amp + 1;
    }
  }
  WriteLine(f, "/OE,");  // also after an empty list, so that the reader stops here

  const KsnList& second = s.subKsn[0];
  if (second.empty()) return;
  WriteLine(f, HeaderLine(s.ksnInfo, 3));
  for (const OdnKsn& p : second) {
    WriteLine(f, PointLine(p, 2));
    std::string_view memo = FieldText(p.memo), memo2 = FieldText(p.memo2);
    if (!memo.empty()) {
      WriteLine(f, TranslatedMemoLine(s, memo));
    } else if (!memo2.empty()) {
      WriteLine(f, MemoLine(memo2, 0.0, 0.0));
    }
  }
  WriteLine(f, "/OE,");
}

void FinishK57(OdnStore& s) { WriteLine(s.file, "/EF,"); }

}  // namespace brennic
