// H records of the results: H00 header, one H01 per result, H99. An empty
// distance or ground height reads as unset; an empty height takes the ground
// height.
#include <vector>

#include "field_book.h"
#include "numeric.h"
#include "sima.h"
#include "survey/record_fields.h"
#include "text_io.h"

namespace colvane {

using survey::FieldAt;

namespace {
double Optional(std::string_view field) { return field.empty() ? kUnset : survey::LeadingNumber(field); }
}  // namespace

// Adds to the results already in the book, without clearing them as BuildResults does. H99 is
// accepted but changes nothing.
bool ReadHLine(std::string_view line) {
  const survey::Fields f = survey::SplitFields(line);
  const std::string_view code = FieldAt(f, 0);
  if (code == "H00") {
    CopyText(Book().info.routeName, FieldAt(f, 2), kNameBytes);
  } else if (code == "H01") {
    JdnSeika r = Defaults<JdnSeika>();
    CopyText(r.name, FieldAt(f, 1), kNameBytes);
    r.cumDistance = Optional(FieldAt(f, 2));
    r.groundHeight = Optional(FieldAt(f, 3));
    // "H01,A,20,5.25,," gives height 5.25; with both fields empty, both values are unset.
    r.height = FieldAt(f, 4).empty() ? r.groundHeight : survey::LeadingNumber(FieldAt(f, 4));
    // Any kind other than 2 makes the result a main point, so isPlus and mainPoint are always
    // opposites here.
    const bool plus = survey::LeadingInteger(FieldAt(f, 5)) == 2;
    r.isPlus = plus ? 1 : 0;
    r.mainPoint = plus ? 0 : 1;
    Book().results.push_back(StoredResult(r));
  }
  return code == "H00" || code == "H01" || code == "H99";
}

bool WriteH(std::FILE* file, int number) {
  const FieldBook& b = Book();
  bool ok = survey::WriteLine(
      file, survey::Format("H00,%d,%s,", number, std::string(survey::FieldText(b.info.routeName)).c_str()));
  for (const JdnSeika& r : b.results) {
    // The write stands before "&& ok", so later lines are still attempted after a failure while
    // the failure is remembered. The closing 2 or 1 is the kind ReadHLine tests.
    ok = survey::WriteLine(file, survey::Format("H01,%s,%s,%s,%s,%d,", std::string(survey::FieldText(r.name)).c_str(),
                                                Number3(r.cumDistance).c_str(), Number3(r.groundHeight).c_str(),
                                                Number3(r.height).c_str(), r.isPlus != 0 ? 2 : 1)) &&
         ok;
  }
  return survey::WriteLine(file, "H99,") && ok;
}

}  // namespace colvane
