#pragma once
// SHCreateMenuBar: a menu bar for a window, from a menu bar resource.

#include "platform/base/types.h"
#include "platform/shell/shmenubarinfo.h"

// Reads RCDATA nToolBarId of hInstRes (see menu_bar_template.h), loads the
// menu it names for its drop-down buttons, takes the labels from the string
// table and creates the bar (see menu_bar_window.h), owned by hwndParent.
// Button images are not drawn: only labels. FALSE, with hwndMB null, for a
// bad record, a missing or malformed resource, or a missing menu a button
// needs. The bar shows while its window is active (SHHandleWMActivate).
BOOL SHCreateMenuBar(SHMENUBARINFO* info);
