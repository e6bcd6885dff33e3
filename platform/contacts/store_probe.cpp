/*
 * Keeps one process-wide probe pointer and one count of live store objects as plain globals
 * without locking, so callers must not touch them concurrently.
 */
#include "platform/contacts/store_probe.h"

#include "platform/contacts/store_object.h"

namespace {

StoreProbe* installed = nullptr;
int live = 0;

}  // namespace

StoreProbe* installStoreProbe(StoreProbe* probe) {
  StoreProbe* previous = installed;
  installed = probe;
  return previous;
}

HRESULT probeStoreCall(StoreCall call, int contact) { return installed ? installed->onCall(call, contact) : S_OK; }

int liveStoreObjects() { return live; }
void countStoreObjectMade() { ++live; }
void countStoreObjectFreed() { --live; }
