/*
 * Shows the selected line of a list box on a one-line face and drops that list down as a popup
 * window. The list owns the items and the selection; most CB_ messages are passed on to it as
 * their LB_ counterparts, and the face's text is a copy refreshed by showSelection. Between drop
 * and closeUp the combo box holds the capture and steers the list itself, so a selection made
 * there is provisional. closeUp then keeps or undoes it and tells the parent.
 */
#include "platform/controls/combo_box.h"

#include "platform/base/virtual_keys.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_look.h"
#include "platform/controls/control_state_table.h"
#include "platform/controls/dialog_codes.h"
#include "platform/controls/list_box.h"
#include "platform/controls/scroll_bars.h"
#include "platform/controls/text_lines.h"
#include "platform/keyboard/accelerators.h"
#include "platform/screen/describing_classes.h"
#include "platform/screen/window_snapshot.h"
#include "platform/window/api.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

struct ComboState {
  ControlLook look;
  HWND list = nullptr;
  int droppedHeight = 0;  // face and list together
  bool dropped = false;
  // What a cancelled drop goes back to, and what closeUp compares with to tell whether the
  // selection changed.
  LRESULT selectionAtDrop = CB_ERR;
};

ControlStateTable<ComboState>& combos() {
  static ControlStateTable<ComboState> table;
  return table;
}

// Combo box messages that are the list's own.
std::optional<UINT> listMessageFor(UINT message) {
  switch (message) {
    case CB_ADDSTRING: return LB_ADDSTRING;
    case CB_ADDITEMS: return LB_ADDITEMS;
    case CB_DELETESTRING: return LB_DELETESTRING;
    case CB_GETCOUNT: return LB_GETCOUNT;
    case CB_GETCURSEL: return LB_GETCURSEL;
    case CB_GETLBTEXT: return LB_GETTEXT;
    case CB_GETLBTEXTLEN: return LB_GETTEXTLEN;
    case CB_INSERTSTRING: return LB_INSERTSTRING;
    case CB_RESETCONTENT: return LB_RESETCONTENT;
    case CB_SETCURSEL: return LB_SETCURSEL;
    case CB_GETITEMDATA: return LB_GETITEMDATA;
    case CB_SETITEMDATA: return LB_SETITEMDATA;
    case CB_GETTOPINDEX: return LB_GETTOPINDEX;
    default: return std::nullopt;
  }
}

LRESULT selectionOf(const ComboState& state) { return SendMessageW(state.list, LB_GETCURSEL, 0, 0); }

// The face shows the selected line, as the combo box's own text.
void showSelection(HWND window, const ComboState& state) {
  LRESULT selected = selectionOf(state);
  std::u16string text;
  if (selected != LB_ERR) {
    // One unit more than the text, for the ending zero that LB_GETTEXT writes; the second resize
    // cuts it off again. A line of 4 units is read into 5 and ends as 4.
    text.resize(static_cast<std::size_t>(SendMessageW(state.list, LB_GETTEXTLEN, selected, 0)) + 1);
    text.resize(static_cast<std::size_t>(
        SendMessageW(state.list, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(text.data()))));
  }
  // Sets the window's own text directly, without a trip back through handle. With nothing selected
  // the text is empty, which clears the face.
  DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  InvalidateRect(window, nullptr, TRUE);
}

