// Patterns found by the path of their parts file, and line part 1 filled
// from them, on a drawing of its own whose parts the test registers.
#include "enclosure/pattern.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Umbrel/testing.h"
#include "win/files.h"

namespace {

// Each test gets a temp folder and a drawing of its own. fence.spl is the one usable pattern; the
// other names each make the lookup fail for a different reason.
class EnclosurePatternTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = win::CreateTempFolder("enclosure_pattern_");
    // Stops here when no folder was made, since Path would otherwise give "\fence.spl", a file at
    // the root of the drive.
    ASSERT_FALSE(dir_.empty());
    Write("fence.spl", "SPLPTN 1\r\nWORD 23\r\nAREA 0 0 4 1\r\n");
    Write("zero.spl", "SPLPTN 1\r\nWORD 5\r\nAREA 0 0 0 0\r\n");
    Write("broken.spl", "SPLPTN 9\r\n");
    // The order matters: fence.spl is registered first and is therefore part 0, the number the
    // tests expect. missing.spl is registered although no file of that name is written.
    for (const char* name : {"fence.spl", "zero.spl", "broken.spl", "missing.spl"}) {
      umbrel::RegisterParts(u, Path(name).c_str());
    }
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return dir_ + "\\" + name; }
  void Write(const char* name, const char* text) {
    // Binary mode keeps each \r\n as it stands; text mode on Windows would write \r\r\n.
    std::FILE* f = std::fopen((std::filesystem::path(dir_) / name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  }

  std::string dir_;
  UMBREL u;
};

TEST_F(EnclosurePatternTest, ARegisteredPatternWithAnExtentIsFound) {
  EnclosurePattern p;
  // The file was registered as fence.spl, so this also shows that letter case does not matter in
  // the match.
  ASSERT_EQ(LookUpPatternByPath(&u, Path("FENCE.spl").c_str(), &p), 1);
  EXPECT_EQ(p.partNo, 0u);
  EXPECT_EQ(p.ptnWord, 23);
  EXPECT_EQ(p.area.x2 - p.area.x1, 4);
  EXPECT_EQ(p.area.y2 - p.area.y1, 1);
  // Not registered, an empty extent, broken, missing: nothing.
  for (const char* name : {"other.spl", "zero.spl", "broken.spl", "missing.spl"}) {
    EnclosurePattern q;
    // 77 is a marker: finding it again after the call shows that a failed lookup leaves the
    // caller's word alone.
    q.ptnWord = 77;
    EXPECT_EQ(LookUpPatternByPath(&u, Path(name).c_str(), &q), 0) << name;
    EXPECT_EQ(q.ptnWord, 77) << name;
  }
  EXPECT_EQ(LookUpPatternByPath(nullptr, Path("fence.spl").c_str(), &p), 0);
  EXPECT_EQ(LookUpPatternByPath(&u, nullptr, &p), 0);
  EXPECT_EQ(LookUpPatternByPath(&u, Path("fence.spl").c_str(), nullptr), 0);
}

TEST_F(EnclosurePatternTest, LinePartOneTakesThePatternAndThePagesValues) {
  UMBRELSPCLN_PARAM block;
  EnclosureLineValues values;
  values.side = 2;
  values.offset = -1.5;
  values.pitch = 4;
  values.width = 0.5;
  ASSERT_EQ(FillLinePart(&u, Path("fence.spl").c_str(), values, &block), 1);
  const UMBRELSPCLN_PART& part = block.part[0];
  // The unary plus makes a temporary value, so EXPECT_EQ binds its reference to that and not to
  // the field inside the structure.
  EXPECT_EQ(+part.partNo, 0u);
  EXPECT_EQ(+part.ptnWord, 23);
  EXPECT_EQ(+part.flags, 2u);  // the side alone: the default's bit 8 cleared
  EXPECT_EQ(+part.offset, -1.5);
  EXPECT_EQ(+part.pitch, 4);
  EXPECT_EQ(+part.width, 0.5);
  const UMBRELSPCLN_PART defaults;
  EXPECT_EQ(+block.part[1].partNo, +defaults.partNo);
  EXPECT_EQ(+block.part[1].flags, +defaults.flags);
  EXPECT_EQ(+block.form, 1);
  EXPECT_EQ(+block.startSide, 0);
  EXPECT_EQ(+block.endValue, 0);

  // The block still holds flags 2 from the first fill, so the 0 expected below shows that a side
  // of -1 clears the old side too.
  values.side = -1;
  ASSERT_EQ(FillLinePart(&u, Path("fence.spl").c_str(), values, &block), 1);
  EXPECT_EQ(+block.part[0].flags, 0u);
  UMBRELSPCLN_PARAM untouched;
  EXPECT_EQ(FillLinePart(&u, Path("zero.spl").c_str(), values, &untouched), 0);
  EXPECT_EQ(+untouched.part[0].partNo, +defaults.partNo);
  EXPECT_EQ(+untouched.part[0].pitch, +defaults.pitch);
  EXPECT_EQ(FillLinePart(&u, Path("fence.spl").c_str(), values, nullptr), 0);
}

}  // namespace
