/*
 * Hands out the contacts of one shared, constant list by count and by index, each item as a new
 * contact object that starts with one reference for the caller.
 */
#include "platform/contacts/store_object.h"

namespace {

class StoreItems final : public StoreObject<IPOutlookItemCollection> {
public:
  explicit StoreItems(StoreContacts contacts)
      : StoreObject(IID_IPOutlookItemCollection, 0), contacts_(std::move(contacts)) {}

  HRESULT get_Count(int* count) override {
    HRESULT result = begin(StoreCall::GetCount, count);
    if (count) *count = result == S_OK ? static_cast<int>(contacts_->size()) : 0;
    return result;
  }

  HRESULT Item(int oneBasedIndex, IContact** item) override {
    // Goes to the probe directly because begin would report this object's position, 0, instead of
    // the index asked for.
    HRESULT result = probeStoreCall(StoreCall::Item, oneBasedIndex);
    if (result == S_OK && !item) return E_POINTER;
    // The lower bound comes first, so a negative index never reaches the unsigned cast. With 3
    // contacts, 1 to 3 pass and 0 or 4 fail.
    if (result == S_OK && (oneBasedIndex < 1 || static_cast<std::size_t>(oneBasedIndex) > contacts_->size()))
      result = E_INVALIDARG;
    if (item)
      *item = result == S_OK ? newStoreContact((*contacts_)[static_cast<std::size_t>(oneBasedIndex) - 1], oneBasedIndex)
                             : nullptr;
    return result;
  }

private:
  const StoreContacts contacts_;
};

}  // namespace

IPOutlookItemCollection* newStoreItems(StoreContacts contacts) { return new StoreItems(std::move(contacts)); }
