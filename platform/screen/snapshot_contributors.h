#pragma once
// Parts of the screen that are not windows of the window system (the shell's
// menu bar, open menus and tray icons) are added to each snapshot by contributors.

#include "platform/screen/screen_snapshot.h"

#include <functional>

using SnapshotContributor = std::function<void(ScreenSnapshot&)>;

// Called on the program's thread for every snapshot once its windows and top
// bar title are in, in the order added. Returns an id for removal.
int addSnapshotContributor(SnapshotContributor contributor);
void removeSnapshotContributor(int id);
void runSnapshotContributors(ScreenSnapshot& snapshot);

// The screen as it stands, built on the program's thread: top-level windows
// topmost first with their children, the top bar title, then what the
// contributors add.
// The result's sequence is 0; publishing numbers it.
ScreenSnapshot buildSnapshot();
