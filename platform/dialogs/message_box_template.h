#pragma once
// The dialog a message box shows, built in code; internal to platform/dialogs.
//
// Laid out in dialog units of "MS Shell Dlg" 8, where a character is 4 units
// wide and a line 8 high (dialog_base_units.h): the text at the top, lines
// broken at line feeds and wrapped at blanks to fit the screen, the buttons
// centred below it, 7 units of margin all round.

#include "platform/base/types.h"
#include "platform/resources/dialog_template.h"

#include <span>
#include <string>

struct MessageBoxButton {
  int id;
  const WCHAR* label;
};

DialogTemplate messageBoxTemplate(std::u16string_view text, std::u16string_view caption,
                                  std::span<const MessageBoxButton> buttons);
