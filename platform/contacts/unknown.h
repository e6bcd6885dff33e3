#pragma once
// The root of every component interface: asking for another interface, and
// reference counting. An object frees itself when its last reference is released.

#include "platform/contacts/guid.h"

#include <cstdint>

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
