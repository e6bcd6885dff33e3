#pragma once
// Which part of an edit control's text is in view, and where a tap falls in
// it, with the fixed character cells of text_lines.h.

#include "platform/base/types.h"
#include "platform/controls/edit_text.h"
#include "platform/window/geometry.h"

struct EditView {
  int topLine = 0;     // first line in view
  int leftColumn = 0;  // first column in view
};

// Scrolls as little as needed to bring the caret into view.
void keepCaretInView(HWND control, HFONT font, const EditText& edit, EditView& view);
// The caret place nearest to a client point.
std::size_t placeAtPoint(HWND control, HFONT font, const EditText& edit, const EditView& view, POINT point);
// Lines and columns that fit.
int linesInView(HWND control, HFONT font);
int columnsInView(HWND control, HFONT font);
// Applies WM_VSCROLL / WM_HSCROLL codes.
void scrollLines(HWND control, HFONT font, const EditText& edit, EditView& view, WPARAM code);
void scrollColumns(HWND control, HFONT font, const EditText& edit, EditView& view, WPARAM code);
