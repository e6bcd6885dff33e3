#pragma once
// The program's entry, and the start of its one instance.

#include "platform/base/types.h"

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand);

bool startInstance(HINSTANCE instance);
// What a start found of a running instance.
enum class RunningInstance {
  none,            // no window of one
  broughtForward,  // its window took the requests to show itself and come forward
  silent,          // its window did not answer them
};
// Looks for a running instance by its main window's class and title and, when there
// is one, asks it to show itself and come forward.
RunningInstance bringRunningInstanceForward(HINSTANCE instance);
bool registerMainWindowClass(HINSTANCE instance, LPCWSTR className);
