#pragma once
// Pixels per dialog unit come from a dialog's font: a dialog unit is a quarter
// of the font's average character width across and an eighth of its height down.
//
// The model, the same on every machine: "MS Shell Dlg" 8 (and a dialog
// without a font) has base units 6 x 13, the standard dialog font at 96 dpi;
// other point sizes scale that linearly, rounded. The face name is not looked
// at. Text of n characters is n * baseX pixels wide, a line baseY pixels high.

#include "platform/base/types.h"
#include "platform/resources/dialog_template.h"

#include <optional>

struct DialogBaseUnits {
  int x = 6;
  int y = 13;

  // Rounded to the nearest pixel, halves away from zero.
  LONG horizontal(LONG dialogUnits) const;
  LONG vertical(LONG dialogUnits) const;

  static DialogBaseUnits forFont(const std::optional<DialogFont>& font);
};
