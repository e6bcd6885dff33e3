#pragma once
// Work a screen on another thread asks of the window system (a rotation, say),
// run on the program's thread the next time its message loop runs out of work,
// as the phone's shell would between two messages. Needs the publication of
// snapshots started (snapshot_publisher.h), whose idle pass runs it.

#include <functional>

// Any thread. Wakes the program's loop with a thread message WM_NULL.
void requestOnProgramThread(std::function<void()> work);
// The idle pass: runs what was asked, in order; false when there was nothing.
bool runScreenRequests();
// Forgets what was asked and not run.
void dropScreenRequests();
