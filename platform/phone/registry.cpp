#include "platform/phone/registry.h"

#include "platform/phone/message_poster.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using Text = std::u16string;
using TextView = std::u16string_view;
using Value = std::variant<DWORD, Text>;

// A null pointer becomes an empty view, so null and empty text name the same key or value.
TextView viewOf(LPCWSTR text) { return text ? TextView(text) : TextView(); }

struct ValuePath {
  HKEY root;
  Text key;
  Text name;

  // Root, key and name must match exactly, including case.
  bool is(HKEY otherRoot, TextView otherKey, TextView otherName) const {
    return root == otherRoot && key == otherKey && name == otherName;
  }
};

struct StoredValue {
  ValuePath path;
  Value value;
};

struct Registration {
  std::uintptr_t id;
  ValuePath path;
  HWND window;
  UINT message;
  DWORD mask;
};

// Two locks so that the responder's polling reads never wait behind a post:
// `values` is held only for a lookup or a store; `notifications` is held across a
// change and its posts, so that a closed registration can't be posted to afterwards.
struct Store {
  std::mutex valuesMutex;
  std::vector<StoredValue> values;
  std::mutex notificationsMutex;
  std::vector<Registration> registrations;
  std::uintptr_t lastId = 0;
};

Store& store() {
  static Store instance;
  return instance;
}

// Lookups and stores below expect valuesMutex held.
StoredValue* findValue(HKEY root, LPCWSTR key, LPCWSTR valueName) {
  auto& values = store().values;
  auto found = std::find_if(values.begin(), values.end(), [&](const StoredValue& stored) {
    return stored.path.is(root, viewOf(key), viewOf(valueName));
  });
  // The pointer goes into the vector, so it holds only until the next insertion or erase and must
  // not be used after valuesMutex is released.
  return found == values.end() ? nullptr : &*found;
}

// What notifications compare: text and a missing value count as 0.
DWORD bitsOf(const StoredValue* stored) {
  const DWORD* number = stored ? std::get_if<DWORD>(&stored->value) : nullptr;
  return number ? *number : 0;
}

// Expects notificationsMutex held, which keeps the registration list stable during the loop.
void postChanges(HKEY root, LPCWSTR key, LPCWSTR valueName, DWORD before, DWORD after) {
  for (const Registration& registration : store().registrations) {
    // XOR leaves the bits that differ. With mask 0x00010000, a change from 0 to 0x20000000 posts
    // nothing, while 0 to 0x00010000 posts once.
    if (registration.path.is(root, viewOf(key), viewOf(valueName)) && ((before ^ after) & registration.mask)) {
      postNotificationMessage(registration.window, registration.message, 0, 0);
    }
  }
}

HRESULT setValue(HKEY root, LPCWSTR key, LPCWSTR valueName, Value value) {
  std::lock_guard notificationsLock(store().notificationsMutex);
  DWORD before;
  DWORD after;
  {
    std::lock_guard valuesLock(store().valuesMutex);
    StoredValue* stored = findValue(root, key, valueName);
    if (!stored) {
      // The new entry owns copies of the key and name, and its value starts as DWORD 0, so a first
      // store of 0 counts as no change.
      stored = &store().values.emplace_back(StoredValue{{root, Text(viewOf(key)), Text(viewOf(valueName))}, {}});
    }
    before = bitsOf(stored);
    // The old bits have to be read before this line overwrites them. The stored type may change
    // here: replacing number 5 with text gives before 5 and after 0.
    stored->value = std::move(value);
    after = bitsOf(stored);
  }
  // valuesMutex is already released here, while notificationsMutex is still held.
  postChanges(root, key, valueName, before, after);
  return S_OK;
}

}  // namespace

HRESULT RegistryGetDWORD(HKEY root, LPCWSTR key, LPCWSTR valueName, DWORD* data) {
  if (!data) return E_FAIL;
  std::lock_guard lock(store().valuesMutex);
  const StoredValue* stored = findValue(root, key, valueName);
  const DWORD* number = stored ? std::get_if<DWORD>(&stored->value) : nullptr;
  if (!number) return E_FAIL;
  *data = *number;
  return S_OK;
}

HRESULT RegistryGetString(HKEY root, LPCWSTR key, LPCWSTR valueName, LPWSTR buffer, UINT bufferChars) {
  if (!buffer || bufferChars == 0) return E_FAIL;
  std::lock_guard lock(store().valuesMutex);
  const StoredValue* stored = findValue(root, key, valueName);
  const Text* text = stored ? std::get_if<Text>(&stored->value) : nullptr;
  if (!text) return E_FAIL;
  // Longer text is cut and still gives S_OK: "12345" with bufferChars 4 yields "123" and the
  // terminator.
  const std::size_t copied = text->copy(buffer, bufferChars - 1);
  buffer[copied] = u'\0';
  return S_OK;
}

HRESULT RegistryNotifyWindow(HKEY root, LPCWSTR key, LPCWSTR valueName, HWND window, UINT message, DWORD /*userData*/,
                             NOTIFICATIONCONDITION* condition, HREGNOTIFY* handle) {
  if (!condition || condition->ctComparisonType != REG_CT_ANYCHANGE || !handle) return E_FAIL;
  std::lock_guard lock(store().notificationsMutex);
  const std::uintptr_t id = ++store().lastId;
  store().registrations.push_back(
      {id, {root, Text(viewOf(key)), Text(viewOf(valueName))}, window, message, condition->dwMask});
  *handle = reinterpret_cast<HREGNOTIFY>(id);
  return S_OK;
}

HRESULT RegistryCloseNotification(HREGNOTIFY handle) {
  const auto id = reinterpret_cast<std::uintptr_t>(handle);
  std::lock_guard lock(store().notificationsMutex);
  const auto removed = std::erase_if(store().registrations, [id](const Registration& r) { return r.id == id; });
  return removed ? S_OK : E_FAIL;
}

HRESULT RegistrySetDWORD(HKEY root, LPCWSTR key, LPCWSTR valueName, DWORD data) {
  return setValue(root, key, valueName, data);
}

HRESULT RegistrySetString(HKEY root, LPCWSTR key, LPCWSTR valueName, LPCWSTR data) {
  return setValue(root, key, valueName, Text(viewOf(data)));
}

HRESULT RegistryDeleteValue(HKEY root, LPCWSTR key, LPCWSTR valueName) {
  std::lock_guard notificationsLock(store().notificationsMutex);
  DWORD before;
  {
    std::lock_guard valuesLock(store().valuesMutex);
    StoredValue* stored = findValue(root, key, valueName);
    if (!stored) return E_FAIL;
    before = bitsOf(stored);
    // Turns the pointer back into an index, because erase needs an iterator. `stored` is invalid
    // afterwards, so its bits were saved first.
    store().values.erase(store().values.begin() + (stored - store().values.data()));
  }
  // Deletion counts as a change to 0, so it posts only where the old value had a bit under the
  // mask.
  postChanges(root, key, valueName, before, 0);
  return S_OK;
}
