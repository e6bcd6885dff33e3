#include "platform/window/class_registry.h"

#include "platform/window/text_compare.h"

#include <algorithm>

WindowClass* ClassRegistry::add(const WNDCLASSW& description) {
  if (find(description.lpszClassName)) return nullptr;
  auto entry = std::make_unique<WindowClass>();
  entry->atom = nextAtom_++;
  entry->name = description.lpszClassName;
  entry->description = description;
  entry->description.lpszClassName = nullptr;
  entry->description.lpszMenuName = nullptr;
  classes_.push_back(std::move(entry));
  return classes_.back().get();
}

WindowClass* ClassRegistry::find(LPCWSTR nameOrAtom) {
  if (!nameOrAtom) return nullptr;
  if (IS_INTRESOURCE(nameOrAtom)) return findAtom(static_cast<WORD>(reinterpret_cast<std::uintptr_t>(nameOrAtom)));
  for (auto& entry : classes_)
    if (equalIgnoringCase(entry->name, nameOrAtom)) return entry.get();
  return nullptr;
}

WindowClass* ClassRegistry::findAtom(WORD atom) {
  for (auto& entry : classes_)
    if (entry->atom == atom) return entry.get();
  return nullptr;
}

bool ClassRegistry::remove(LPCWSTR nameOrAtom) {
  WindowClass* entry = find(nameOrAtom);
  if (!entry || entry->windowCount > 0) return false;
  std::erase_if(classes_, [entry](const auto& kept) { return kept.get() == entry; });
  return true;
}

void ClassRegistry::clear() { classes_.clear(); }
