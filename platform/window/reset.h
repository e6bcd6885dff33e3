#pragma once
// For tests: forgets every window, class, timer and queued message without
// calling any window procedure, and restores the default screen size.
// Handles handed out before stay invalid.

void resetWindowSystem();
