#include "platform/controls/list_box.h"

#include "platform/base/clock.h"
#include "platform/base/virtual_keys.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_look.h"
#include "platform/controls/control_state_table.h"
#include "platform/controls/dialog_codes.h"
#include "platform/controls/list_items.h"
#include "platform/controls/scroll_bars.h"
#include "platform/controls/text_lines.h"
#include "platform/screen/describing_classes.h"
#include "platform/screen/window_snapshot.h"
#include "platform/window/api.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The previous single tap, kept so that a second one on the same item can be recognised as a
// double tap.
struct LastTap {
  int index;
  DWORD time;
};

struct ListBoxState {
  ControlLook look;
  SharedLines lines;
  std::vector<LPARAM> data;  // each line's item data
  int selection = -1;
  int topIndex = 0;
  std::optional<LastTap> lastTap;
};

// One table serves every list box and is built on first use.
ControlStateTable<ListBoxState>& listBoxes() {
  static ControlStateTable<ListBoxState> table;
  return table;
}

DWORD styleOf(HWND window) { return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)); }
int count(const ListBoxState& state) { return static_cast<int>(state.lines.size()); }
bool isItem(const ListBoxState& state, WPARAM index) { return static_cast<std::size_t>(index) < state.lines.size(); }
std::u16string_view textOf(LPARAM text) { return text ? reinterpret_cast<LPCWSTR>(text) : u""; }

int itemsInView(HWND window, const ListBoxState& state) {
  RECT area = contentArea(window);
  // At least 1, so that a list lower than one line still scrolls and pages by an item.
  return std::max(1, static_cast<int>(area.bottom - area.top) / lineHeight(state.look.font));
}

void setTopIndex(HWND window, ListBoxState& state, int top) {
  // Stops where the last item reaches the bottom: 10 items with 4 in view allow 0 to 6. When all
  // items fit, only 0 is left.
  state.topIndex = std::clamp(top, 0, std::max(0, count(state) - itemsInView(window, state)));
  InvalidateRect(window, nullptr, TRUE);
}

// Moves the top just far enough: with 4 in view from item 2, selecting item 9 makes item 6 the
// top. Without a selection the top stays, but is still clamped and repainted.
void keepSelectionInView(HWND window, ListBoxState& state) {
  int top = state.topIndex;
  if (state.selection >= 0) {
    top = std::min(top, state.selection);
    top = std::max(top, state.selection - itemsInView(window, state) + 1);
  }
  setTopIndex(window, state, top);
}

void notify(HWND window, WORD code) {
  if (styleOf(window) & LBS_NOTIFY) notifyParent(window, code);
}

void select(HWND window, ListBoxState& state, int index) {
  state.selection = index;
  keepSelectionInView(window, state);
}

// Out-of-range indexes are welcome here, so callers can step past either end. Selecting the same
// item again scrolls it into view but sends no LBN_SELCHANGE.
void selectByUser(HWND window, ListBoxState& state, int index) {
  if (count(state) == 0) return;
  index = std::clamp(index, 0, count(state) - 1);
  // Compared before select overwrites the old selection.
  bool changed = index != state.selection;
  select(window, state, index);
  if (changed) notify(window, LBN_SELCHANGE);
}

LRESULT insertAt(HWND window, ListBoxState& state, std::size_t place, std::u16string_view text) {
  state.lines.insert(place, std::u16string(text));
  state.data.insert(state.data.begin() + static_cast<std::ptrdiff_t>(place), 0);
  if (state.selection >= static_cast<int>(place)) ++state.selection;
  InvalidateRect(window, nullptr, TRUE);
  return static_cast<LRESULT>(place);
}

LRESULT addString(HWND window, ListBoxState& state, LPARAM text) {
  std::size_t place = (styleOf(window) & LBS_SORT) ? sortedPlaceFor(state.lines, textOf(text)) : state.lines.size();
  return insertAt(window, state, place, textOf(text));
}

