#pragma once
// The contact store's interfaces: a contact, the items of a folder, a folder,
// and the application object with its session and default folders.

#include "platform/contacts/bstr.h"
#include "platform/contacts/unknown.h"

// One contact of the store. Each read hands out a new text the caller frees.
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

// The items of a folder, counted from 1. This store only keeps contacts, so an
// item is handed out as a contact directly.
class IPOutlookItemCollection : public IUnknown {
public:
  virtual HRESULT get_Count(int* count) = 0;
  // `oneBasedIndex` from 1 to the count; outside it E_INVALIDARG and a null item.
  virtual HRESULT Item(int oneBasedIndex, IContact** item) = 0;

protected:
  ~IPOutlookItemCollection() = default;
};

// A folder of the store.
class IFolder : public IUnknown {
public:
  // S_FALSE when part of the store did not answer: the items are the rest's.
  virtual HRESULT get_Items(IPOutlookItemCollection** items) = 0;

protected:
  ~IFolder() = default;
};

// The folder kinds GetDefaultFolder knows; this store keeps contacts only.
inline constexpr int olFolderContacts = 10;

class IPOutlookApp : public IUnknown {
public:
  virtual HRESULT Logon(LONG windowHandle) = 0;
  virtual HRESULT Logoff() = 0;
  // Another folder kind than olFolderContacts gives E_INVALIDARG and a null folder.
  virtual HRESULT GetDefaultFolder(int folder, IFolder** result) = 0;

protected:
  ~IPOutlookApp() = default;
};
