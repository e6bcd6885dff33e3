/*
 * Runs single-line and multi-line text fields on an EditState, which joins the text, caret and
 * selection with the scroll position and the look. handle passes input to helpers that change the
 * EditText; the view is then moved to keep the caret visible, and showChange copies the text to
 * the window itself. Edits by the user and EM_REPLACESEL go through changedByUser, which also
 * informs the parent. Style bits are read from the window at each use, so a new read-only flag
 * acts at once.
 */
#include "platform/controls/edit.h"

#include "platform/base/virtual_keys.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_look.h"
#include "platform/controls/control_state_table.h"
#include "platform/controls/dialog_codes.h"
#include "platform/controls/edit_text.h"
#include "platform/controls/edit_view.h"
#include "platform/controls/scroll_bars.h"
#include "platform/controls/text_lines.h"
#include "platform/keyboard/accelerators.h"
#include "platform/screen/describing_classes.h"
#include "platform/screen/window_snapshot.h"
#include "platform/window/api.h"

#include <algorithm>
#include <limits>

namespace {

// EM_LIMITTEXT 0: as good as no limit.
constexpr std::size_t noPracticalLimit = 0x7FFFFFFE;
// Backspace is handled as a WM_CHAR character, whereas Delete is handled as a key in pressKey.
constexpr WCHAR backspace = 0x08;

struct EditState {
  ControlLook look;
  EditText edit;
  EditView view;
};

ControlStateTable<EditState>& edits() {
  static ControlStateTable<EditState> table;
  return table;
}

DWORD styleOf(HWND window) { return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)); }
bool isMultiLine(HWND window) { return styleOf(window) & ES_MULTILINE; }
bool isReadOnly(HWND window) { return styleOf(window) & ES_READONLY; }
bool isDown(UINT key) { return GetKeyState(static_cast<int>(key)) < 0; }

// The window's own text follows the edit's, so that whoever reads windows sees it.
void showChange(HWND window, EditState& state) {
  keepCaretInView(window, state.look.font, state.edit, state.view);
  // Goes past the control's own procedure on purpose: a WM_SETTEXT sent to the window would land
  // in setText and put the caret back to the start.
  DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(state.edit.text.c_str()));
  InvalidateRect(window, nullptr, TRUE);
}

void announceChange(HWND window) {
  notifyParent(window, EN_UPDATE);
  // The parent may destroy the control while it answers EN_UPDATE.
  if (IsWindow(window)) notifyParent(window, EN_CHANGE);
}

void changedByUser(HWND window, EditState& state, bool changed) {
  // Takes the result of an editing helper directly, so an edit that changed nothing is neither
  // redrawn nor announced.
  if (!changed) return;
  showChange(window, state);
  announceChange(window);
}

void moveTo(HWND window, EditState& state, std::size_t place) {
  // Keys and taps both come through here, so Shift affects them alike. The text stays as it was,
  // so the window's copy needs no update.
  moveCaret(state.edit, place, isDown(VK_SHIFT));
  keepCaretInView(window, state.look.font, state.edit, state.view);
  InvalidateRect(window, nullptr, FALSE);
}

bool isTypeable(HWND window, WCHAR character) {
  // Control characters such as 0x1B for Escape come as WM_CHAR too and are no text.
  if (character < u' ' || character == 0x7F) return false;
  // ES_NUMBER lets only the digits 0 to 9 through, so a minus sign or decimal point is refused.
  // Text set by setText or EM_REPLACESEL does not pass this check.
  return !(styleOf(window) & ES_NUMBER) || (character >= u'0' && character <= u'9');
}

void typeCharacter(HWND window, EditState& state, WCHAR character) {
  if (isReadOnly(window)) return;
  // Has to come before isTypeable, which refuses everything below a space.
  if (character == backspace) return changedByUser(window, state, eraseBackward(state.edit));
  std::u16string typed(1, character);
  // Enter is stored as the pair CR LF. In a single-line edit the lone CR goes on to isTypeable and
  // is refused.
  if (character == u'\r' && isMultiLine(window))
    typed = u"\r\n";
  else if (!isTypeable(window, character))
    return;
  // When the text is not accepted the parent gets EN_MAXTEXT instead of EN_UPDATE and EN_CHANGE.
  if (!replaceSelection(state.edit, typed, true)) return notifyParent(window, EN_MAXTEXT);
  changedByUser(window, state, true);
}

