#pragma once
// The root of every component interface: asking for another interface, and
// reference counting. An object frees itself when its last reference is released.

#include "platform/base/types.h"

#include <cstdint>

// A 128-bit identifier of a component class or an interface.
struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];

  friend bool operator==(const GUID&, const GUID&) = default;
};

using IID = GUID;
using CLSID = GUID;

using ULONG = std::uint32_t;

class IUnknown {
public:
  // On success `*object` holds a new reference; on failure it is null.
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  // Both return the references left, for diagnostics only.
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

protected:
  ~IUnknown() = default;
};

// The identifiers of the contact store's class and interfaces.
// {05058F23-20BE-11D2-8F18-0000F87A4335}
inline constexpr CLSID CLSID_Application{0x05058F23, 0x20BE, 0x11D2, {0x8F, 0x18, 0x00, 0x00, 0xF8, 0x7A, 0x43, 0x35}};
// {00000000-0000-0000-C000-000000000046}
inline constexpr IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// {05058F22-20BE-11D2-8F18-0000F87A4335}
inline constexpr IID IID_IPOutlookApp{0x05058F22, 0x20BE, 0x11D2, {0x8F, 0x18, 0x00, 0x00, 0xF8, 0x7A, 0x43, 0x35}};

// The three below are our own, drawn at random for this store.
// {72293A0D-75C5-47D1-A549-92A7DB8850CB}
inline constexpr IID IID_IContact{0x72293A0D, 0x75C5, 0x47D1, {0xA5, 0x49, 0x92, 0xA7, 0xDB, 0x88, 0x50, 0xCB}};
// {D7E95527-E381-4F79-93CA-0A99A9DB14D9}
inline constexpr IID IID_IFolder{0xD7E95527, 0xE381, 0x4F79, {0x93, 0xCA, 0x0A, 0x99, 0xA9, 0xDB, 0x14, 0xD9}};
// {D8ACF024-CED6-4C50-9008-4780C4DEF155}
inline constexpr IID IID_IPOutlookItemCollection{
    0xD8ACF024, 0xCED6, 0x4C50, {0x90, 0x08, 0x47, 0x80, 0xC4, 0xDE, 0xF1, 0x55}};
