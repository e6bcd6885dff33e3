#pragma once
// The live top-level windows by class and title, in z-order. The window system
// keeps it up to date on its own thread; lookups are safe from any thread.

#include "platform/base/types.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class WindowDirectory {
public:
  // What a lookup asks for; an empty field matches any window.
  struct Query {
    std::optional<WORD> classAtom;
    std::optional<std::u16string> classKey;  // the class name with ASCII case folded
    std::optional<std::u16string> title;
  };

  // A new window goes on top until the next arrange.
  void add(HWND window, WORD classAtom, std::u16string classKey, std::u16string title);
  // Puts the windows in this order; any not named go last.
  void arrange(const std::vector<HWND>& topmostFirst);
  // Each of these ignores a window it does not hold (child windows).
  void retitle(HWND window, std::u16string title);
  void remove(HWND window);
  void clear();

  // The topmost match, or nullptr.
  HWND find(const Query& query);

private:
  struct Entry {
    HWND window;
    WORD classAtom;
    std::u16string classKey;
    std::u16string title;
  };

  std::vector<Entry>::iterator locate(HWND window);

  std::mutex mutex_;
  std::vector<Entry> entries_;  // topmost first
};
