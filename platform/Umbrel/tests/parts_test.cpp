// The parts registry: numbers by path, patterns loaded from the registered
// files, and the registry in the drawing's state.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "win/files.h"

#include "Rumbel/splptn.h"
#include "Umbrel/testing.h"
#include "drawing.h"

namespace {

TEST(UmbrelParts, RegisteredFilesAreNumberedAndTheirPatternsLoad) {
  std::filesystem::path dir = win::CreateTempFolder("umbrel_parts_test_");
  ASSERT_FALSE(dir.empty());
  auto write = [&](const char* name, const char* text) {
    std::FILE* f = std::fopen((dir / name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  };
  write("good.spl", "SPLPTN 1\r\nWORD 12\r\nAREA 0 0 4 1\r\n");
  write("broken.spl", "SPLPTN 1\r\nCIRCLE 1\r\n");
  std::string root = dir.string();
  Drawing d;
  ULONG good = umbrel::RegisterParts(d.u, (root + "\\good.spl").c_str());
  ULONG broken = umbrel::RegisterParts(d.u, (root + "\\broken.spl").c_str());
  ULONG missing = umbrel::RegisterParts(d.u, (root + "\\missing.spl").c_str());
  EXPECT_EQ(good, 0u);
  EXPECT_EQ(broken, 1u);
  EXPECT_EQ(missing, 2u);
  EXPECT_EQ(umbrel::RegisterParts(d.u, (root + "\\GOOD.spl").c_str()), good);  // registered already
  EXPECT_EQ(umbrel::RegisterParts(d.u, ""), UMBREL_NONE);
  EXPECT_EQ(umbrel::RegisterParts(d.u, nullptr), UMBREL_NONE);

  // Paths compare without case; an unknown path is -1.
  EXPECT_EQ(d.u.GetPartsNo((root + "\\Good.SPL").c_str()), good);
  EXPECT_EQ(d.u.GetPartsNo((root + "\\other.spl").c_str()), UMBREL_NONE);
  EXPECT_EQ(d.u.GetPartsNo(nullptr), UMBREL_NONE);

  CSplPtn p;
  ASSERT_NE(d.u.GetSpclnPtn(good, p), 0);
  EXPECT_EQ(p.ptnWord, 12);
  for (ULONG no : {broken, missing, 3u, UMBREL_NONE}) {
    EXPECT_EQ(d.u.GetSpclnPtn(no, p), 0) << no;
    EXPECT_FALSE(p.IsLoaded()) << no;
    EXPECT_EQ(p.ptnWord, 0) << no;
  }

  // The registry is part of the drawing's state.
  std::vector<BYTE> three = d.Bytes();
  umbrel::RegisterParts(d.u, (root + "\\fourth.spl").c_str());
  EXPECT_NE(d.Bytes(), three);
  std::filesystem::remove_all(dir);
}

}  // namespace
