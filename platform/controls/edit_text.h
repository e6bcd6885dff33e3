#pragma once
// The text of an edit control with its caret and selection, without any
// window: the selection runs between the anchor and the caret.

#include <cstddef>
#include <string>
#include <string_view>

// What typing may fill before EM_LIMITTEXT sets another limit.
inline constexpr std::size_t DEFAULT_EDIT_LIMIT = 32767;

struct EditText {
  std::u16string text;
  std::size_t caret = 0;
  std::size_t anchor = 0;
  std::size_t limit = DEFAULT_EDIT_LIMIT;

  std::size_t selectionStart() const { return caret < anchor ? caret : anchor; }
  std::size_t selectionEnd() const { return caret < anchor ? anchor : caret; }
};

// As EM_SETSEL: a start of -1 drops the selection and leaves the caret; an end
// of -1 (or past the text) means the end of the text. The caret goes to `end`.
void setSelection(EditText& edit, long start, long end);
// Puts `inserted` in place of the selection, the caret after it. Bound by the
// limit, only what fits is inserted. False when nothing changed.
bool replaceSelection(EditText& edit, std::u16string_view inserted, bool boundByLimit);
// Backspace and Delete: the selection, else the character before or after the
// caret (a line break as a whole). False when nothing changed.
bool eraseBackward(EditText& edit);
bool eraseForward(EditText& edit);
// Moves the caret; `extend` keeps the anchor, so the selection grows.
void moveCaret(EditText& edit, std::size_t to, bool extend);
// The neighbouring caret places, a line break counting as one step.
std::size_t previousPlace(const EditText& edit);
std::size_t nextPlace(const EditText& edit);
