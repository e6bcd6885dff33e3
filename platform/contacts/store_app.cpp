/*
 * Implements the application object, the root from which a client reaches the folder, its items
 * and their contacts. Logon and Logoff just return the probe's answer, and GetDefaultFolder
 * doesn't depend on either.
 */
#include "platform/contacts/store_object.h"

#include "platform/contacts/outlook_app.h"

namespace {

class StoreApp final : public StoreObject<IPOutlookApp> {
public:
  explicit StoreApp(StoreContacts contacts) : StoreObject(IID_IPOutlookApp, 0), contacts_(std::move(contacts)) {}

  HRESULT Logon(LONG) override { return probeStoreCall(StoreCall::Logon); }
  HRESULT Logoff() override { return probeStoreCall(StoreCall::Logoff); }

  HRESULT GetDefaultFolder(int folder, IFolder** result) override {
    HRESULT outcome = begin(StoreCall::GetDefaultFolder, result);
    // A probe failure or a null `result` is reported ahead of a wrong folder kind.
    if (outcome == S_OK && folder != olFolderContacts) outcome = E_INVALIDARG;
    // The folder takes its own share of the contacts, so it stays usable after the application is
    // released.
    if (result) *result = outcome == S_OK ? newStoreFolder(contacts_) : nullptr;
    return outcome;
  }

private:
  const StoreContacts contacts_;
};

}  // namespace

HRESULT newStoreApp(StoreContacts contacts, const IID& iid, void** object) {
  // Tested before anything is allocated, so a refused interface leaves no object to release.
  if (!(iid == IID_IUnknown || iid == IID_IPOutlookApp)) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The new object's one reference goes to the caller; both interfaces share its address.
  IPOutlookApp* app = new StoreApp(std::move(contacts));
  *object = iid == IID_IUnknown ? static_cast<void*>(static_cast<IUnknown*>(app)) : static_cast<void*>(app);
  return S_OK;
}
