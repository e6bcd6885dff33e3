// The text form of a fixed snapshot, exactly.

#include "platform/screen/snapshot_rendering.h"
#include "platform/window/styles.h"

#include <gtest/gtest.h>

namespace {

// Builds by hand a screen that brings out each optional part of the text form at least once. Both
// the exact comparison and the one for ignored fields start from it, so a change here also changes
// the expected text below.
ScreenSnapshot sampleScreen() {
  WindowSnapshot edit;
  edit.handle = reinterpret_cast<HWND>(0x10003);
  edit.id = 1001;
  edit.className = u"EDIT";
  // Holds a line break, quotes, a backslash, an accented letter and a character beyond the BMP.
  // The first three are escaped in the output, the last two come out as plain UTF-8.
  edit.text = u"line one\nsay \"hi\"\\ caf\u00E9 \U0001F4DE";
  edit.rect = {10, 40, 210, 60};
  edit.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  edit.exStyle = WS_EX_CLIENTEDGE;
  edit.visible = true;
  edit.focused = true;
  edit.caret = 4;
  edit.selectionStart = 1;
  edit.selectionEnd = 3;
  // A COLORREF keeps red in its low byte, so 0x000000FF is pure red and must print as #FF0000, not
  // #0000FF.
  edit.textColor = 0x000000FF;
  edit.backgroundColor = 0x00FFFFFF;

  WindowSnapshot list;
  list.id = 1002;
  list.className = u"LISTBOX";
  list.rect = {10, 70, 210, 170};
  // There is no WS_VISIBLE and visible keeps its default, so the line reads "hidden", followed by
  // "disabled" from the next field.
  list.style = WS_CHILD;
  list.enabled = false;
  list.items = {u"600111222", u"Ann\tB"};
  // Indices count from zero: 1 is the second item, the one with a tab in it.
  list.selection = 1;
  list.topIndex = 1;

  WindowSnapshot button;
  button.id = 1;
  button.className = u"BUTTON";
  button.text = u"OK";
  button.rect = {10, 180, 90, 200};
  button.style = WS_CHILD | WS_VISIBLE;
  button.visible = true;
  button.pressed = true;
  button.isDefault = true;

  WindowSnapshot dialog;
  dialog.className = u"Dialog";
  dialog.text = u"Numbers";
  dialog.rect = {0, 26, 480, 590};
  dialog.style = WS_POPUP | WS_VISIBLE;
  dialog.visible = true;
  dialog.children = {edit, list, button};

  WindowSnapshot main;
  main.className = u"TERVALO";
  main.text = u"Tervalo";
  main.rect = {0, 26, 480, 590};
  main.style = WS_VISIBLE;
  main.visible = true;
  main.minimized = true;
  WindowSnapshot picture;
  picture.id = 10210;
  picture.className = u"STATIC";
  picture.rect = {5, 31, 37, 63};
  picture.style = WS_CHILD | WS_VISIBLE;
  picture.visible = true;
  picture.bitmapId = 129;
  main.children = {picture};

  ScreenSnapshot screen;
  screen.sequence = 7;
  screen.width = 480;
  screen.height = 640;
  screen.title = u"Numbers";
  // The icon without an image is the one that prints "no icon". The first has a 1x1 image and
  // prints its rectangle alone.
  screen.tray = {TrayIconSnapshot{1, std::make_shared<const Image>(Image{1, 1, {Rgba{}}}), {440, 0, 472, 26}},
                 TrayIconSnapshot{2, nullptr, {408, 0, 440, 26}}};
  screen.windows = {dialog, main};
  // The flags go by position: separator, popup, checked, grayed, highlighted. Menu sets the
  // second, Auto response the third and fifth, Exit the fourth.
  screen.menuBar = MenuSnapshot{{0, 590, 480, 640},
                                {MenuItemSnapshot{u"Done", 1, false, false, false, false, false, {0, 590, 240, 640}},
                                 MenuItemSnapshot{u"Menu", 0, false, true, false, false, false, {240, 590, 480, 640}}}};
  MenuSnapshot open{{240, 500, 480, 590}, {}};
  open.items.push_back(
      MenuItemSnapshot{u"Auto response", 32790, false, false, true, false, true, {240, 500, 480, 530}});
  // A separator prints as that one word, without its id, text or rectangle.
  open.items.push_back(MenuItemSnapshot{{}, 0, true});
  open.items.push_back(MenuItemSnapshot{u"Exit", 40002, false, false, false, true, false, {240, 560, 480, 590}});
  screen.openMenus = {open};
  return screen;
}

TEST(SnapshotRenderingTest, AFixedScreenReadsExactlySo) {
  // Rectangles print as left, top, then size: {10, 40, 210, 60} reads (10,40 200x20). Styles are
  // raw bits, so the edit's 0x50010000 is WS_CHILD, WS_VISIBLE and WS_TABSTOP together. The
  // extended style, caret, selection, colors and items appear only on the lines of windows that
  // set them, and children are indented by two spaces.
  const std::string expected =
      "screen 480x640 title \"Numbers\"\n"
      "tray 1 (440,0 32x26)\n"
      "tray 2 (408,0 32x26) no icon\n"
      "window Dialog #0 (0,26 480x564) style 0x90000000 visible \"Numbers\"\n"
      "  EDIT #1001 (10,40 200x20) style 0x50010000 exstyle 0x00000200 visible focus "
      "\"line one\\nsay \\\"hi\\\"\\\\ caf\xC3\xA9 \xF0\x9F\x93\x9E\" caret 4 selection 1-3 color #FF0000 "
      "background #FFFFFF\n"
      "  LISTBOX #1002 (10,70 200x100) style 0x40000000 hidden disabled \"\" items \"600111222\" \"Ann\\tB\" "
      "selected 1 top 1\n"
      "  BUTTON #1 (10,180 80x20) style 0x50000000 visible \"OK\" pressed default\n"
      "window TERVALO #0 (0,26 480x564) style 0x10000000 visible minimized \"Tervalo\"\n"
      "  STATIC #10210 (5,31 32x32) style 0x50000000 visible \"\" bitmap 129\n"
      "menubar (0,590 480x50)\n"
      "  item 1 (0,590 240x50) \"Done\"\n"
      "  item 0 (240,590 240x50) \"Menu\" popup\n"
      "menu (240,500 240x90)\n"
      "  item 32790 (240,500 240x30) \"Auto response\" checked highlighted\n"
      "  separator\n"
      "  item 40002 (240,560 240x30) \"Exit\" grayed\n";
  EXPECT_EQ(renderSnapshot(sampleScreen()), expected);
}

// Changes only what the text leaves out, so two screens that look alike compare equal as text even
// if they come from different runs.
TEST(SnapshotRenderingTest, HandlesPixelsAndSequenceDoNotShow) {
  ScreenSnapshot moved = sampleScreen();
  moved.sequence = 99;
  moved.windows[0].handle = reinterpret_cast<HWND>(0x99999);
  moved.tray[0].image = std::make_shared<const Image>(Image{1, 1, {Rgba{1, 2, 3, 255}}});
  EXPECT_EQ(renderSnapshot(moved), renderSnapshot(sampleScreen()));
}

TEST(SnapshotRenderingTest, ControlCharactersAndLoneSurrogatesAreEscaped) {
  ScreenSnapshot screen;
  screen.title = std::u16string(u"a\r\x01") + char16_t(0xD800) + u"b" + char16_t(0xDC00);
  // A screen with nothing on it is still one line, with its size and title.
  EXPECT_EQ(renderSnapshot(screen),
            "screen 0x0 title \"a\\r\\x01\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\"\n");
}

}  // namespace
