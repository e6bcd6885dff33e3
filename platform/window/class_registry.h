#pragma once
// The registered window classes, found by name (without case) or by atom.

#include "platform/base/types.h"
#include "platform/window/window_management.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A registered window class.
struct WindowClass {
  WORD atom = 0;
  std::u16string name;
  WNDCLASSW description{};  // lpszClassName and lpszMenuName are not kept
  int windowCount = 0;
};

class ClassRegistry {
public:
  // nullptr when the name is taken.
  WindowClass* add(const WNDCLASSW& description);
  WindowClass* find(LPCWSTR nameOrAtom);
  WindowClass* findAtom(WORD atom);
  bool remove(LPCWSTR nameOrAtom);
  // The classes registered with `instance`, windows or not.
  void removeAllOf(HINSTANCE instance);
  void clear();

private:
  std::vector<std::unique_ptr<WindowClass>> classes_;
  WORD nextAtom_ = 0xC000;
};

// Name comparisons of the window system: class names ignore ASCII case.
bool equalIgnoringCase(std::u16string_view a, std::u16string_view b);
// The name with ASCII letters in lower case: equal for names that compare equal.
std::u16string foldCase(std::u16string_view name);
