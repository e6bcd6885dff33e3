#pragma once
// A dialog template (DLGTEMPLATE or DLGTEMPLATEEX) in parsed form, for the
// window system to build a dialog from.

#include "platform/base/types.h"
#include "platform/resources/resource_module.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The font a dialog template names (present when its style has DS_SETFONT).
struct DialogFont {
  WORD pointSize = 0;
  WORD weight = 0;  // 0 in a DIALOG template, which carries none
  bool italic = false;
  BYTE charset = 0;
  std::u16string faceName;
};

// Where a dialog or control sits: position and size in dialog units.
struct DialogPlacement {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t cx = 0;
  std::int16_t cy = 0;

  bool operator==(const DialogPlacement&) const = default;
};

// One control of a dialog template.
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

struct DialogTemplate {
  bool extended = false;  // from a DIALOGEX
  DWORD helpId = 0;       // DIALOGEX only
  DWORD style = 0;
  DWORD exStyle = 0;
  DialogPlacement placement;
  NameOrId menu;         // none: empty name
  NameOrId windowClass;  // none (the dialog class): empty name
  std::u16string title;
  std::optional<DialogFont> font;
  std::vector<DialogItem> items;
};

// nullopt when the bytes are not a whole, well-formed template.
std::optional<DialogTemplate> parseDialogTemplate(std::span<const BYTE> bytes);
