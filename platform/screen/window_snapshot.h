#pragma once
// What the screen sees of one window or control at the moment of a snapshot.
// The window system fills the common part; a control adds its own state when
// asked with WM_DESCRIBE (see describing_classes.h).

#include "platform/base/types.h"
#include "platform/gdi/gdi_object.h"
#include "platform/resources/image.h"
#include "platform/screen/shared_lines.h"
#include "platform/window/geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The font a control was given; a control without one draws in the system's.
struct FontSnapshot {
  int height = 0;  // pixels; 0 for the default height
  int weight = 0;  // 400 normal, 700 bold; 0 for the default
  std::u16string face;

  friend bool operator==(const FontSnapshot&, const FontSnapshot&) = default;
};

enum class TextAlignment { Left, Center, Right };

// A scroll bar a control draws inside itself, in lines (items, columns).
struct ScrollBarSnapshot {
  int position = 0;  // the first in view
  int page = 0;      // how many are in view
  int total = 0;     // how many there are

  friend bool operator==(const ScrollBarSnapshot&, const ScrollBarSnapshot&) = default;
};

struct WindowSnapshot {
  HWND handle = nullptr;  // the window system's own; a screen keys its elements by it and names it in its requests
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
  SharedLines items;       // list box and combo box lines, in their order
  int selection = -1;      // selected item, -1 for none
  int topIndex = 0;        // first item or line in view
  int leftColumn = 0;      // edit: first column in view
  int itemHeight = 0;      // list box: the height of one line
  int caret = -1;          // edit: caret position, -1 when the control has none
  int selectionStart = 0;  // edit: selected text [start, end)
  int selectionEnd = 0;
  bool pressed = false;                // button held down
  bool isDefault = false;              // default push button
  bool dropped = false;                // combo box with its list open
  int bitmapId = 0;                    // picture static: the bitmap resource shown, 0 for none or a handle given
  std::shared_ptr<const Image> image;  // picture static: the pixels shown
  TextAlignment alignment = TextAlignment::Left;  // static and edit text
  std::optional<ScrollBarSnapshot> verticalBar;
  std::optional<ScrollBarSnapshot> horizontalBar;
  std::optional<FontSnapshot> font;
  std::optional<COLORREF> textColor;
  std::optional<COLORREF> backgroundColor;

  std::vector<WindowSnapshot> children;  // in z-order, topmost first

  friend bool operator==(const WindowSnapshot&, const WindowSnapshot&) = default;
};
