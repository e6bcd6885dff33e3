#pragma once
// Lets a test watch every call on the contact store and make any of them fail.

#include "platform/base/types.h"

// Every call a client can make on the contact store, as a store probe sees it.
enum class StoreCall {
  CoInitializeEx,
  CoCreateInstance,
  QueryInterface,
  AddRef,
  Release,
  Logon,
  Logoff,
  GetDefaultFolder,
  GetItems,
  GetCount,
  Item,
  GetMobileTelephoneNumber,
  GetBusinessTelephoneNumber,
  GetHomeTelephoneNumber,
  GetFileAs,
};

class StoreProbe {
public:
  virtual ~StoreProbe() = default;
  // Called as `call` begins. `contact` is the store position (from 1) of the
  // contact the call concerns: Item's index, or the contact whose method or
  // reference count it is; 0 for every other call. Anything but S_OK makes
  // the call fail with that code, its out parameter null (a count 0); AddRef and Release
  // cannot fail and ignore the answer.
  virtual HRESULT onCall(StoreCall call, int contact) = 0;
};

// Installs `probe` (not owned; null for none) and returns the one it replaces.
StoreProbe* installStoreProbe(StoreProbe* probe);
// The installed probe's answer, S_OK without one.
HRESULT probeStoreCall(StoreCall call, int contact = 0);

// Store objects not yet freed by their last Release: 0 once a client let go of all.
int liveStoreObjects();
