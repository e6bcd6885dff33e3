/*
 * Edits a string together with the caret and anchor that index into it. The erase and replace
 * functions work on the range between the two, then set both to one place, so a change leaves
 * nothing selected. Offsets count UTF-16 units, and the caret and anchor must lie within the text
 * when a function is called.
 */
#include "platform/controls/edit_text.h"

#include <algorithm>

namespace {

bool isLineBreakAt(const std::u16string& text, std::size_t at) {
  return at + 1 < text.size() && text[at] == u'\r' && text[at + 1] == u'\n';
}

std::size_t clampToText(const EditText& edit, long place) {
  if (place < 0) return edit.text.size();
  return std::min(static_cast<std::size_t>(place), edit.text.size());
}

bool eraseRange(EditText& edit, std::size_t start, std::size_t end) {
  if (start >= end) return false;
  edit.text.erase(start, end - start);
  edit.caret = edit.anchor = start;
  return true;
}

}  // namespace

void setSelection(EditText& edit, long start, long end) {
  if (start < 0) {
    edit.anchor = edit.caret;
    return;
  }
  edit.anchor = clampToText(edit, start);
  edit.caret = clampToText(edit, end);
}

bool replaceSelection(EditText& edit, std::u16string_view inserted, bool boundByLimit) {
  std::size_t start = edit.selectionStart();
  std::size_t kept = edit.text.size() - (edit.selectionEnd() - start);
  if (boundByLimit) {
    // The text may already be longer than the limit, and the test keeps the unsigned subtraction
    // from wrapping. With a limit of 10 and 9 characters, 3 of them selected, 6 are kept and 4
    // more fit.
    std::size_t room = edit.limit > kept ? edit.limit - kept : 0;
    inserted = inserted.substr(0, std::min(room, inserted.size()));
  }
  // With no room left a selection is still removed, and that counts as a change.
  if (inserted.empty() && start == edit.selectionEnd()) return false;
  edit.text.replace(start, edit.selectionEnd() - start, inserted);
  edit.caret = edit.anchor = start + inserted.size();
  return true;
}

bool eraseBackward(EditText& edit) {
  if (edit.caret != edit.anchor) return eraseRange(edit, edit.selectionStart(), edit.selectionEnd());
  // At the start of the text both ends are 0, so eraseRange reports no change.
  return eraseRange(edit, previousPlace(edit), edit.caret);
}

bool eraseForward(EditText& edit) {
  if (edit.caret != edit.anchor) return eraseRange(edit, edit.selectionStart(), edit.selectionEnd());
  return eraseRange(edit, edit.caret, nextPlace(edit));
}

void moveCaret(EditText& edit, std::size_t to, bool extend) {
  edit.caret = std::min(to, edit.text.size());
  if (!extend) edit.anchor = edit.caret;
}

std::size_t previousPlace(const EditText& edit) {
  if (edit.caret == 0) return 0;
  return edit.caret >= 2 && isLineBreakAt(edit.text, edit.caret - 2) ? edit.caret - 2 : edit.caret - 1;
}

std::size_t nextPlace(const EditText& edit) {
  if (edit.caret >= edit.text.size()) return edit.text.size();
  return isLineBreakAt(edit.text, edit.caret) ? edit.caret + 2 : edit.caret + 1;
}
