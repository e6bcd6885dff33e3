#pragma once
// The program's version as its about box shows it.

#include <string>

#include "platform/base/types.h"

// The text of the about box's version line ("Version 1.0.1") in `resources`;
// empty when the resources lack it.
std::string programVersion(HINSTANCE resources);
