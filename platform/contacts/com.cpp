/*
 * Guards the way into the contact store: a thread must have initialized before CoCreateInstance
 * opens the installed source and wraps its contacts in an application object. Initializing and
 * creating both ask the probe first and return any result but S_OK in place of doing the work.
 */
#include "platform/contacts/com.h"

#include "platform/contacts/contact_source.h"
#include "platform/contacts/store_object.h"
#include "platform/contacts/store_probe.h"
#include "platform/contacts/unknown.h"

#include <memory>

namespace {

// Calls to CoInitializeEx not yet matched by CoUninitialize, on this thread.
thread_local int initializations = 0;

}  // namespace

HRESULT CoInitializeEx(void* reserved, DWORD coInit) {
  HRESULT probed = probeStoreCall(StoreCall::CoInitializeEx);
  if (probed != S_OK) return probed;
  if (reserved || coInit != COINIT_MULTITHREADED) return E_INVALIDARG;
  return initializations++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
  // A surplus call is ignored, so the count can't go negative and swallow a later initialization.
  if (initializations > 0) --initializations;
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD clsContext, const IID& iid, void** object) {
  HRESULT probed = probeStoreCall(StoreCall::CoCreateInstance);
  // Cleared before the probe's result is looked at, so each failure leaves the caller a null
  // object.
  if (object) *object = nullptr;
  if (probed != S_OK) return probed;
  if (!object) return E_POINTER;
  if (initializations == 0) return CO_E_NOTINITIALIZED;
  if (outer) return CLASS_E_NOAGGREGATION;
  if (!(clsid == CLSID_Application) || !(clsContext & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
  ContactSource* source = currentContactSource();
  if (!source) return REGDB_E_CLASSNOTREG;
  auto contacts = source->open();
  if (!contacts) return REGDB_E_CLASSNOTREG;
  // The contacts are read once, here; the store's objects share this constant vector, so later
  // changes in the source don't reach them.
  return newStoreApp(std::make_shared<const std::vector<ContactRecord>>(std::move(*contacts)), iid, object);
}
