#pragma once
// What the screen sees of one window or control at the moment of a snapshot.
// The window system fills the common part; a control adds its own state when
// asked with WM_DESCRIBE (see describing_classes.h).

#include "platform/base/types.h"
#include "platform/gdi/gdi_object.h"
#include "platform/window/geometry.h"

#include <optional>
#include <string>
#include <vector>

struct WindowSnapshot {
  HWND handle = nullptr;
  int id = 0;
  std::u16string className;
  std::u16string text;
  RECT rect{};  // on the screen
  DWORD style = 0;
  DWORD exStyle = 0;
  bool visible = false;
  bool enabled = true;
  bool focused = false;
  bool minimized = false;  // pushed behind the others until shown again

  // Filled by the control itself.
  std::vector<std::u16string> items;  // list box and combo box lines, in their order
  int selection = -1;                 // selected item, -1 for none
  int topIndex = 0;                   // first item or line in view
  int itemHeight = 0;                 // list box: the height of one line
  int caret = -1;                     // edit: caret position, -1 when the control has none
  int selectionStart = 0;             // edit: selected text [start, end)
  int selectionEnd = 0;
  bool pressed = false;               // button held down
  bool isDefault = false;             // default push button
  bool dropped = false;               // combo box with its list open
  int bitmapId = 0;                   // picture static: the bitmap resource shown
  std::optional<COLORREF> textColor;
  std::optional<COLORREF> backgroundColor;

  std::vector<WindowSnapshot> children;  // in z-order, topmost first

  friend bool operator==(const WindowSnapshot&, const WindowSnapshot&) = default;
};
