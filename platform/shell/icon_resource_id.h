#pragma once
// Which icon resource an HICON came from, for reports: LoadIconW keeps the
// icons it made with their module.

#include "platform/base/types.h"

// 0 when the icon is none of the module's numbered icons.
int iconResourceId(HICON icon, HINSTANCE module);
