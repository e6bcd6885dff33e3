#pragma once
// Starting the component model on a thread and creating the contact store.

#include "platform/contacts/guid.h"
#include "platform/contacts/unknown.h"

inline constexpr DWORD COINIT_MULTITHREADED = 0;
inline constexpr DWORD CLSCTX_INPROC_SERVER = 1;

// S_OK for the thread's first call, S_FALSE for each later one (each still
// wants its CoUninitialize). `reserved` must be null; only the multithreaded
// apartment exists.
HRESULT CoInitializeEx(void* reserved, DWORD coInit);
void CoUninitialize();

// Only CLSID_Application exists, in process, without aggregation. It opens the
// installed contact source; with none, or one that cannot open, the class is
// not registered (REGDB_E_CLASSNOTREG), as on a phone without a contact store.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD clsContext, const IID& iid, void** object);