void fitFace(HWND window, const ComboState& state) {
  RECT face;
  GetClientRect(window, &face);
  SetWindowPos(window, HWND_TOP, 0, 0, face.right, lineHeight(state.look.font),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT droppedRect(HWND window, const ComboState& state) {
  RECT face;
  GetWindowRect(window, &face);
  // The list gets what the face leaves of the height asked for at creation, but at least one line:
  // 120 with a face of 20 gives 100.
  int height = std::max(lineHeight(state.look.font), state.droppedHeight - static_cast<int>(face.bottom - face.top));
  LONG top = face.bottom;
  // Opens upwards only when the list would pass the screen's bottom and fits above. On a screen
  // 320 high, a face from 280 to 300 with a list of 100 puts the top at 180; when neither side has
  // room, it stays below.
  if (top + height > GetSystemMetrics(SM_CYSCREEN) && face.top - height >= 0) top = face.top - height;
  return RECT{face.left, top, face.right, top + height};
}

void createList(HWND window, ComboState& state, const CREATESTRUCTW& create) {
  DWORD style = WS_POPUP | WS_BORDER | (static_cast<DWORD>(create.style) & WS_VSCROLL);
  if (create.style & CBS_SORT) style |= LBS_SORT;
  // Kept now, because fitFace shrinks the window to one line and droppedRect needs the full height
  // later.
  state.droppedHeight = create.cy;
  state.list = CreateWindowExW(0, u"LISTBOX", u"", style, 0, 0, create.cx, 0, topLevelOf(window), nullptr,
                               create.hInstance, nullptr);
  fitFace(window, state);
}

void drop(HWND window, ComboState& state) {
  if (state.dropped) return;
  notifyParent(window, CBN_DROPDOWN);
  // The parent may have destroyed either window while answering CBN_DROPDOWN. The combo box is
  // tested first, so state is not read once it is gone.
  if (!IsWindow(window) || !IsWindow(state.list)) return;
  // Read after the notification, since the parent may fill the list or change its selection there.
  state.selectionAtDrop = selectionOf(state);
  RECT place = droppedRect(window, state);
  SetWindowPos(state.list, HWND_TOP, place.left, place.top, place.right - place.left, place.bottom - place.top,
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  SendMessageW(state.list, LB_SETCURSEL, static_cast<WPARAM>(state.selectionAtDrop), 0);
  state.dropped = true;
  // Brings presses outside the face here too, both those on the list and those that should close
  // it.
  SetCapture(window);
  InvalidateRect(window, nullptr, FALSE);
}

void closeUp(HWND window, ComboState& state, bool picked) {
  if (!state.dropped) return;
  // Cleared before the capture is released and the list hidden, so that a nested call returns at
  // once.
  state.dropped = false;
  if (GetCapture() == window) ReleaseCapture();
  SetWindowPos(state.list, HWND_TOP, 0, 0, 0, 0,
               SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  bool changed = selectionOf(state) != state.selectionAtDrop;
  if (!picked && changed) SendMessageW(state.list, LB_SETCURSEL, static_cast<WPARAM>(state.selectionAtDrop), 0);
  showSelection(window, state);
  if (picked && changed) notifyParent(window, CBN_SELCHANGE);
  // Each notification can end with the parent destroying the combo box, hence the test before each
  // further one.
  if (IsWindow(window)) notifyParent(window, picked ? CBN_SELENDOK : CBN_SELENDCANCEL);
  if (IsWindow(window)) notifyParent(window, CBN_CLOSEUP);
}

POINT onScreen(HWND window, LPARAM position) {
  RECT face;
  GetWindowRect(window, &face);
  POINT point = pointOf(position);
  // Pointer positions are relative to the combo box while the list is a window of its own, so the
  // two meet in screen coordinates. A face at (40, 100) turns (5, 30) into (45, 130).
  return POINT{face.left + point.x, face.top + point.y};
}

bool inDroppedList(const ComboState& state, POINT screen) {
  RECT list;
  GetWindowRect(state.list, &list);
  return screen.x >= list.left && screen.x < list.right && screen.y >= list.top && screen.y < list.bottom;
}

// The line under a screen point in the dropped list, if any.
std::optional<LRESULT> lineAt(const ComboState& state, POINT screen) {
  if (!inDroppedList(state, screen)) return std::nullopt;
  RECT list;
  GetWindowRect(state.list, &list);
  LPARAM inList = MAKELPARAM(static_cast<WORD>(screen.x - list.left), static_cast<WORD>(screen.y - list.top));
  LRESULT hit = SendMessageW(state.list, LB_ITEMFROMPOINT, 0, inList);
  // A non-zero high word means that the point is on no line, as in the empty space below the last
  // one.
  if (HIWORD(static_cast<WPARAM>(hit))) return std::nullopt;
  return LOWORD(static_cast<WPARAM>(hit));
}

void pointerDown(HWND window, ComboState& state, LPARAM position) {
  if (!state.dropped) {
    SetFocus(window);
    drop(window, state);
    return;
  }
  POINT screen = onScreen(window, position);
  // A press on the face counts as outside the list, so a second tap there closes it without a
  // pick.
  if (!inDroppedList(state, screen)) return closeUp(window, state, false);
  if (auto line = lineAt(state, screen)) SendMessageW(state.list, LB_SETCURSEL, static_cast<WPARAM>(*line), 0);
}

void pointerUp(HWND window, ComboState& state, LPARAM position) {
  if (!state.dropped) return;
  auto line = lineAt(state, onScreen(window, position));
  // The release of the tap that opened the list normally lands on the face, finds no line and so
  // leaves the list open.
  if (!line) return;
  SendMessageW(state.list, LB_SETCURSEL, static_cast<WPARAM>(*line), 0);
  closeUp(window, state, true);
}

// The line a movement key leads to from `from`, within the list; nullopt for other keys.
std::optional<LRESULT> lineAfterKey(const ComboState& state, WPARAM key, LRESULT from) {
  LRESULT last = SendMessageW(state.list, LB_GETCOUNT, 0, 0) - 1;
  if (last < 0) return std::nullopt;
  switch (key) {
    case VK_UP: return std::max<LRESULT>(0, from - 1);
    case VK_DOWN: return std::min(last, from + 1);
    case VK_HOME: return 0;
    case VK_END: return last;
    default: return std::nullopt;
  }
}

void pressKey(HWND window, ComboState& state, WPARAM key) {
  // GetKeyState sets the top bit of its short while the key is down, which makes the value
  // negative.
  bool alt = GetKeyState(static_cast<int>(VK_MENU)) < 0;
  if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
    if (state.dropped) return closeUp(window, state, true);
    return drop(window, state);
  }
  if (state.dropped && (key == VK_RETURN || key == VK_ESCAPE)) return closeUp(window, state, key == VK_RETURN);
  LRESULT from = selectionOf(state);
  auto line = lineAfterKey(state, key, from);
  // At either end of the list the line stays the same, and the parent hears nothing.
  if (!line || *line == from) return;
  SendMessageW(state.list, LB_SETCURSEL, static_cast<WPARAM>(*line), 0);
  // While dropped, a move only marks a line and closeUp settles it; on a closed combo box each
  // move is final and reported at once.
  if (state.dropped) return;
  showSelection(window, state);
  notifyParent(window, CBN_SELCHANGE);
}

void describe(const ComboState& state, WindowSnapshot& snapshot) {
  // The list fills a snapshot of its own, so that only its item fields reach the combo box's and
  // the rest is not overwritten.
  WindowSnapshot list;
  SendMessageW(state.list, WM_DESCRIBE, 0, reinterpret_cast<LPARAM>(&list));
  snapshot.items = std::move(list.items);
  snapshot.selection = list.selection;
  snapshot.topIndex = list.topIndex;
  snapshot.itemHeight = list.itemHeight;
  snapshot.verticalBar = list.verticalBar;
  snapshot.dropped = state.dropped;
  describeLook(state.look, snapshot);
}

LRESULT handle(HWND window, ComboState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  if (auto listMessage = listMessageFor(message)) {
    LRESULT result = SendMessageW(state.list, *listMessage, wParam, lParam);
    // Adding, deleting or selecting can change the selected line, so the face follows. The parent
    // gets no CBN_SELCHANGE for what a program does by message.
    showSelection(window, state);
    return result;
  }
  if (message == WM_SETFONT) {
    SendMessageW(state.list, WM_SETFONT, wParam, lParam);
    handleFontMessage(window, state.look, message, wParam, lParam);
    // Comes after the font is taken over, because the face's height is measured from it.
    fitFace(window, state);
    return 0;
  }
  if (auto answer = handleFontMessage(window, state.look, message, wParam, lParam)) return *answer;
  switch (message) {
    case WM_CREATE: createList(window, state, *reinterpret_cast<const CREATESTRUCTW*>(lParam)); return 0;
    case WM_DESTROY:
      if (GetCapture() == window) ReleaseCapture();
      // The list is a popup owned by the top-level window, not a child, so it does not go with the
      // combo box; it may already be gone with its owner.
      if (IsWindow(state.list)) DestroyWindow(state.list);
      return 0;
    case WM_LBUTTONDOWN: pointerDown(window, state, lParam); return 0;
    case WM_LBUTTONUP: pointerUp(window, state, lParam); return 0;
    case WM_KEYDOWN: pressKey(window, state, wParam); return 0;
    case WM_KILLFOCUS: closeUp(window, state, false); return 0;
    case WM_ENABLE:
      if (!wParam) closeUp(window, state, false);
      return 0;
    case CB_SHOWDROPDOWN:
      if (wParam)
        drop(window, state);
      else
        closeUp(window, state, false);
      return TRUE;
    case CB_GETDROPPEDSTATE: return state.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT:
      if (auto* rect = reinterpret_cast<RECT*>(lParam)) *rect = droppedRect(window, state);
      return TRUE;
    // While dropped, Enter and Escape must come here to close the list instead of working the
    // dialog's buttons.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (state.dropped ? DLGC_WANTALLKEYS : 0);
    case WM_PAINT:
      paintAskingColours(window, state.look, IsWindowEnabled(window) ? WM_CTLCOLORLISTBOX : WM_CTLCOLORSTATIC);
      return 0;
    case WM_DESCRIBE: describe(state, *reinterpret_cast<WindowSnapshot*>(lParam)); return TRUE;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

LRESULT comboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return combos().dispatch(window, message, wParam, lParam, handle);
}
