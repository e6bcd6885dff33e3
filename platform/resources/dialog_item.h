#pragma once
// One control of a dialog template. Positions and sizes are in dialog units.

#include <string>
#include <vector>

#include "platform/base/types.h"
#include "platform/resources/name_or_id.h"

struct DialogItem {
  DWORD helpId = 0;  // DIALOGEX only
  DWORD style = 0;
  DWORD exStyle = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t cx = 0;
  std::int16_t cy = 0;
  DWORD id = 0;  // 16 bits in a DIALOG template
  // A predefined class number is given by its name: u"BUTTON", u"EDIT", u"STATIC",
  // u"LISTBOX", u"SCROLLBAR", u"COMBOBOX".
  std::u16string className;
  NameOrId title;  // a text, or a resource number (the bitmap of an SS_BITMAP static)
  std::vector<BYTE> creationData;
};
