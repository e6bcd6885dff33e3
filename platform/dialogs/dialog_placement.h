#pragma once
// Where a new dialog goes, in pixels; internal to platform/dialogs.

#include "platform/base/types.h"
#include "platform/dialogs/dialog_base_units.h"
#include "platform/resources/dialog_placement.h"
#include "platform/window/rect.h"

// A child's place is in its parent's client area. A popup is centred on the
// work area with DS_CENTER, on the screen with DS_ABSALIGN or without an
// owner, else placed from its owner's client area.
RECT dialogRect(const DialogPlacement& placement, DWORD style, const DialogBaseUnits& units, HWND parent);
