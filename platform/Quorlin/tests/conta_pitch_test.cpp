/*
 * Checks reading, copying and editing of the pitch conditions against a real INI file. Each test
 * gets its own temporary folder, and the condition file name is pointed there first, so no test
 * sees values stored by another. Dialog answers are queued before OpenQuorlinDlg is called,
 * because the call returns only once the dialog has ended.
 */
#include "Quorlin/conta_pitch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Bormel/testing.h"
#include "Quorlin/testing.h"
#include "mfc/testing.h"
#include "win/files.h"
#include "win/profile.h"
#include "win/testing.h"

namespace {

class Pitch : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = win::CreateTempFolder("quorlin-");
    ASSERT_FALSE(folder_.empty());
    ini_ = folder_ + "/Jkn.ini";
    bormel::SetJknIniFileName(ini_.c_str());
    mfc::ResetRecords();
    win::ResetMessageBoxes();
  }
  void TearDown() override {
    bormel::SetJknIniFileName("");
    // The error_code overload reports a failed removal without throwing, so cleanup cannot break
    // the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  void Store(const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA("ContaPitchJkn", key, value, ini_.c_str()));
  }
  static ContaPitchJkn Stored() {
    ContaPitchJkn c;
    EXPECT_EQ(c.Read(), 1);
    return c;
  }

  std::string folder_;
  std::string ini_;
};

TEST_F(Pitch, ReadGivesTheDefaultsForWhatIsNotStoredAndTakesStoredValuesAsTheyAre) {
  ContaPitchJkn c = Stored();
  const int sw[4] = {1, 1, 0, 0};
  const double pitch[4] = {10, 2, 1, 0.5};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(c.m_nSw[k], sw[k]) << k;
    EXPECT_EQ(c.m_dPitch[k], pitch[k]) << k;
  }
  // Keys count from 1, so "PitchSw3" arrives in m_nSw[2] and "Pitch2" in m_dPitch[1].
  Store("PitchSw3", "1");
  Store("Pitch2", "-2");
  Store("Pitch4", "0");
  Store("PitchName", "1/500");
  c = Stored();
  EXPECT_EQ(c.m_nSw[2], 1);
  EXPECT_EQ(c.m_dPitch[1], -2.0);
  EXPECT_EQ(c.m_dPitch[3], 0.0);
  EXPECT_EQ(std::string(c.m_strName), "1/500");
  // The copy members copy every member.
  ContaPitchJkn copy(c);
  ContaPitchJkn assigned;
  assigned = c;
  for (const ContaPitchJkn* x : {&copy, &assigned}) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(x->m_nSw[k], c.m_nSw[k]);
      EXPECT_EQ(x->m_dPitch[k], c.m_dPitch[k]);
    }
    EXPECT_EQ(std::string(x->m_strName), "1/500");
  }
}

TEST_F(Pitch, TheDialogStoresAChangeAndSaysSo) {
  // The first edit types 5 for class index 0 and leaves its box alone; the second checks index 2
  // and types 0.25.
  mfc::ScriptModal(quorlin::AnswerPitch({{0, -1, "5"}, {2, 1, "0.25"}}));
  EXPECT_EQ(OpenQuorlinDlg(nullptr), 1);
  ContaPitchJkn c = Stored();
  EXPECT_EQ(c.m_dPitch[0], 5.0);
  EXPECT_EQ(c.m_nSw[2], 1);
  EXPECT_EQ(c.m_dPitch[2], 0.25);
  EXPECT_EQ(c.m_nSw[3], 0);
  // OK without a change, and Cancel, store nothing and give 0.
  mfc::ScriptModal(quorlin::AnswerPitch({}));
  EXPECT_EQ(OpenQuorlinDlg(nullptr), 0);
  mfc::ScriptModal(quorlin::AnswerPitch({{1, 0, "7"}}, IDCANCEL));
  EXPECT_EQ(OpenQuorlinDlg(nullptr), 0);
  // The cancelled 7 was not stored, so the default 2 is still read.
  EXPECT_EQ(Stored().m_dPitch[1], 2.0);
}

TEST_F(Pitch, TheDialogRefusesAPitchThatIsNotPositive) {
  // The first two parse but are not above zero; "abc" does not parse at all.
  for (const char* typed : {"0", "-2", "abc"}) {
    SCOPED_TRACE(typed);
    win::ResetMessageBoxes();
    mfc::ScriptModal(quorlin::AnswerPitch({{1, -1, typed}}));
    EXPECT_EQ(OpenQuorlinDlg(nullptr), 0);  // refused, then left with Esc
    ASSERT_FALSE(win::MessageBoxRecords().empty());
    EXPECT_EQ(win::MessageBoxRecords()[0].text, "作図ピッチには０より大きい数値を入力して下さい。");
    // The INI is read directly because Read would give the default 2 and hide whether the key
    // exists.
    EXPECT_FALSE(win::IniRead(ini_, "ContaPitchJkn", "Pitch2").has_value());
  }
}

}  // namespace
