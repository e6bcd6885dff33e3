#pragma once
// The items of a folder, counted from 1. This store only keeps contacts, so an
// item is handed out as a contact directly.

#include "platform/contacts/contact.h"
#include "platform/contacts/unknown.h"

class IPOutlookItemCollection : public IUnknown {
public:
  virtual HRESULT get_Count(int* count) = 0;
  // `oneBasedIndex` from 1 to the count; outside it E_INVALIDARG and a null item.
  virtual HRESULT Item(int oneBasedIndex, IContact** item) = 0;

protected:
  ~IPOutlookItemCollection() = default;
};
