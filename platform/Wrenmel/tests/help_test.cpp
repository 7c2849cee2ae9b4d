/*
 * Walks one manager through pushing, reading and popping help contexts, down to an empty stack and
 * past it. The first context goes out of scope before the stack is read, so the texts must be the
 * manager's own copies.
 */
#include "Wrenmel/help.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Help, ContextsAreValuesAndTheManagerKeepsCopies) {
  TKorvaHelpManager manager;
  {
    TKorvaHelpContext context(0, "Dastrel.dll", 0, "要素結合ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ");
    TKorvaHelpContext copy(context);
    EXPECT_EQ(manager.Push(copy), 1);
    TKorvaHelpContext assigned;
    assigned = context;
    EXPECT_TRUE(assigned == context);
  }
  const TKorvaHelpContext* top = manager.GetTop();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(std::string(top->GetHelpLibrary()), "Dastrel.dll");
  EXPECT_EQ(std::string(top->GetTitle()), "要素結合ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ");
  EXPECT_EQ(top->GetIndex(), 0);
  EXPECT_EQ(manager.Push(TKorvaHelpContext(3, nullptr, 1, nullptr)), 2);
  // The NULL library given above reads back as an empty string.
  EXPECT_EQ(std::string(manager.GetAt(1)->GetHelpLibrary()), "");
  EXPECT_EQ(manager.GetAt(2), nullptr);
  EXPECT_EQ(manager.Pop(), 1);
  EXPECT_EQ(manager.Pop(), 0);
  // Popping an empty stack is harmless and stays at 0.
  EXPECT_EQ(manager.Pop(), 0);
  EXPECT_EQ(manager.GetTop(), nullptr);
}

}  // namespace