// The caret place a movement key leads to; nullopt for other keys.
std::optional<std::size_t> placeAfterKey(HWND window, const EditState& state, UINT key) {
  const EditText& edit = state.edit;
  // Decides whether Home and End stay within the caret's line. With Ctrl, or in a single-line
  // edit, they go to the ends of the whole text.
  bool lines = isMultiLine(window) && !isDown(VK_CONTROL);
  TextPlace caret = placeOf(edit.text, edit.caret);
  int page = linesInView(window, state.look.font);
  switch (key) {
    case VK_LEFT: return previousPlace(edit);
    case VK_RIGHT: return nextPlace(edit);
    case VK_HOME: return lines ? lineStart(edit.text, caret.line) : 0;
    case VK_END: return lines ? offsetAt(edit.text, caret.line, lineLength(edit.text, caret.line)) : edit.text.size();
    // In a single-line edit Up and Down act like Left and Right. On the first line Up asks for
    // line -1, so this relies on offsetAt accepting lines out of range, as do Down and the page
    // keys.
    case VK_UP: return isMultiLine(window) ? offsetAt(edit.text, caret.line - 1, caret.column) : previousPlace(edit);
    case VK_DOWN: return isMultiLine(window) ? offsetAt(edit.text, caret.line + 1, caret.column) : nextPlace(edit);
    case VK_PRIOR: return offsetAt(edit.text, caret.line - page, caret.column);
    case VK_NEXT: return offsetAt(edit.text, caret.line + page, caret.column);
    default: return std::nullopt;
  }
}

void pressKey(HWND window, EditState& state, UINT key) {
  if (key == VK_DELETE) {
    if (!isReadOnly(window)) changedByUser(window, state, eraseForward(state.edit));
    return;
  }
  if (auto place = placeAfterKey(window, state, key)) moveTo(window, state, *place);
}

void tapAt(HWND window, EditState& state, LPARAM position) {
  SetFocus(window);
  // A tap on a scroll bar becomes the matching scroll message to this same window and must leave
  // the caret alone.
  if (auto bar = scrollBarTapAt(window, position)) {
    SendMessageW(window, bar->message, bar->code, 0);
    return;
  }
  moveTo(window, state, placeAtPoint(window, state.look.font, state.edit, state.view, pointOf(position)));
}

void setText(HWND window, EditState& state, LPCWSTR text) {
  state.edit.text = text ? text : u"";
  // The old offsets and scroll position could lie beyond the end of the new text, so all of them
  // start again from zero.
  state.edit.caret = state.edit.anchor = 0;
  state.view = EditView{};
  showChange(window, state);
  // In a multi-line edit WM_SETTEXT brings no EN_UPDATE or EN_CHANGE.
  if (!isMultiLine(window)) announceChange(window);
}

LRESULT selectionAnswer(const EditText& edit, WPARAM startOut, LPARAM endOut) {
  auto start = static_cast<DWORD>(edit.selectionStart());
  auto end = static_cast<DWORD>(edit.selectionEnd());
  // Either pointer may be null, for callers that want the packed answer alone.
  if (auto* out = reinterpret_cast<DWORD*>(startOut)) *out = start;
  if (auto* out = reinterpret_cast<DWORD*>(endOut)) *out = end;
  // The packed answer has 16 bits for each offset: a selection from 3 to 7 gives 0x00070003. An
  // end of 70000 does not fit, so the answer is -1 and only the DWORD outputs hold the offsets.
  if (end > std::numeric_limits<WORD>::max()) return -1;
  return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
}

LRESULT dialogCode(HWND window, LPARAM lParam) {
  LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  const auto* asked = reinterpret_cast<const MSG*>(lParam);
  // lParam is null or points to the message being asked about. Enter is claimed only with
  // ES_WANTRETURN in a multi-line edit; for other keys, such as Tab or Escape, DLGC_WANTALLKEYS is
  // left out so the dialog can use them.
  bool aboutEnter = !asked || (asked->message == WM_KEYDOWN && asked->wParam == VK_RETURN);
  if (isMultiLine(window) && (styleOf(window) & ES_WANTRETURN) && aboutEnter) code |= DLGC_WANTALLKEYS;
  return code;
}

TextAlignment alignmentOf(HWND window) {
  DWORD style = styleOf(window);
  // Tested first, so centring wins if both bits are set.
  if (style & ES_CENTER) return TextAlignment::Center;
  if (style & ES_RIGHT) return TextAlignment::Right;
  return TextAlignment::Left;
}

