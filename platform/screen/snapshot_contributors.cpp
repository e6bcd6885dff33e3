#include "platform/screen/snapshot_contributors.h"

#include <utility>
#include <vector>

namespace {

struct Registered {
  int id;
  SnapshotContributor contributor;
};

std::vector<Registered>& contributors() {
  static std::vector<Registered> all;
  return all;
}

int nextId = 1;

}  // namespace

int addSnapshotContributor(SnapshotContributor contributor) {
  contributors().push_back({nextId, std::move(contributor)});
  return nextId++;
}

void removeSnapshotContributor(int id) {
  std::erase_if(contributors(), [id](const Registered& r) { return r.id == id; });
}

void runSnapshotContributors(ScreenSnapshot& snapshot) {
  // A copy: a contributor may remove itself.
  std::vector<Registered> running = contributors();
  for (const Registered& r : running) r.contributor(snapshot);
}
