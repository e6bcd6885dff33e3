/*
 * Runs static controls from a table that keeps a look and a bitmap for each window. Every message
 * enters through staticControlProc, whose dispatch calls handle with that window's state; font
 * messages are tried first, then the control's own, and the rest go to the default procedure. A
 * bitmap arrives either from the title at creation or by message, and both ways end in showBitmap.
 * Painting works from the shared look, while WM_DESCRIBE copies the state into a snapshot for the
 * screen.
 */
#include "platform/controls/static_control.h"

#include "platform/controls/control_look.h"
#include "platform/controls/control_state_table.h"
#include "platform/controls/dialog_codes.h"
#include "platform/resources/dib_decoder.h"
#include "platform/screen/describing_classes.h"
#include "platform/screen/window_snapshot.h"
#include "platform/window/api.h"

namespace {

struct StaticState {
  ControlLook look;
  HBITMAP bitmap = nullptr;
  int bitmapId = 0;
};

// Built at first use, so it does not depend on the order in which the files' globals are set up.
ControlStateTable<StaticState>& statics() {
  static ControlStateTable<StaticState> table;
  return table;
}

// The mask drops flags kept beside the type: 0x010E (SS_NOTIFY with SS_BITMAP) still compares
// equal to SS_BITMAP.
DWORD typeOf(HWND window) { return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & SS_TYPEMASK; }
bool isPicture(HWND window) { return typeOf(window) == SS_BITMAP; }

TextAlignment alignmentOf(HWND window) {
  switch (typeOf(window)) {
    case SS_CENTER: return TextAlignment::Center;
    case SS_RIGHT: return TextAlignment::Right;
    default: return TextAlignment::Left;
  }
}

// Overwrites the old handle without freeing it; the STM_SETIMAGE case reads it beforehand and
// returns it to the sender. A null bitmap leaves the window's size alone but still repaints.
void showBitmap(HWND window, StaticState& state, HBITMAP bitmap) {
  state.bitmap = bitmap;
  if (bitmap) {
    // The flags make the 0, 0 position and HWND_TOP count for nothing: only the size changes.
    SetWindowPos(window, HWND_TOP, 0, 0, bitmap->image->width, bitmap->image->height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(window, nullptr, TRUE);
}

void loadTitleBitmap(HWND window, StaticState& state, const CREATESTRUCTW& create) {
  LPCWSTR title = create.lpszName;
  if (!title || !title[0]) return;
  LPCWSTR name = title;
  // The number sits in the one unit after the mark: 0xFFFF, 101 loads resource 101 and records it
  // as bitmapId. A resource name leaves bitmapId at 0.
  if (title[0] == TITLE_ORDINAL_MARK) {
    state.bitmapId = title[1];
    name = MAKEINTRESOURCEW(title[1]);
  }
  showBitmap(window, state, LoadBitmapW(create.hInstance, name));
  // Goes straight to the default procedure, past the WM_SETTEXT case in handle; showBitmap has
  // already asked for the repaint.
  DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u""));
}

LRESULT handle(HWND window, StaticState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  if (auto answer = handleFontMessage(window, state.look, message, wParam, lParam)) return *answer;
  switch (message) {
    case WM_CREATE:
      if (isPicture(window)) loadTitleBitmap(window, state, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
      return 0;
    // Breaks instead of returning, because the default procedure still has to store the text.
    case WM_SETTEXT: InvalidateRect(window, nullptr, TRUE); break;
    case STM_SETIMAGE: {
      if (wParam != IMAGE_BITMAP) return 0;
      HBITMAP previous = state.bitmap;
      // The new bitmap comes as a handle without a resource number; keeping the old number would
      // make WM_DESCRIBE name the replaced picture.
      state.bitmapId = 0;
      showBitmap(window, state, reinterpret_cast<HBITMAP>(lParam));
      return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETIMAGE: return wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(state.bitmap) : 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_PAINT: paintAskingColours(window, state.look, WM_CTLCOLORSTATIC); return 0;
    case WM_DESCRIBE: {
      auto& snapshot = *reinterpret_cast<WindowSnapshot*>(lParam);
      snapshot.bitmapId = state.bitmapId;
      if (state.bitmap) snapshot.image = state.bitmap->image;
      snapshot.alignment = alignmentOf(window);
      describeLook(state.look, snapshot);
      return TRUE;
    }
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

LRESULT staticControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return statics().dispatch(window, message, wParam, lParam, handle);
}
