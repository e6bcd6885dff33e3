/*
 * Keeps the registered window classes as separately allocated entries and finds them by linear
 * search. RegisterClassW checks a description before add copies it, and find accepts a name or an
 * atom. Because the vector holds unique_ptrs, a WindowClass pointer survives growth of the vector
 * and dies only with its entry.
 */
#include "platform/window/class_registry.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"

#include <algorithm>

WindowClass* ClassRegistry::add(const WNDCLASSW& description) {
  if (find(description.lpszClassName)) return nullptr;
  auto entry = std::make_unique<WindowClass>();
  // The first class gets 0xC000, the next 0xC001; removing a class does not turn the counter back.
  entry->atom = nextAtom_++;
  entry->name = description.lpszClassName;
  entry->description = description;
  // The caller's strings need not outlive the registration, so the copied pointers are cleared and
  // the name lives on in entry->name.
  entry->description.lpszClassName = nullptr;
  entry->description.lpszMenuName = nullptr;
  classes_.push_back(std::move(entry));
  return classes_.back().get();
}

WindowClass* ClassRegistry::find(LPCWSTR nameOrAtom) {
  if (!nameOrAtom) return nullptr;
  // A value below 0x10000 is an atom in pointer form and must not be read as a string.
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
  // A class still counted as having windows stays registered.
  if (!entry || entry->windowCount > 0) return false;
  std::erase_if(classes_, [entry](const auto& kept) { return kept.get() == entry; });
  return true;
}

void ClassRegistry::removeAllOf(HINSTANCE instance) {
  std::erase_if(classes_, [instance](const auto& kept) { return kept->description.hInstance == instance; });
}

void ClassRegistry::clear() { classes_.clear(); }

ATOM RegisterClassW(const WNDCLASSW* windowClass) {
  // An atom can't serve as the name here, since add copies the name as text.
  if (!windowClass || !windowClass->lpszClassName || IS_INTRESOURCE(windowClass->lpszClassName) ||
      !windowClass->lpfnWndProc || windowClass->cbWndExtra < 0)
    return 0;
  WindowClass* added = windowSystem().program().classes.add(*windowClass);
  return added ? added->atom : 0;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
  return windowSystem().program().classes.remove(className) ? TRUE : FALSE;
}

namespace {

char16_t lowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

}  // namespace

bool equalIgnoringCase(std::u16string_view a, std::u16string_view b) {
  // Names of different length are unequal; letters outside A to Z must match exactly.
  return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return lowerAscii(x) == lowerAscii(y); });
}

std::u16string foldCase(std::u16string_view name) {
  std::u16string folded(name);
  std::ranges::transform(folded, folded.begin(), lowerAscii);
  return folded;
}
