#include "platform/contacts/store_object.h"

namespace {

class StoreFolder final : public StoreObject<IFolder> {
public:
  explicit StoreFolder(ContactSource& source) : StoreObject(IID_IFolder, 0), source_(source) {}

  // The contacts are read here, each time, so that opening the store costs
  // only reaching it.
  HRESULT get_Items(IPOutlookItemCollection** items) override {
    HRESULT result = begin(StoreCall::GetItems, items);
    if (items) *items = nullptr;
    if (result != S_OK) return result;
    std::optional<ContactsRead> read = source_.read();
    if (!read) return E_FAIL;
    *items = newStoreItems(std::make_shared<const std::vector<ContactRecord>>(std::move(read->contacts)));
    return read->whole ? S_OK : S_FALSE;
  }

private:
  ContactSource& source_;
};

}  // namespace

IFolder* newStoreFolder(ContactSource& source) { return new StoreFolder(source); }
