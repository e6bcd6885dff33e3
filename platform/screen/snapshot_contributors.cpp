/*
 * Keeps one list of contributors, created on first use, and passes the same snapshot through each
 * in turn, so a later one sees what earlier ones left.
 */
#include "platform/screen/snapshot_contributors.h"

#include "platform/base/hook_list.h"

namespace {

HookList<SnapshotContributor>& contributors() {
  static HookList<SnapshotContributor> all;
  return all;
}

}  // namespace

int addSnapshotContributor(SnapshotContributor contributor) { return contributors().add(std::move(contributor)); }

void removeSnapshotContributor(int id) { contributors().remove(id); }

void runSnapshotContributors(ScreenSnapshot& snapshot) {
  for (const SnapshotContributor& contributor : contributors().all()) contributor(snapshot);
}
