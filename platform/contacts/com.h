#pragma once
// Starting the component model on a thread and creating the contact store.

#include "platform/base/types.h"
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

// Result codes of the component model beyond S_OK and E_FAIL, with the platform's values.
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
inline constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0u);
