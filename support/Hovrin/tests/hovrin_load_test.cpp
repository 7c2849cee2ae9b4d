// The plug-in as the part-database framework loads it: by path, through its
// C exports, and unloaded again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Hovrin/hovrin.h"
#include "mfc/extension.h"
#include "mfc/testing.h"
#include "win/files.h"

namespace {

// Without SUITE_BUILD_DIR the path is relative to the working directory, so the test then has to
// run from the build folder.
std::string PluginPath() {
  const char* dir = std::getenv("SUITE_BUILD_DIR");
  return std::string(dir != nullptr ? dir : ".") + "/lib/libHovrin.so";
}

// The cast is unchecked: F has to match the export's real signature. A name that is not found
// gives a null pointer, which the caller tests before use.
template <class F>
F Export(HMODULE module, const char* name) {
  return reinterpret_cast<F>(GetProcAddress(module, name));
}

TEST(HovrinLoad, ExportsWorkAndTheTablesGoWithTheLibrary) {
  // Declared outside the loop so that it outlives each unload; the second round also assigns over
  // a definition filled by the first.
  FalvorDef kept;
  for (int round = 0; round < 2; ++round) {
    HMODULE module = LoadLibraryA(PluginPath().c_str());
    ASSERT_NE(module, nullptr) << mfc::LoadFailure();
    auto create = Export<int (*)(FalvorDef*)>(module, "KDBPARTDEFCREATE");
    auto grid = Export<int (*)(const char*)>(module, "KDB2KGT");
    auto road = Export<COlbrin* (*)()>(module, "OLBRIN_CreateItf");
    auto gps = Export<CDelvar* (*)()>(module, "DELVAR_CreateItf");
    ASSERT_TRUE(create && grid && road && gps);
    ASSERT_EQ(create(&kept), 1);
    std::string dir = win::CreateTempFolder("hovrin-load");
    EXPECT_EQ(grid((dir + "/g.kst").c_str()), 1);
    std::filesystem::remove_all(dir);
    {
      // The inner scope deletes both interfaces before FreeLibrary, since their destructors are
      // code of the library and could not run once it is unloaded.
      std::unique_ptr<COlbrin> r(road());
      std::unique_ptr<CDelvar> g(gps());
      ASSERT_TRUE(r && g);
      PartData part(kept);
      ROAD02378_ODNSDK_REF_F ref{3, 4};
      part.SetFixData(0, &ref, sizeof ref);
      EXPECT_EQ(r->GetLinkingRoadPartNo(part), 3u);
      EXPECT_EQ(g->GetLinkingGpsWorkNo(part), 4);
    }
    EXPECT_TRUE(FreeLibrary(module));
    // The definition holds copies of its own, not the freed tables.
    ASSERT_EQ(kept.GetTypeCount(), 3);
    EXPECT_STREQ(kept.GetType(2)->GetColumnTitle(0), "横断成果パート");
  }
}

TEST(HovrinLoad, ALibraryWhoseStartUpFailsDoesNotLoad) {
  // Has to come before the load, because the library's start-up runs inside LoadLibraryA.
  mfc::FailNextExtensionInit();
  EXPECT_EQ(LoadLibraryA(PluginPath().c_str()), nullptr);
}

}  // namespace
