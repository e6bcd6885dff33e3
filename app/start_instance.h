#pragma once

#include "platform/base/types.h"

bool startInstance(HINSTANCE instance);
bool registerMainWindowClass(HINSTANCE instance, LPCWSTR className);
