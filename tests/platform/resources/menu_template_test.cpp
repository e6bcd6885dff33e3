/*
 * Parses the compiled test menu and walks the resulting tree, checking texts, ids, flags and
 * nesting two popups deep. A helper checks what plain commands have in common, and the test looks
 * at state flags itself. A menu made of nothing but its header must parse as empty.
 */
#include <gtest/gtest.h>

#include "platform/resources/menu_template.h"
#include "platform/resources/resource_module.h"
#include "tests/platform/resources/resource_test_support.h"
#include "tests/platform/resources/test_resource_ids.h"

namespace {

// Checked, grayed and inactive are left out, because they differ between commands and each caller
// tests the ones it expects.
void expectCommand(const MenuItem& item, std::u16string_view text, WORD id) {
  EXPECT_EQ(item.text, text);
  EXPECT_EQ(item.id, id);
  EXPECT_FALSE(item.popup);
  EXPECT_FALSE(item.separator);
  EXPECT_TRUE(item.children.empty());
}

TEST(MenuTemplateTest, ParsesTheTreeWithItsFlags) {
  const std::optional<MenuTemplate> menu = parseMenuTemplate(testResource(IDM_TEST, RT_MENU));
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->items.size(), 2u);

  const MenuItem& options = menu->items[0];
  EXPECT_EQ(options.text, u"Opcje");
  EXPECT_TRUE(options.popup);
  // A popup has no id in the template, so the field is expected to stay at zero.
  EXPECT_EQ(options.id, 0);
  ASSERT_EQ(options.children.size(), 5u);
  expectCommand(options.children[0], u"Help", 32779);
  EXPECT_FALSE(options.children[0].checked || options.children[0].grayed || options.children[0].inactive);
  EXPECT_TRUE(options.children[1].separator);
  EXPECT_FALSE(options.children[1].popup);
  expectCommand(options.children[2], u"Greyed", 3);
  EXPECT_TRUE(options.children[2].grayed);
  expectCommand(options.children[4], u"Exit", 32785);

  const MenuItem& mode = options.children[3];
  EXPECT_EQ(mode.text, u"Mode");
  EXPECT_TRUE(mode.popup);
  ASSERT_EQ(mode.children.size(), 2u);
  expectCommand(mode.children[0], u"Auto response", 32790);
  EXPECT_TRUE(mode.children[0].checked);
  expectCommand(mode.children[1], u"Silent", 32791);
  EXPECT_FALSE(mode.children[1].checked);

  expectCommand(menu->items[1], u"Top", 9);
  EXPECT_TRUE(menu->items[1].inactive);
  // Grayed and inactive are separate flags, and one must not set the other.
  EXPECT_FALSE(menu->items[1].grayed);
}

TEST(MenuTemplateTest, HeaderAloneIsAnEmptyMenu) {
  const std::optional<MenuTemplate> menu = parseMenuTemplate(Bytes{}.word(0).word(0).data);
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->items.empty());
}

}  // namespace
