#pragma once
// A folder of the store.

#include "platform/contacts/item_collection.h"
#include "platform/contacts/unknown.h"

class IFolder : public IUnknown {
public:
  virtual HRESULT get_Items(IPOutlookItemCollection** items) = 0;

protected:
  ~IFolder() = default;
};
