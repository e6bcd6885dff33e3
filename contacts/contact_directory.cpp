#include "contacts/contact_directory.h"

#include "platform/contacts/com.h"
#include "platform/contacts/unknown.h"

namespace {

// Shorter texts are no phone number worth listing.
constexpr std::size_t shortestNumber = 3;

}  // namespace

ContactDirectory::ContactDirectory()
    : app(nullptr),
      appUnknown(nullptr),
      item(nullptr),
      items(nullptr),
      folder(nullptr),
      text(nullptr),
      openResult(S_OK) {
  // Any result but S_OK ends the opening, S_FALSE (already started) included.
  openResult = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  if (openResult != S_OK) return;
  void* object = nullptr;
  openResult = CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object);
  if (openResult != S_OK) return;
  appUnknown = static_cast<IUnknown*>(object);
  openResult = appUnknown->QueryInterface(IID_IPOutlookApp, &object);
  if (openResult != S_OK) return;
  app = static_cast<IPOutlookApp*>(object);
  app->Logon(0);
}

ContactDirectory::~ContactDirectory() {
  if (app) {
    app->Logoff();
    app->Release();
  }
  if (appUnknown) appUnknown->Release();
}

void ContactDirectory::refresh() {
  entries.removeAll();
  indexClear(byNumber);
  wholeStoreRead = false;
  if (openResult != S_OK || !app) return;
  // The walk needs the folder, its items and their count. Without any one of
  // them there is nothing to walk: the cache stays empty and what was obtained
  // is released. Items of part of the store (S_FALSE) are walked all the same.
  int itemCount = 0;
  HRESULT gotItems = E_FAIL;
  if (app->GetDefaultFolder(olFolderContacts, &folder) == S_OK &&
      ((gotItems = folder->get_Items(&items)) == S_OK || gotItems == S_FALSE) && items->get_Count(&itemCount) == S_OK) {
    for (int position = 1; position <= itemCount; ++position) readContact(position);
    wholeStoreRead = gotItems == S_OK;
  }
  if (items) items->Release();
  if (folder) folder->Release();
  items = nullptr;
  folder = nullptr;
}

// A contact the store can't hand out is skipped like one whose mobile number
// can't be read; the walk goes on with the next.
void ContactDirectory::readContact(int position) {
  if (items->Item(position, &item) != S_OK || !item) {
    item = nullptr;
    return;
  }
  clearText();
  if (item->get_MobileTelephoneNumber(&text) == S_OK) {
    if (SysStringLen(text) < shortestNumber) readText(&IContact::get_BusinessTelephoneNumber);
    if (SysStringLen(text) < shortestNumber) readText(&IContact::get_HomeTelephoneNumber);
    NumberEntry working;
    working.number = copyOfText();
    if (working.number.size() >= shortestNumber) {
      readText(&IContact::get_FileAs);
      working.name = copyOfText();
      entries.append(working);
      indexAppended(byNumber, entries);
    }
  }
  clearText();
  item->Release();
  item = nullptr;
}

void ContactDirectory::readText(HRESULT (IContact::*read)(BSTR*)) {
  clearText();
  // The store sets no text when a read fails; should it leave a text all the
  // same, that text counts.
  (item->*read)(&text);
}

void ContactDirectory::clearText() {
  SysFreeString(text);
  text = nullptr;
}

std::u16string ContactDirectory::copyOfText() const { return text ? std::u16string(text, SysStringLen(text)) : u""; }

bool ContactDirectory::isFilled() const { return wholeStoreRead && entries.count() > 0; }

std::uint32_t ContactDirectory::count() const { return entries.count(); }

NumberEntry ContactDirectory::entryAt(std::int32_t index) const { return entries[index]; }

std::u16string ContactDirectory::nameFor(const std::u16string& number) const {
  std::int32_t first = indexFirstPosition(byNumber, entries, number);
  return first < 0 ? u"" : entries[first].name;
}
