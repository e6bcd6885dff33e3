#pragma once
// What the dialog manager keeps about one dialog, internal to platform/dialogs.

#include "platform/base/types.h"
#include "platform/dialogs/dialog_base_units.h"
#include "platform/gdi/colorref.h"

#include <optional>

struct DialogState {
  DialogBaseUnits units;
  HFONT font = nullptr;  // made from the template's font, deleted with the dialog
  bool modal = false;
  bool ended = false;
  INT_PTR result = 0;
  WORD defaultId = 0;    // set by DM_SETDEFID; 0 leaves it to the default push button
  HWND focus = nullptr;  // the control that gets the focus back when the dialog is activated
  std::optional<COLORREF> background;  // unknown until the first paint
};
