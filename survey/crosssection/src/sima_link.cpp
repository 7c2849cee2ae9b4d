// SIMA cross-section connection data: per section an "I01" header and one
// "I02" record per profile point. A section ends at the next "I01" or "I99",
// which the next read starts from again.
#include <cmath>
#include <string>

#include "formats.h"
#include "lines.h"
#include "survey/text.h"

namespace brennic {

namespace {

using survey::FieldText;
using survey::SetField;

constexpr const char* kBanner = "Z00,--- SIMAフォーマット横断結線データ出力 ---,";

// Halves go up, not away from zero: 0.0625 gives 0.063, while -0.0625 gives -0.062.
double Rounded(double v) { return std::floor(v * 1000 + 0.5) / 1000; }
// Values outside the range pass through unrounded instead of being clamped, unlike PointValue.
double HeaderValue(double v) { return v > -100000 && v < 1000000 ? Rounded(v) : v; }
double PointValue(double v) {
  if (v >= 10000) return 9999.999;
  if (v <= -10000) return -9999.999;
  return Rounded(v);
}

}  // namespace

// Reads one section per call. Header text and line data met on the way go to the file state. Lines
// with other codes, such as the Z00 banner, are skipped, and running out of lines returns
// ODN_ERR_EOF.
int ReadSimaLink(OdnStore& s) {
  FileState& f = s.file;
  s.ksnInfo = OdnKsnInfo{};
  s.ksn.clear();
  for (auto& list : s.subKsn) list.clear();
  bool headerRead = false;
  long lineStart = std::ftell(f.file);
  std::string line;
  while (ReadLine(f, line)) {
    Record r(line);
    if (StartsWith(line, "G00")) {
      f.readHeaderText = StateText(r[2]);
    } else if (StartsWith(line, "I00")) {
      f.readLineNo = TextToInt(r[1]);
      f.readLineName = StateText(r[2]);
    } else if (StartsWith(line, "I02")) {
      OdnKsn point{};
      NumberFields number;
      if (!r[1].empty()) SetField(point.name, r[1]);
      point.distance = PointValue(number(r[2]));
      point.height = PointValue(number(r[3]));
      if (!number.Finite()) return ODN_ERR_FORMAT;  // NaN would pass the clamp
      s.ksn.push_back(point);
    } else if (StartsWith(line, "I01") || StartsWith(line, "I99")) {
      if (headerRead) {
        // lineStart is still the offset of the line just read, so the next call sees this I01 or
        // I99 again.
        std::fseek(f.file, lineStart, SEEK_SET);  // the next section's first record
        return ODN_OK;
      }
      if (StartsWith(line, "I99")) return ODN_ERR_END;  // no section before the end
      // Filled as a copy so that a bad number leaves s.ksnInfo in its reset state. Empty value
      // fields keep the reset values.
      OdnKsnInfo info = s.ksnInfo;
      NumberFields number;
      SetField(info.name, r[1]);
      if (!r[2].empty()) info.value1 = HeaderValue(number(r[2]));
      if (!r[3].empty()) info.value2 = HeaderValue(number(r[3]));
      if (!r[4].empty()) info.value3 = HeaderValue(number(r[4]));
      if (!number.Finite()) return ODN_ERR_FORMAT;
      s.ksnInfo = info;
      headerRead = true;
    }
    // Must run after skipped records too, or the seek above would land too early.
    lineStart = std::ftell(f.file);
  }
  return ODN_ERR_EOF;
}

void StartSimaLink(OdnStore& s) {
  WriteLine(s.file, kBanner);
  WriteLine(s.file, Format("I00,%05d,%s,", s.file.readLineNo, s.file.readLineName.c_str()));
}

// Writes one section. StartSimaLink comes before the first one and FinishSimaLink after the last,
// whose I99 lets the reader close that section.
void WriteSimaLink(OdnStore& s) {
  const OdnKsnInfo& info = s.ksnInfo;
  WriteLine(s.file, Format("I01,%s,%.3f,%8.3f,%8.3f,", std::string(FieldText(info.name)).c_str(), info.value1,
                           info.value2, info.value3));
  for (const OdnKsn& p : s.ksn)
    WriteLine(s.file, Format("I02,%s,%8.3f,%8.3f,", std::string(FieldText(p.name)).c_str(), p.distance, p.height));
}

void FinishSimaLink(OdnStore& s) { WriteLine(s.file, "I99,"); }

}  // namespace brennic
