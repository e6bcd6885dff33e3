#pragma once
// For tests: closes the popup menu and forgets the tray icons and the tray
// listener. Menu bars, the top bar and full-screen windows go with their
// windows (resetWindowSystem); menus made by the program stay until destroyed.

void resetShell();
