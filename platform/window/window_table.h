#pragma once
// The live windows by handle, and the z-order of the top-level ones. Whether a
// handle is live may be asked from any thread; the Window records themselves
// belong to the user-interface thread, which alone adds and removes them.

#include "platform/window/window.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

class WindowTable {
public:
  // A new record with a handle never handed out before.
  Window& add();
  Window* find(HWND handle);
  bool isLive(HWND handle);
  void remove(HWND handle);
  void clear();

  // Topmost first.
  std::vector<HWND>& topLevel() { return topLevel_; }
  std::vector<HWND> all();

private:
  std::mutex mutex_;
  std::map<HWND, std::unique_ptr<Window>> windows_;
  std::vector<HWND> topLevel_;
  static inline std::uintptr_t nextHandle_ = 0x10000;
};
