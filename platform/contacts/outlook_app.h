#pragma once
// The contact store's application object: a session and its default folders.

#include "platform/contacts/folder.h"
#include "platform/contacts/unknown.h"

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
