#pragma once
// What a screen reader or a switch finds on the phone's screen: the windows,
// controls, menus and tray icons of one snapshot as a tree of elements, each
// with a role, a name, states and its place on the phone. An element keeps
// its key from one snapshot to the next while it stays on the screen, so
// whoever follows the screen can tell what changed.

#include "platform/screen/screen_snapshot.h"

#include <QAccessible>

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ElementKey {
  enum class Kind { Window, ListItem, ScrollBar, MenuBar, Menu, MenuItem, TrayIcon, OkButton };
  Kind kind = Kind::Window;
  HWND window = nullptr;  // Window, ListItem, ScrollBar: the window's handle
  int index = 0;          // ListItem: the item; ScrollBar: 0 vertical, 1 horizontal; Menu, MenuItem: the open
                          // menu, -1 for the menu bar; TrayIcon: the icon's id
  int item = 0;           // MenuItem: the item in its menu

  friend auto operator<=>(const ElementKey&, const ElementKey&) = default;
};

struct ScreenElement {
  ElementKey key;
  std::optional<ElementKey> parent;  // none: the screen itself
  std::vector<ElementKey> children;  // in reading order
  QAccessible::Role role = QAccessible::Client;
  std::u16string name;
  std::u16string text;  // labels and edits: their text
  RECT rect{};          // on the phone
  bool focused = false;
  bool focusable = false;
  bool disabled = false;
  bool checked = false;
  bool selected = false;
  bool isDefault = false;
  bool readOnly = false;
  bool offscreen = false;  // a list item scrolled out of view
  bool pressable = false;  // a tap on its middle presses it
  int caret = 0;           // edits: the caret and the selection [start, end)
  int selectionStart = 0;
  int selectionEnd = 0;

  friend bool operator==(const ScreenElement&, const ScreenElement&) = default;
};

struct ScreenElements {
  std::vector<ElementKey> top;  // the screen's children, in reading order
  std::map<ElementKey, ScreenElement> all;

  const ScreenElement* find(const ElementKey& key) const;
  // The element with the focus: the focused control, else an open menu's highlighted item.
  const ScreenElement* focused() const;
};

// The tray icons, the OK button, the shown windows topmost first, the menu bar
// and the open menus. Decorative pictures and empty labels are left out: they
// say nothing.
ScreenElements describeScreen(const ScreenSnapshot& screen);