// The box's lines and the added ones are written out once, merged: the added
// ones in their sorted order (ties as given), each after the equal lines
// already there, which is where LB_ADDSTRING would put them one by one.
LRESULT addItems(HWND window, ListBoxState& state, LPARAM items) {
  const auto* added = reinterpret_cast<const ListItems*>(items);
  if (!added) return LB_ERR;
  bool sorted = styleOf(window) & LBS_SORT;
  std::vector<std::size_t> order = sorted ? sortedOrder(*added) : std::vector<std::size_t>{};
  std::vector<std::u16string> lines;
  std::vector<LPARAM> data;
  lines.reserve(state.lines.size() + added->size());
  data.reserve(lines.capacity());
  int selection = -1;
  // The box's next line not yet written out, and its index.
  auto boxLine = state.lines.begin();
  std::size_t boxIndex = 0;
  auto keep = [&] {
    if (static_cast<int>(boxIndex) == state.selection) selection = static_cast<int>(lines.size());
    lines.push_back(*boxLine++);
    data.push_back(state.data[boxIndex++]);
  };
  for (std::size_t i = 0; i < added->size(); ++i) {
    const ListItem& item = (*added)[sorted ? order[i] : i];
    while (boxIndex < state.lines.size() && (!sorted || compareItems(*boxLine, item.text) <= 0)) keep();
    lines.push_back(item.text);
    data.push_back(item.data);
  }
  while (boxIndex < state.lines.size()) keep();
  state.lines = SharedLines(std::move(lines));
  state.data = std::move(data);
  state.selection = selection;
  InvalidateRect(window, nullptr, TRUE);
  return count(state);
}

LRESULT insertString(HWND window, ListBoxState& state, WPARAM index, LPARAM text) {
  auto wanted = static_cast<int>(static_cast<LRESULT>(index));
  if (wanted > count(state) || wanted < -1) return LB_ERR;
  return insertAt(window, state, wanted == -1 ? state.lines.size() : static_cast<std::size_t>(wanted), textOf(text));
}

LRESULT deleteString(HWND window, ListBoxState& state, WPARAM index) {
  if (!isItem(state, index)) return LB_ERR;
  auto gone = static_cast<int>(index);
  state.lines.erase(index);
  state.data.erase(state.data.begin() + gone);
  if (state.selection == gone)
    state.selection = -1;
  else if (state.selection > gone)
    --state.selection;
  setTopIndex(window, state, state.topIndex);
  return count(state);
}

LRESULT setCurrentSelection(HWND window, ListBoxState& state, WPARAM index) {
  // Clearing the selection succeeds, yet it answers LB_ERR, as the platform does; callers can't
  // take that value as a failure here.
  if (static_cast<LRESULT>(index) == -1) {
    select(window, state, -1);
    return LB_ERR;
  }
  if (!isItem(state, index)) return LB_ERR;
  select(window, state, static_cast<int>(index));
  return static_cast<LRESULT>(index);
}

LRESULT copyItemText(const ListBoxState& state, WPARAM index, LPARAM buffer) {
  if (!isItem(state, index)) return LB_ERR;
  const std::u16string& text = state.lines[index];
  if (auto* target = reinterpret_cast<WCHAR*>(buffer)) std::copy(text.c_str(), text.c_str() + text.size() + 1, target);
  return static_cast<LRESULT>(text.size());
}

LRESULT itemFromPoint(HWND window, const ListBoxState& state, LPARAM position) {
  POINT point = pointOf(position);
  RECT area = contentArea(window);
  int index = state.topIndex + std::max(0, static_cast<int>(point.y)) / lineHeight(state.look.font);
  bool outside = point.x < 0 || point.y < 0 || point.x >= area.right || point.y >= area.bottom || index >= count(state);
  // An empty list answers item 0, with the outside flag set because 0 is not below the count.
  int nearest = std::clamp(index, 0, std::max(0, count(state) - 1));
  return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(nearest), outside ? 1 : 0));
}

// The scroll bar is tried first, so a tap on it never selects an item. It is sent as an ordinary
// scroll message, which handle processes like any other.
void tapAt(HWND window, ListBoxState& state, LPARAM position, bool doubleTap) {
  SetFocus(window);
  if (auto bar = scrollBarTapAt(window, position)) {
    SendMessageW(window, bar->message, bar->code, 0);
    return;
  }
  LRESULT hit = itemFromPoint(window, state, position);
  // Taps outside the items select nothing, and the focus change may have let other code destroy
  // the window.
  if (HIWORD(static_cast<WPARAM>(hit)) || !IsWindow(window)) return;
  int index = LOWORD(static_cast<WPARAM>(hit));
  DWORD now = timeGetTime();
  // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFF00 to 0x64 is 356 ms,
  // still a double tap.
  bool again = state.lastTap && state.lastTap->index == index && now - state.lastTap->time <= DOUBLE_TAP_TIME;
  doubleTap = doubleTap || again;
  // Forgotten after a double tap, so a quick third tap starts a new pair instead of sending
  // LBN_DBLCLK again.
  state.lastTap = doubleTap ? std::nullopt : std::optional<LastTap>(LastTap{index, now});
  selectByUser(window, state, index);
  // The parent may destroy the list while handling LBN_SELCHANGE, so the window is checked once
  // more.
  if (doubleTap && IsWindow(window)) notify(window, LBN_DBLCLK);
}

