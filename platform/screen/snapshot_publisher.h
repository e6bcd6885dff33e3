#pragma once
// Publication of snapshots to a screen on another thread. Each time the
// program's thread runs out of work (its message loop is about to wait), a
// snapshot is built; when it differs from the last one it is published under
// the next sequence number; work a screen asked for (below) runs
// first. While the program is busy elsewhere (a long
// procedure that takes no messages) nothing new is published and the last
// snapshot stays, as on a busy phone.

#include "platform/base/types.h"
#include "platform/screen/screen_snapshot.h"

#include <functional>
#include <memory>

// Program's thread, before its message loop: installs the loop's idle hook.
void startPublishingSnapshots();
// Program's thread: removes the hook and forgets what was published.
void stopPublishingSnapshots();

// Told on the program's thread right after each new snapshot is published:
// a screen wakes itself from there (a queued call, a posted event) and draws
// currentSnapshot() on its own thread, so it never polls. Keep it short; it
// must not add or remove listeners. Any thread; returns an id for removal,
// after which the listener is not called again.
using SnapshotListener = std::function<void()>;
int addSnapshotListener(SnapshotListener listener);
void removeSnapshotListener(int id);

// Any thread, without waiting for the program: the latest snapshot, nullptr before the first.
std::shared_ptr<const ScreenSnapshot> currentSnapshot();
// Waits up to `limitMs` of the platform clock for a snapshot numbered above
// `sequence`; returns the latest one either way, so compare its sequence.
std::shared_ptr<const ScreenSnapshot> waitForSnapshotAfter(unsigned sequence, DWORD limitMs);
// Waits up to `limitMs` until the program's thread has gone idle after taking
// every message and raw event queued before this call, so that the current
// snapshot shows their effect; false when it didn't (the program is busy).
// Not from the program's thread, which would wait for itself.
bool waitUntilProgramIdle(DWORD limitMs);

// Work a screen on another thread asks of the window system (a rotation, say),
// run on the program's thread the next time its message loop runs out of work,
// as the phone's shell would between two messages. Needs the publication of
// snapshots started (above), whose idle pass runs it.
// Any thread. Wakes the program's loop with a thread message WM_NULL.
void requestOnProgramThread(std::function<void()> work);
// The idle pass: runs what was asked, in order; false when there was nothing.
bool runScreenRequests();
// Forgets what was asked and not run.
void dropScreenRequests();
