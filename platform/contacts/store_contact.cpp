/*
 * Answers a client's reads of one contact from its record. Each getter hands its own call code and
 * field to one shared read, which asks the probe first and then makes a fresh text for the caller.
 */
#include "platform/contacts/store_object.h"

namespace {

class StoreContact final : public StoreObject<IContact> {
public:
  StoreContact(const ContactRecord& record, int position) : StoreObject(IID_IContact, position), record_(record) {}

  HRESULT get_MobileTelephoneNumber(BSTR* text) override {
    return read(StoreCall::GetMobileTelephoneNumber, record_.mobile, text);
  }
  HRESULT get_BusinessTelephoneNumber(BSTR* text) override {
    return read(StoreCall::GetBusinessTelephoneNumber, record_.business, text);
  }
  HRESULT get_HomeTelephoneNumber(BSTR* text) override {
    return read(StoreCall::GetHomeTelephoneNumber, record_.home, text);
  }
  HRESULT get_FileAs(BSTR* text) override { return read(StoreCall::GetFileAs, record_.fileAs, text); }

private:
  HRESULT read(StoreCall call, const std::u16string& value, BSTR* text) {
    HRESULT result = begin(call, text);
    if (result != S_OK) {
      // A refused call leaves null behind; the pointer itself may be the null that begin answered
      // with E_POINTER.
      if (text) *text = nullptr;
      return result;
    }
    *text = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    return *text ? S_OK : E_OUTOFMEMORY;
  }

  // A copy, so this object does not depend on the list it was made from.
  const ContactRecord record_;
};

}  // namespace

IContact* newStoreContact(const ContactRecord& record, int position) { return new StoreContact(record, position); }
