#pragma once
// What every object of the contact store shares: answering for IUnknown and its
// one interface, and a reference count that frees the object at zero. Every
// client call is shown to the store probe first.

#include "platform/contacts/com.h"
#include "platform/contacts/contact_source.h"
#include "platform/contacts/outlook_app.h"
#include "platform/contacts/store_probe.h"
#include "platform/contacts/unknown.h"

#include <memory>
#include <vector>

// Keep liveStoreObjects() up to date.
void countStoreObjectMade();
void countStoreObjectFreed();

template <class Interface>
class StoreObject : public Interface {
public:
  StoreObject(const IID& interfaceId, int contact) : interfaceId_(interfaceId), contact_(contact) {
    countStoreObjectMade();
  }
  StoreObject(const StoreObject&) = delete;
  StoreObject& operator=(const StoreObject&) = delete;

  HRESULT QueryInterface(const IID& iid, void** object) override {
    HRESULT probed = probeStoreCall(StoreCall::QueryInterface, contact_);
    if (probed != S_OK) {
      if (object) *object = nullptr;
      return probed;
    }
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == interfaceId_) {
      *object = static_cast<Interface*>(this);
      ++references_;
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }

  ULONG AddRef() override {
    probeStoreCall(StoreCall::AddRef, contact_);
    return ++references_;
  }

  ULONG Release() override {
    probeStoreCall(StoreCall::Release, contact_);
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

protected:
  virtual ~StoreObject() { countStoreObjectFreed(); }

  // Runs `call` past the probe and, when it may go on, checks the out pointer.
  HRESULT begin(StoreCall call, const void* out) const {
    HRESULT probed = probeStoreCall(call, contact_);
    if (probed != S_OK) return probed;
    return out ? S_OK : E_POINTER;
  }

private:
  const IID interfaceId_;
  const int contact_;
  // A new object starts with the one reference its creator hands out.
  ULONG references_ = 1;
};

// The contacts an opened store holds, shared by the objects that hand them out.
using StoreContacts = std::shared_ptr<const std::vector<ContactRecord>>;

// A new application object over `contacts`, handed out as `iid` into `*object`
// (one reference); E_NOINTERFACE for an interface it lacks.
HRESULT newStoreApp(StoreContacts contacts, const IID& iid, void** object);

// A contact object reading `record`, the store's contact number `position` (from 1).
IContact* newStoreContact(const ContactRecord& record, int position);

// The default contacts folder.
IFolder* newStoreFolder(StoreContacts contacts);

// The item collection of the contacts folder.
IPOutlookItemCollection* newStoreItems(StoreContacts contacts);
