/*
 * Keeps each string in one malloc block: length in code units, text, closing zero. Callers hold a
 * pointer past the length, so only strings allocated here may be measured or freed here.
 */
#include "platform/contacts/bstr.h"

#include <cstdlib>
#include <cstring>

// The length sits in front of the first code unit, where SysStringLen finds it.
namespace {

UINT* lengthSlot(BSTR text) { return reinterpret_cast<UINT*>(text) - 1; }

}  // namespace

BSTR SysAllocString(LPCWSTR text) {
  if (!text) return nullptr;
  UINT length = 0;
  while (text[length] != 0) ++length;
  return SysAllocStringLen(text, length);
}

BSTR SysAllocStringLen(LPCWSTR text, UINT length) {
  // Three characters take 4 + (3 + 1) * 2 = 12 bytes.
  void* block = std::malloc(sizeof(UINT) + (std::size_t{length} + 1) * sizeof(WCHAR));
  if (!block) return nullptr;
  *static_cast<UINT*>(block) = length;
  BSTR result = reinterpret_cast<BSTR>(static_cast<UINT*>(block) + 1);
  // Without a source the caller gets a zeroed string of that length.
  if (text)
    std::memcpy(result, text, std::size_t{length} * sizeof(WCHAR));
  else
    std::memset(result, 0, std::size_t{length} * sizeof(WCHAR));
  result[length] = 0;
  return result;
}

void SysFreeString(BSTR text) {
  if (text) std::free(lengthSlot(text));
}

UINT SysStringLen(BSTR text) { return text ? *lengthSlot(text) : 0; }
