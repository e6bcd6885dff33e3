#pragma once
// One control of a dialog template.

#include <string>
#include <vector>

#include "platform/base/types.h"
#include "platform/resources/dialog_placement.h"
#include "platform/resources/name_or_id.h"

struct DialogItem {
  DWORD helpId = 0;  // DIALOGEX only
  DWORD style = 0;
  DWORD exStyle = 0;
  DialogPlacement placement;
  DWORD id = 0;  // 16 bits in a DIALOG template
  // A predefined class number is given by its name: u"BUTTON", u"EDIT", u"STATIC",
  // u"LISTBOX", u"SCROLLBAR", u"COMBOBOX". A name stays as written (llvm-rc writes
  // CONTROL classes as names, e.g. u"Static"): compare class names without case.
  std::u16string className;
  NameOrId title;  // a text, or a resource number (the bitmap of an SS_BITMAP static)
  std::vector<BYTE> creationData;
};
