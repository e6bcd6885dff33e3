#pragma once
// For tests: closes the popup menu, destroys the menu bars with their menus,
// and forgets the tray icons and the tray listener. Call it before
// resetWindowSystem, which forgets windows without destroying them; menus
// made by the program stay until it destroys them.

void resetShell();
