#pragma once
// One item of a menu template: a command, a separator, or a popup with children.

#include <string>
#include <vector>

#include "platform/base/types.h"

struct MenuItem {
  std::u16string text;
  WORD id = 0;  // 0 for popups and separators
  bool popup = false;
  bool separator = false;
  bool checked = false;
  bool grayed = false;
  bool inactive = false;
  std::vector<MenuItem> children;  // a popup's items
};
