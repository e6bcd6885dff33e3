#pragma once
// Bitmaps of a module.

#include "platform/base/types.h"
#include "platform/resources/bitmap_handle.h"

// The bitmap is owned by the module: the same handle for every call, valid
// until the module is freed; don't delete it. Null when missing or malformed.
HBITMAP LoadBitmapW(HINSTANCE module, LPCWSTR name);
