/*
 * Links the application to the items: the folder holds the shared contacts only to pass them on.
 */
#include "platform/contacts/store_object.h"


namespace {

class StoreFolder final : public StoreObject<IFolder> {
public:
  explicit StoreFolder(StoreContacts contacts) : StoreObject(IID_IFolder, 0), contacts_(std::move(contacts)) {}

  HRESULT get_Items(IPOutlookItemCollection** items) override {
    HRESULT result = begin(StoreCall::GetItems, items);
    // Each successful call makes a separate collection, whose one reference the caller must
    // release.
    if (items) *items = result == S_OK ? newStoreItems(contacts_) : nullptr;
    return result;
  }

private:
  const StoreContacts contacts_;
};

}  // namespace

IFolder* newStoreFolder(StoreContacts contacts) { return new StoreFolder(std::move(contacts)); }
