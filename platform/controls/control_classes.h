#pragma once
// The platform's control classes: "STATIC", "BUTTON", "EDIT", "LISTBOX" and
// "COMBOBOX". Registering again (after a window system reset, or twice) is harmless.

#include "platform/base/types.h"

void registerControlClasses(HINSTANCE instance);
