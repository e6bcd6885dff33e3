#pragma once

#include "platform/base/types.h"

bool startInstance(HINSTANCE instance);
// Looks for a running instance by its main window's class and title and, when there
// is one, shows it and brings it forward; true when it did.
bool bringRunningInstanceForward(HINSTANCE instance);
bool registerMainWindowClass(HINSTANCE instance, LPCWSTR className);