// Relies on selectByUser to clamp: Up on item 0 asks for -1 and stays at 0. With nothing selected,
// Up and Down both pick item 0.
void pressKey(HWND window, ListBoxState& state, WPARAM key) {
  int page = itemsInView(window, state);
  int from = state.selection;
  switch (key) {
    case VK_UP: selectByUser(window, state, from < 0 ? 0 : from - 1); break;
    case VK_DOWN: selectByUser(window, state, from + 1); break;
    case VK_PRIOR: selectByUser(window, state, from - page); break;
    case VK_NEXT: selectByUser(window, state, from + page); break;
    case VK_HOME: selectByUser(window, state, 0); break;
    case VK_END: selectByUser(window, state, count(state) - 1); break;
    default: break;
  }
}

void describe(HWND window, const ListBoxState& state, WindowSnapshot& snapshot) {
  snapshot.items = state.lines;
  snapshot.selection = state.selection;
  snapshot.topIndex = state.topIndex;
  snapshot.itemHeight = lineHeight(state.look.font);
  if (styleOf(window) & WS_VSCROLL)
    snapshot.verticalBar = ScrollBarSnapshot{state.topIndex, itemsInView(window, state), count(state)};
  describeLook(state.look, snapshot);
}

LRESULT handle(HWND window, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  if (auto answer = handleFontMessage(window, state.look, message, wParam, lParam)) return *answer;
  switch (message) {
    case LB_ADDSTRING: return addString(window, state, lParam);
    case LB_ADDITEMS: return addItems(window, state, lParam);
    case LB_INSERTSTRING: return insertString(window, state, wParam, lParam);
    case LB_DELETESTRING: return deleteString(window, state, wParam);
    case LB_RESETCONTENT:
      state.lines.clear();
      state.data.clear();
      state.selection = -1;
      setTopIndex(window, state, 0);
      return LB_OKAY;
    case LB_GETCOUNT: return count(state);
    case LB_GETCURSEL: return state.selection;
    case LB_SETCURSEL: return setCurrentSelection(window, state, wParam);
    case LB_GETTEXT: return copyItemText(state, wParam, lParam);
    case LB_GETTEXTLEN: return isItem(state, wParam) ? static_cast<LRESULT>(state.lines[wParam].size()) : LB_ERR;
    case LB_GETITEMDATA: return isItem(state, wParam) ? state.data[wParam] : LB_ERR;
    case LB_SETITEMDATA:
      if (!isItem(state, wParam)) return LB_ERR;
      state.data[wParam] = lParam;
      return TRUE;
    case LB_GETTOPINDEX: return state.topIndex;
    case LB_SETTOPINDEX:
      if (!isItem(state, wParam)) return LB_ERR;
      setTopIndex(window, state, static_cast<int>(wParam));
      return LB_OKAY;
    case LB_GETITEMHEIGHT: return lineHeight(state.look.font);
    case LB_ITEMFROMPOINT: return itemFromPoint(window, state, lParam);
    case WM_LBUTTONDOWN: tapAt(window, state, lParam, false); return 0;
    case WM_LBUTTONDBLCLK: tapAt(window, state, lParam, true); return 0;
    case WM_KEYDOWN: pressKey(window, state, wParam); return 0;
    case WM_VSCROLL: {
      int page = itemsInView(window, state);
      setTopIndex(window, state, scrolledPosition(state.topIndex, wParam, page, count(state) - page));
      return 0;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_PAINT: paintAskingColours(window, state.look, WM_CTLCOLORLISTBOX); return 0;
    case WM_DESCRIBE: describe(window, state, *reinterpret_cast<WindowSnapshot*>(lParam)); return TRUE;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

LRESULT listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return listBoxes().dispatch(window, message, wParam, lParam, handle);
}
