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
