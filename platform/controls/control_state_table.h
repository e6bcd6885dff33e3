#pragma once
// Each control's own state, by window handle: made at WM_CREATE, dropped at
// WM_DESTROY. Handles are never reused, so a window system reset only leaves
// unreachable entries behind.

#include "platform/base/types.h"
#include "platform/window/messages.h"

#include <memory>
#include <unordered_map>

template <typename State>
class ControlStateTable {
public:
  using Handler = LRESULT (*)(HWND window, State& state, UINT message, WPARAM wParam, LPARAM lParam);

  // A control's window procedure: hands the message and the window's state to
  // `handler`; a window without state (none made yet) goes to DefWindowProcW.
  // The state outlives a WM_DESTROY that comes while a message is handled
  // (a notification whose answer destroys the dialog).
  LRESULT dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Handler handler) {
    if (message == WM_CREATE) states_[window] = std::make_shared<State>();
    auto found = states_.find(window);
    if (found == states_.end()) return DefWindowProcW(window, message, wParam, lParam);
    std::shared_ptr<State> state = found->second;
    LRESULT result = handler(window, *state, message, wParam, lParam);
    if (message == WM_DESTROY) states_.erase(window);
    return result;
  }

  State* find(HWND window) {
    auto found = states_.find(window);
    return found == states_.end() ? nullptr : found->second.get();
  }

private:
  std::unordered_map<HWND, std::shared_ptr<State>> states_;
};
