#include "platform/resources/accelerator_table.h"
#include "platform/resources/byte_reader.h"
#include "platform/resources/module_cache.h"
#include "platform/resources/module_object.h"
#include "platform/resources/resource_module.h"

namespace {

constexpr WORD kLastEntry = 0x80;
constexpr WORD kKnownFlags = FVIRTKEY | FNOINVERT | FSHIFT | FCONTROL | FALT;

}  // namespace

std::optional<AcceleratorTable> parseAcceleratorTable(std::span<const BYTE> bytes) {
  ByteReader reader(bytes);
  AcceleratorTable table;
  for (;;) {
    const WORD flags = reader.word();
    const WORD key = reader.word();
    const WORD command = reader.word();
    reader.word();  // padding
    if (!reader.ok()) return std::nullopt;
    // The end marker is stripped from what is stored: flags 0x81 are kept as 0x01, and the raw
    // word is tested below.
    table.entries.push_back({static_cast<BYTE>(flags & kKnownFlags), key, command});
    if (flags & kLastEntry) return table;
  }
}

HACCEL LoadAcceleratorsW(HINSTANCE module, LPCWSTR name) {
  if (module == nullptr) return nullptr;
  return sharedResourceObject(module->accelerators, FindResourceW(module, name, RT_ACCELERATOR), parseAcceleratorTable);
}
