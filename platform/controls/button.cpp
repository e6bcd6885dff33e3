/*
 * Turns pointer, keyboard and program input into a button's pressed look and a BN_CLICKED to its
 * parent. buttonProc goes through the state table, which supplies the ButtonState that handle
 * works on. A press starts with the pointer or with Space and ends in cancelPress, whether or not
 * it becomes a click. The click is sent after that, so the parent finds the button already at
 * rest.
 */
#include "platform/controls/button.h"

#include "platform/base/virtual_keys.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_look.h"
#include "platform/controls/control_state_table.h"
#include "platform/controls/dialog_codes.h"
#include "platform/screen/describing_classes.h"
#include "platform/screen/window_snapshot.h"
#include "platform/window/api.h"

namespace {

struct ButtonState {
  ControlLook look;
  // Only the look: sliding off the button clears it while tracking stays set, and sliding back
  // sets it again.
  bool pressed = false;
  bool tracking = false;      // the pointer went down on the button
  bool spacePressed = false;  // Space went down on the button
  bool focused = false;
};

ControlStateTable<ButtonState>& buttons() {
  static ControlStateTable<ButtonState> table;
  return table;
}

bool isDefault(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

void setPressed(HWND window, ButtonState& state, bool pressed) {
  // Pointer moves call this again and again; only a real change costs a repaint.
  if (state.pressed == pressed) return;
  state.pressed = pressed;
  InvalidateRect(window, nullptr, FALSE);
}

bool inside(HWND window, LPARAM position) {
  RECT client;
  GetClientRect(window, &client);
  // Positions are signed 16-bit values, since a captured pointer can be left of or above the
  // button: a low word of 0xFFFF is x = -1, outside.
  auto x = static_cast<short>(LOWORD(static_cast<WPARAM>(position)));
  auto y = static_cast<short>(HIWORD(static_cast<WPARAM>(position)));
  return x >= 0 && y >= 0 && x < client.right && y < client.bottom;
}

// Drops a press that has not ended, without a click.
void cancelPress(HWND window, ButtonState& state) {
  // The capture may have passed to another window by now, and that one must keep it.
  if (state.tracking && GetCapture() == window) ReleaseCapture();
  state.tracking = false;
  state.spacePressed = false;
  setPressed(window, state, false);
}

void setStyle(HWND window, WPARAM style, LPARAM redraw) {
  // Only the low four bits are exchanged: 0x50010000 set to BS_DEFPUSHBUTTON becomes 0x50010001.
  auto kept = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & ~BS_TYPEMASK;
  SetWindowLongPtrW(window, GWL_STYLE, kept | (static_cast<DWORD>(style) & BS_TYPEMASK));
  if (redraw) InvalidateRect(window, nullptr, FALSE);
}

LRESULT handle(HWND window, ButtonState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  if (auto answer = handleFontMessage(window, state.look, message, wParam, lParam)) return *answer;
  switch (message) {
    case WM_LBUTTONDOWN:
      SetFocus(window);
      // Keeps moves and the release coming here after the pointer leaves the button.
      SetCapture(window);
      state.tracking = true;
      setPressed(window, state, true);
      return 0;
    case WM_MOUSEMOVE:
      if (state.tracking) setPressed(window, state, inside(window, lParam));
      return 0;
    case WM_LBUTTONUP: {
      if (!state.tracking) return 0;
      bool click = inside(window, lParam);
      cancelPress(window, state);
      // The parent may do anything in answer, even destroy the button, so state is not used after
      // this.
      if (click) notifyParent(window, BN_CLICKED);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && !state.tracking) {
        state.spacePressed = true;
        setPressed(window, state, true);
      }
      return 0;
    case WM_KEYUP:
      // Space that went down elsewhere, or whose press was cancelled since, does not click when it
      // comes up.
      if (wParam == VK_SPACE && state.spacePressed) {
        cancelPress(window, state);
        notifyParent(window, BN_CLICKED);
      }
      return 0;
    case WM_SETFOCUS:
      state.focused = true;
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_KILLFOCUS:
      state.focused = false;
      cancelPress(window, state);
      return 0;
    case WM_ENABLE: cancelPress(window, state); return 0;
    case BM_GETSTATE: return (state.pressed ? BST_PUSHED : 0) | (state.focused ? BST_FOCUS : 0);
    case BM_SETSTATE: setPressed(window, state, wParam != 0); return 0;
    case BM_SETSTYLE: setStyle(window, wParam, lParam); return 0;
    case BM_CLICK:
      if (IsWindowEnabled(window)) notifyParent(window, BN_CLICKED);
      return 0;
    case WM_GETDLGCODE: return DLGC_BUTTON | (isDefault(window) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    // Breaks instead of returning, because DefWindowProcW still has to store the text.
    case WM_SETTEXT: InvalidateRect(window, nullptr, FALSE); break;
    case WM_PAINT: paintAskingColours(window, state.look, WM_CTLCOLORBTN); return 0;
    case WM_DESCRIBE: {
      auto& snapshot = *reinterpret_cast<WindowSnapshot*>(lParam);
      snapshot.pressed = state.pressed;
      snapshot.isDefault = isDefault(window);
      describeLook(state.look, snapshot);
      return TRUE;
    }
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

LRESULT buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return buttons().dispatch(window, message, wParam, lParam, handle);
}
