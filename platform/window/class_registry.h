#pragma once
// The registered window classes, found by name (without case) or by atom.

#include "platform/window/window_class.h"

#include <memory>
#include <vector>

class ClassRegistry {
public:
  // nullptr when the name is taken.
  WindowClass* add(const WNDCLASSW& description);
  WindowClass* find(LPCWSTR nameOrAtom);
  WindowClass* findAtom(WORD atom);
  bool remove(LPCWSTR nameOrAtom);
  void clear();

private:
  std::vector<std::unique_ptr<WindowClass>> classes_;
  WORD nextAtom_ = 0xC000;
};
