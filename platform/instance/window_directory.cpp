/*
 * Keeps window entries in a vector ordered topmost first, so the first match in a scan is the
 * topmost one. The public methods lock the mutex for their whole run. locate does not lock, and
 * its iterator is valid only while the caller holds the mutex.
 */
#include "platform/instance/window_directory.h"

#include <algorithm>

std::vector<WindowDirectory::Entry>::iterator WindowDirectory::locate(HWND window) {
  return std::ranges::find(entries_, window, &Entry::window);
}

void WindowDirectory::add(HWND window, WORD classAtom, std::u16string classKey, std::u16string title) {
  std::lock_guard lock(mutex_);
  entries_.insert(entries_.begin(), Entry{window, classAtom, std::move(classKey), std::move(title)});
}

void WindowDirectory::retitle(HWND window, std::u16string title) {
  std::lock_guard lock(mutex_);
  if (auto entry = locate(window); entry != entries_.end()) entry->title = std::move(title);
}

void WindowDirectory::arrange(const std::vector<HWND>& topmostFirst) {
  std::lock_guard lock(mutex_);
  auto rank = [&topmostFirst](const Entry& entry) {
    // A window that is not listed ranks as the list's size, and the stable sort keeps such windows
    // in their earlier order. With entries A, C, B and the list B, A the ranks are 1, 2, 0, giving
    // B, A, C.
    return std::ranges::find(topmostFirst, entry.window) - topmostFirst.begin();
  };
  std::ranges::stable_sort(entries_, {}, rank);
}

void WindowDirectory::remove(HWND window) {
  std::lock_guard lock(mutex_);
  if (auto entry = locate(window); entry != entries_.end()) entries_.erase(entry);
}

void WindowDirectory::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

HWND WindowDirectory::find(const Query& query) {
  std::lock_guard lock(mutex_);
  for (const Entry& entry : entries_) {
    // An unset field is skipped, but a title that is set and empty matches only untitled windows.
    if (query.classAtom && entry.classAtom != *query.classAtom) continue;
    if (query.classKey && entry.classKey != *query.classKey) continue;
    if (query.title && entry.title != *query.title) continue;
    return entry.window;
  }
  return nullptr;
}
