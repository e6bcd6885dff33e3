#pragma once
// A dialog template (DLGTEMPLATE or DLGTEMPLATEEX) in parsed form, for the
// window system to build a dialog from.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/types.h"
#include "platform/resources/dialog_font.h"
#include "platform/resources/dialog_item.h"
#include "platform/resources/dialog_placement.h"
#include "platform/resources/name_or_id.h"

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
