#pragma once
// The program's entry, and the start of its one instance.

#include "platform/base/types.h"

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand);

bool startInstance(HINSTANCE instance);
// Looks for a running instance by its main window's class and title and, when there
// is one, shows it and brings it forward; true when it did.
bool bringRunningInstanceForward(HINSTANCE instance);
bool registerMainWindowClass(HINSTANCE instance, LPCWSTR className);
