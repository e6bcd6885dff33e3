/*
 * Splits a .res file into entries and answers lookups on them. loadResourceModule copies the
 * bytes, walks the copy entry by entry and hands the finished module to a process-wide list that
 * owns it; lookups then scan the entries in file order. An HRSRC is the address of an element in
 * the module's entry vector, and its data is a view into the module's bytes, so neither vector may
 * change once the module is handed out.
 */
#include "platform/resources/resource_module.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/resources/byte_reader.h"
#include "platform/resources/module_object.h"

namespace {

// Holding the modules by unique_ptr keeps each HINSTANCE address fixed when the vector grows or
// closes a gap.
std::vector<std::unique_ptr<HINSTANCEObject>>& loadedModules() {
  static std::vector<std::unique_ptr<HINSTANCEObject>> modules;
  return modules;
}

HINSTANCE processModule = nullptr;

constexpr std::size_t kResourceAlignment = 4;

// One RESOURCEHEADER and its data; nullopt when it does not fit the bytes.
std::optional<HRSRCObject> readEntry(std::span<const BYTE> bytes, std::size_t start) {
  ByteReader reader(bytes, start);
  const DWORD dataSize = reader.dword();
  const DWORD headerSize = reader.dword();
  HRSRCObject entry;
  entry.type = reader.nameOrId();
  entry.name = reader.nameOrId();
  reader.alignTo(kResourceAlignment);
  reader.dword();  // data version
  reader.word();   // memory flags
  entry.language = reader.word();
  reader.dword();  // version
  reader.dword();  // characteristics
  // The stated header size must cover at least the fields just read. A larger one is accepted and
  // the surplus skipped, since the data starts at start + headerSize.
  if (!reader.ok() || headerSize < reader.offset() - start) return std::nullopt;
  if (headerSize > bytes.size() - start) return std::nullopt;
  const std::size_t dataStart = start + headerSize;
  // Comparing with the bytes left, rather than adding the sizes first, keeps a huge size from
  // wrapping round and passing the test.
  if (dataSize > bytes.size() - dataStart) return std::nullopt;
  entry.data = bytes.subspan(dataStart, dataSize);
  return entry;
}

bool isNullEntry(const HRSRCObject& entry) { return entry.type.id == WORD{0}; }

char16_t asciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

bool matches(const NameOrId& field, LPCWSTR query) {
  if (IS_INTRESOURCE(query)) {
    // A field holding text has an empty id, which equals no number, so it fails here without a
    // test of its own.
    return field.id == static_cast<WORD>(reinterpret_cast<std::uintptr_t>(query));
  }
  if (field.id) return false;
  const std::u16string_view text(query);
  return std::ranges::equal(field.name, text, [](char16_t a, char16_t b) { return asciiUpper(a) == asciiUpper(b); });
}

}  // namespace

HINSTANCE loadResourceModule(std::span<const BYTE> resFile) {
  auto module = std::make_unique<HINSTANCEObject>();
  module->bytes.assign(resFile.begin(), resFile.end());
  const std::span<const BYTE> bytes(module->bytes);
  std::size_t offset = 0;
  while (offset < bytes.size()) {
    const std::optional<HRSRCObject> entry = readEntry(bytes, offset);
    if (!entry) return nullptr;
    if (!isNullEntry(*entry)) module->entries.push_back(*entry);
    const std::size_t end = static_cast<std::size_t>(entry->data.data() - bytes.data()) + entry->data.size();
    // Entries begin on 4-byte boundaries: an end of 37 adds 3 to reach 40, an end of 40 adds 0.
    // Padding absent after the last entry only takes offset past the end, which stops the loop.
    offset = end + (kResourceAlignment - end % kResourceAlignment) % kResourceAlignment;
  }
  loadedModules().push_back(std::move(module));
  return loadedModules().back().get();
}

void freeResourceModule(HINSTANCE module) {
  // Cleared before the module is destroyed, so GetModuleHandleW does not go on returning a freed
  // module.
  if (module == processModule) processModule = nullptr;
  std::erase_if(loadedModules(), [module](const auto& loaded) { return loaded.get() == module; });
}

void setProcessModule(HINSTANCE module) { processModule = module; }

HINSTANCE GetModuleHandleW(LPCWSTR moduleName) { return moduleName == nullptr ? processModule : nullptr; }

HRSRC FindResourceW(HINSTANCE module, LPCWSTR name, LPCWSTR type) {
  if (module == nullptr || name == nullptr || type == nullptr) return nullptr;
  // Taken by reference because the address returned must be that of the stored element, not of a
  // copy.
  for (HRSRCObject& entry : module->entries) {
    if (matches(entry.type, type) && matches(entry.name, name)) return &entry;
  }
  return nullptr;
}

HGLOBAL LoadResource(HINSTANCE module, HRSRC resource) {
  if (module == nullptr || resource == nullptr) return nullptr;
  return reinterpret_cast<HGLOBAL>(const_cast<BYTE*>(resource->data.data()));
}

const void* LockResource(HGLOBAL loaded) { return loaded; }

DWORD SizeofResource(HINSTANCE module, HRSRC resource) {
  if (module == nullptr || resource == nullptr) return 0;
  return static_cast<DWORD>(resource->data.size());
}

std::span<const BYTE> findResourceBytes(HINSTANCE module, LPCWSTR name, LPCWSTR type) {
  const HRSRC resource = FindResourceW(module, name, type);
  return resource ? resource->data : std::span<const BYTE>{};
}

std::span<const BYTE> resourceBytesFrom(const void* pointer) {
  const auto* address = static_cast<const BYTE*>(pointer);
  for (const auto& module : loadedModules()) {
    for (const HRSRCObject& entry : module->entries) {
      const BYTE* begin = entry.data.data();
      // std::less and std::less_equal order pointers into unrelated buffers consistently, which
      // the built-in operators do not promise. The end is excluded, so an empty entry matches no
      // address.
      if (std::less_equal<>{}(begin, address) && std::less<>{}(address, begin + entry.data.size())) {
        return entry.data.subspan(static_cast<std::size_t>(address - begin));
      }
    }
  }
  return {};
}
