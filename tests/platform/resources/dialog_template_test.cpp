/*
 * Parses dialog templates from the embedded test resources and compares the resulting header, font
 * and items with values written out by hand. Classic and extended templates go through the same
 * parser, which reports the form it found in the extended flag. Item lists are compared by one
 * shared helper, and fields outside its reach are checked in the tests themselves. A template
 * built byte by byte covers a numbered menu and creation data.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/resources/dialog_template.h"
#include "platform/resources/resource_module.h"
#include "tests/platform/resources/resource_test_support.h"
#include "tests/platform/resources/test_resource_ids.h"

namespace {

constexpr DWORD kChildVisible = STYLE_CHILD | STYLE_VISIBLE;

// The id has 32 bits because extended items can exceed 16 bits. A classic id of 0xFFFF is expected
// as 65535, without sign extension.
struct ExpectedItem {
  DWORD id;
  std::u16string className;
  NameOrId title;
  DWORD style;
  DialogPlacement placement;
};

void expectItems(const DialogTemplate& dialog, const std::vector<ExpectedItem>& expected) {
  // The sizes must agree before the loop, because an index that runs over expected is also used on
  // dialog.items.
  ASSERT_EQ(dialog.items.size(), expected.size());
  for (std::size_t index = 0; index < expected.size(); ++index) {
    // Adds the item's index to any failure message below, which otherwise would not tell which row
    // differs.
    SCOPED_TRACE(index);
    const DialogItem& item = dialog.items[index];
    EXPECT_EQ(item.id, expected[index].id);
    EXPECT_EQ(item.className, expected[index].className);
    EXPECT_EQ(item.title, expected[index].title);
    EXPECT_EQ(item.style, expected[index].style);
    EXPECT_EQ(item.placement, expected[index].placement);
    // Items compared here must carry no creation data. An item that has some needs its own check,
    // as in MenuNumberAndCreationData.
    EXPECT_TRUE(item.creationData.empty());
  }
}

// A NameOrId with a name has no id. An absent menu, class or title is therefore expected as
// text(u""): an empty name and no number.
NameOrId text(std::u16string value) { return NameOrId{.name = std::move(value), .id = std::nullopt}; }
NameOrId number(WORD value) { return NameOrId{.name = {}, .id = value}; }

TEST(DialogTemplateTest, ParsesAClassicDialog) {
  const std::optional<DialogTemplate> dialog = parseDialogTemplate(testResource(IDD_CLASSIC, RT_DIALOG));
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(dialog->extended);
  // The FONT statement adds DS_SETFONT; the control statements add their default styles.
  EXPECT_EQ(dialog->style, DWORD{STYLE_POPUP | STYLE_CAPTION | STYLE_CENTER | STYLE_SETFONT});
  EXPECT_EQ(dialog->exStyle, 0u);
  EXPECT_EQ(dialog->placement, (DialogPlacement{1, 2, 143, 85}));
  EXPECT_EQ(dialog->menu, text(u""));
  EXPECT_EQ(dialog->windowClass, text(u""));
  EXPECT_EQ(dialog->title, u"Tervalo list");
  ASSERT_TRUE(dialog->font);
  EXPECT_EQ(dialog->font->pointSize, 8);
  // A classic template stores only the point size and face name of its font, so weight and italic
  // keep their zero values.
  EXPECT_EQ(dialog->font->weight, 0);
  EXPECT_FALSE(dialog->font->italic);
  EXPECT_EQ(dialog->font->faceName, u"MS Shell Dlg");
  expectItems(*dialog, {
                           {1002, u"BUTTON", text(u"Add"), kChildVisible | STYLE_TABSTOP, {111, 7, 25, 14}},
                           {1000,
                            u"LISTBOX",
                            text(u""),
                            kChildVisible | STYLE_LIST_NOTIFY | STYLE_LIST_SORTED | STYLE_BORDER | STYLE_VSCROLL,
                            {7, 7, 97, 71}},
                           {1010, u"EDIT", text(u""), kChildVisible | STYLE_BORDER | STYLE_TABSTOP, {7, 7, 102, 14}},
                           {1017, u"COMBOBOX", text(u""), kChildVisible | STYLE_COMBO_DROPDOWNLIST, {11, 5, 102, 54}},
                           {1011, u"SCROLLBAR", text(u""), kChildVisible, {0, 80, 143, 5}},
                           {1018, u"STATIC", text(u"Version 1.0.1"), kChildVisible | STYLE_GROUP, {73, 14, 46, 8}},
                           // A class given by name stays as written.
                           {0xFFFF, u"Static", number(IDB_TEST), kChildVisible | STYLE_BITMAP_STATIC, {3, 2, 40, 165}},
                           {1019, u"TervaloPanel", text(u"Own"), kChildVisible, {-4, -5, 6, 7}},
                       });
}

TEST(DialogTemplateTest, ParsesAnExtendedDialog) {
  const std::optional<DialogTemplate> dialog = parseDialogTemplate(testResource(IDD_EXTENDED, RT_DIALOG));
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->extended);
  EXPECT_EQ(dialog->helpId, 0u);
  EXPECT_EQ(dialog->style, DWORD{STYLE_CHILD | STYLE_CAPTION | STYLE_SETFONT});
  EXPECT_EQ(dialog->exStyle, DWORD{EXSTYLE_CAPTIONOKBTN | EXSTYLE_STATICEDGE});
  EXPECT_EQ(dialog->placement, (DialogPlacement{0, 0, 133, 178}));
  EXPECT_EQ(dialog->title, u"About Tervalo");
  ASSERT_TRUE(dialog->font);
  EXPECT_EQ(dialog->font->pointSize, 8);
  EXPECT_EQ(dialog->font->weight, 700);
  EXPECT_TRUE(dialog->font->italic);
  EXPECT_EQ(dialog->font->charset, 0);
  EXPECT_EQ(dialog->font->faceName, u"MS Shell Dlg");
  // The id 70000 does not fit in 16 bits (it would be cut to 4464), so this row shows that
  // extended ids are read in full.
  expectItems(*dialog, {
                           {202, u"Static", text(u"Tervalo "), kChildVisible, {73, 4, 53, 8}},
                           {70000, u"Static", number(164), kChildVisible | STYLE_BITMAP_STATIC, {47, 8, 21, 20}},
                       });
  // The extended style and help id are not part of ExpectedItem, so they are checked apart.
  EXPECT_EQ(dialog->items[0].exStyle, DWORD{EXSTYLE_STATICEDGE});
  EXPECT_EQ(dialog->items[0].helpId, 77u);
  EXPECT_EQ(dialog->items[1].exStyle, 0u);
}

// Without STYLE_SETFONT the template holds no font fields, and the parser must report no font
// instead of reading on for one.
TEST(DialogTemplateTest, NamedClassWithoutFontOrItems) {
  const std::optional<DialogTemplate> dialog = parseDialogTemplate(testResource(IDD_WITH_CLASS, RT_DIALOG));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->style, DWORD{STYLE_POPUP});
  EXPECT_EQ(dialog->windowClass, text(u"TervaloDialog"));
  EXPECT_FALSE(dialog->font);
  EXPECT_TRUE(dialog->items.empty());
}

// The compiler we use writes no menu reference or creation data: made by hand.
TEST(DialogTemplateTest, MenuNumberAndCreationData) {
  // The fixed header takes 18 bytes, the menu number 4, the empty class 2 and the title with its
  // terminator 4. That makes 28, a multiple of four, so the item can follow without padding.
  // Changing the title's length may call for a padding word before the item.
  const std::vector<BYTE> bytes = Bytes{}
                                      .dword(STYLE_POPUP)
                                      .dword(0)
                                      .word(1)
                                      .word(0)
                                      .word(0)
                                      .word(10)
                                      .word(10)
                                      .word(0xFFFF)
                                      .word(IDM_TEST)  // menu
                                      .word(0)         // class
                                      .text(u"T")
                                      .dword(0)
                                      .dword(0)
                                      .word(1)
                                      .word(2)
                                      .word(3)
                                      .word(4)
                                      .word(5)
                                      .word(0xFFFF)
                                      .word(0x0080)
                                      .text(u"B")
                                      .word(2)
                                      .raw({0xAA, 0xBB})
                                      .data;
  const std::optional<DialogTemplate> dialog = parseDialogTemplate(bytes);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->menu, number(IDM_TEST));
  EXPECT_EQ(dialog->title, u"T");
  ASSERT_EQ(dialog->items.size(), 1u);
  EXPECT_EQ(dialog->items[0].id, 5u);
  // The class was stored as 0xFFFF and 0x0080. The parser turns that number into the upper-case
  // class name.
  EXPECT_EQ(dialog->items[0].className, u"BUTTON");
  // The count word in front of the creation data is 2 and covers just the bytes after it, so it is
  // not part of the result.
  EXPECT_EQ(dialog->items[0].creationData, (std::vector<BYTE>{0xAA, 0xBB}));
}

}  // namespace
