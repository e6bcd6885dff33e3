#pragma once
// Accelerator tables of a module.

#include "platform/base/types.h"
#include "platform/resources/accelerator_handle.h"

// The table is owned by the module: the same handle for every call, valid
// until the module is freed. Null when missing or malformed.
HACCEL LoadAcceleratorsW(HINSTANCE module, LPCWSTR name);
