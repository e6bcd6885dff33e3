#pragma once
// One contact of the store. Each read hands out a new text the caller frees.

#include "platform/contacts/bstr.h"
#include "platform/contacts/unknown.h"

class IContact : public IUnknown {
public:
  virtual HRESULT get_MobileTelephoneNumber(BSTR* text) = 0;
  virtual HRESULT get_BusinessTelephoneNumber(BSTR* text) = 0;
  virtual HRESULT get_HomeTelephoneNumber(BSTR* text) = 0;
  // The contact's display name.
  virtual HRESULT get_FileAs(BSTR* text) = 0;

protected:
  ~IContact() = default;
};
