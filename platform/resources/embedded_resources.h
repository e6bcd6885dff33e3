#pragma once
// The resources compiled into this program by tervalo_add_resources().

#include "platform/base/types.h"

// Defined by the source tervalo_add_resources() generates, so exactly one per
// program. Loads the embedded .res bytes once, makes them the process module
// (GetModuleHandleW(nullptr)) and returns that HINSTANCE on every call.
HINSTANCE loadEmbeddedResources();
