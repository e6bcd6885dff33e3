#pragma once
// The program's entry, and the start of its one instance.

#include "platform/base/types.h"

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand);

bool startInstance(HINSTANCE instance);
bool registerMainWindowClass(HINSTANCE instance, LPCWSTR className);