void describe(HWND window, const EditState& state, WindowSnapshot& snapshot) {
  HFONT font = state.look.font;
  snapshot.caret = static_cast<int>(state.edit.caret);
  snapshot.selectionStart = static_cast<int>(state.edit.selectionStart());
  snapshot.selectionEnd = static_cast<int>(state.edit.selectionEnd());
  snapshot.topIndex = state.view.topLine;
  snapshot.leftColumn = state.view.leftColumn;
  snapshot.alignment = alignmentOf(window);
  // A bar is reported only if the style has it, as position, extent in view and total: 25 lines
  // scrolled down by 4 with room for 10 give 4, 10 and 25.
  DWORD style = styleOf(window);
  if (style & WS_VSCROLL)
    snapshot.verticalBar = ScrollBarSnapshot{state.view.topLine, linesInView(window, font), lineCount(state.edit.text)};
  if (style & WS_HSCROLL)
    snapshot.horizontalBar =
        ScrollBarSnapshot{state.view.leftColumn, columnsInView(window, font), longestLineLength(state.edit.text)};
  describeLook(state.look, snapshot);
}

UINT colourQuestion(HWND window) {
  // A read-only or disabled edit asks with the message of a static control, so the parent can
  // colour it like a label.
  return isReadOnly(window) || !IsWindowEnabled(window) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
}

LRESULT handle(HWND window, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  if (auto answer = handleFontMessage(window, state.look, message, wParam, lParam)) return *answer;
  HFONT font = state.look.font;
  switch (message) {
    case WM_CREATE: {
      auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      // The text given at creation is taken over without notifying the parent; null counts as
      // empty.
      state.edit.text = create->lpszName ? create->lpszName : u"";
      return 0;
    }
    case WM_SETTEXT: setText(window, state, reinterpret_cast<LPCWSTR>(lParam)); return TRUE;
    case WM_CHAR: typeCharacter(window, state, static_cast<WCHAR>(wParam)); return 0;
    case WM_KEYDOWN: pressKey(window, state, static_cast<UINT>(wParam)); return 0;
    case WM_LBUTTONDOWN: tapAt(window, state, lParam); return 0;
    case WM_VSCROLL:
      scrollLines(window, font, state.edit, state.view, wParam);
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_HSCROLL:
      scrollColumns(window, font, state.edit, state.view, wParam);
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_SETFOCUS: notifyParent(window, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: notifyParent(window, EN_KILLFOCUS); return 0;
    case EM_GETSEL: return selectionAnswer(state.edit, wParam, lParam);
    case EM_SETSEL:
      // The cast through LRESULT makes wParam signed, so a start of -1, which in EM_SETSEL removes
      // the selection, arrives as -1.
      setSelection(state.edit, static_cast<long>(static_cast<LRESULT>(wParam)), static_cast<long>(lParam));
      keepCaretInView(window, font, state.edit, state.view);
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case EM_REPLACESEL: {
      auto* text = reinterpret_cast<LPCWSTR>(lParam);
      // The read-only style is not consulted here: it stops the user's typing and erasing, not the
      // program's replacements.
      changedByUser(window, state, replaceSelection(state.edit, text ? text : u"", true));
      return 0;
    }
    case EM_LIMITTEXT: state.edit.limit = wParam ? static_cast<std::size_t>(wParam) : noPracticalLimit; return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(state.edit.limit);
    case EM_GETLINECOUNT: return lineCount(state.edit.text);
    case EM_GETFIRSTVISIBLELINE: return state.view.topLine;
    case EM_LINESCROLL:
      state.view.leftColumn = std::max(0, state.view.leftColumn + static_cast<int>(static_cast<LRESULT>(wParam)));
      // Both amounts are signed. With 25 lines and topLine at 20, scrolling by 10 stops at 24 and
      // by -30 at 0. std::clamp needs lineCount to be at least 1, even for empty text.
      state.view.topLine = std::clamp(state.view.topLine + static_cast<int>(lParam), 0, lineCount(state.edit.text) - 1);
      InvalidateRect(window, nullptr, FALSE);
      return TRUE;
    case EM_SCROLLCARET: keepCaretInView(window, font, state.edit, state.view); return TRUE;
    case EM_SETREADONLY: {
      DWORD style = styleOf(window);
      // The flag lives only in the window style, where isReadOnly looks it up; the repaint asks
      // for colours again, as the question depends on it.
      SetWindowLongPtrW(window, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
      InvalidateRect(window, nullptr, TRUE);
      return TRUE;
    }
    case WM_GETDLGCODE: return dialogCode(window, lParam);
    case WM_PAINT: paintAskingColours(window, state.look, colourQuestion(window)); return 0;
    case WM_DESCRIBE: describe(window, state, *reinterpret_cast<WindowSnapshot*>(lParam)); return TRUE;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return edits().dispatch(window, message, wParam, lParam, handle);
}
