#include "platform/controls/edit_view.h"

#include "platform/controls/edit.h"
#include "platform/controls/scroll_bars.h"
#include "platform/controls/text_lines.h"
#include "platform/window/api.h"

#include <algorithm>

namespace {

int width(const RECT& rect) { return rect.right - rect.left; }
int height(const RECT& rect) { return rect.bottom - rect.top; }

// Where a line's first character stands when the line is scrolled to `leftColumn`.
int lineOrigin(HWND control, HFONT font, int length, int leftColumn) {
  int room = width(contentArea(control));
  int needed = length * characterWidth(font);
  bool centred = GetWindowLongPtrW(control, GWL_STYLE) & ES_CENTER;
  if (centred && needed < room && leftColumn == 0) return (room - needed) / 2;
  return -leftColumn * characterWidth(font);
}

}  // namespace

int linesInView(HWND control, HFONT font) { return std::max(1, height(contentArea(control)) / lineHeight(font)); }

int columnsInView(HWND control, HFONT font) { return std::max(1, width(contentArea(control)) / characterWidth(font)); }

void keepCaretInView(HWND control, HFONT font, const EditText& edit, EditView& view) {
  TextPlace caret = placeOf(edit.text, edit.caret);
  int lines = linesInView(control, font);
  int columns = columnsInView(control, font);
  if (caret.line < view.topLine) view.topLine = caret.line;
  if (caret.line >= view.topLine + lines) view.topLine = caret.line - lines + 1;
  if (caret.column < view.leftColumn) view.leftColumn = caret.column;
  // The caret may stand on the far edge of the last full column, so equality does not scroll.
  if (caret.column > view.leftColumn + columns) view.leftColumn = caret.column - columns;
  view.topLine = std::clamp(view.topLine, 0, std::max(0, lineCount(edit.text) - 1));
}

std::size_t placeAtPoint(HWND control, HFONT font, const EditText& edit, const EditView& view, POINT point) {
  int line = view.topLine + std::max(0, static_cast<int>(point.y)) / lineHeight(font);
  line = std::min(line, lineCount(edit.text) - 1);
  int cell = characterWidth(font);
  int origin = lineOrigin(control, font, lineLength(edit.text, line), view.leftColumn);
  // Adding half a cell rounds to the nearest boundary: with cells 8 wide and origin 0, x = 3 gives
  // column 0 and x = 4 gives column 1.
  int column = (static_cast<int>(point.x) - origin + cell / 2) / cell;
  return offsetAt(edit.text, line, std::max(column, 0));
}

void scrollLines(HWND control, HFONT font, const EditText& edit, EditView& view, WPARAM code) {
  int page = linesInView(control, font);
  // 20 lines with 5 in view pass 15, the top line that puts the last line at the bottom; a text
  // shorter than a page passes a negative number.
  view.topLine = scrolledPosition(view.topLine, code, page, lineCount(edit.text) - page);
}

void scrollColumns(HWND control, HFONT font, const EditText& edit, EditView& view, WPARAM code) {
  int page = columnsInView(control, font);
  view.leftColumn = scrolledPosition(view.leftColumn, code, page, longestLineLength(edit.text) - page);
}
