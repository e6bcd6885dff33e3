#pragma once
// The live menu bars, oldest first. Internal to the shell.

#include "platform/shell/menu_bar.h"

#include <vector>

// Bars whose window is gone (destroyed, or forgotten by a reset) are dropped first.
std::vector<MenuBar>& menuBars();
MenuBar* findMenuBar(HWND window);
