#pragma once
// The contact store opened over a list of contacts, for tests walking it.

#include "platform/contacts/com.h"
#include "platform/contacts/outlook_app.h"
#include "platform/contacts/unknown.h"
#include "tests/platform/contacts/com_thread.h"
#include "tests/support/list_contact_source.h"

#include <gtest/gtest.h>

#include <string>

struct OpenedStore {
  explicit OpenedStore(std::vector<ContactRecord> contacts) : source(std::move(contacts)) {
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IID_IPOutlookApp, &object), S_OK);
    app = static_cast<IPOutlookApp*>(object);
  }
  ~OpenedStore() {
    if (app) app->Release();
  }
  OpenedStore(const OpenedStore&) = delete;
  OpenedStore& operator=(const OpenedStore&) = delete;

  // The contacts folder's items; null when a step fails.
  IPOutlookItemCollection* items() {
    IFolder* folder = nullptr;
    if (app->GetDefaultFolder(olFolderContacts, &folder) != S_OK) return nullptr;
    IPOutlookItemCollection* result = nullptr;
    folder->get_Items(&result);
    folder->Release();
    return result;
  }

  ComThread com;
  ListContactSource source;
  IPOutlookApp* app = nullptr;
};

// The text's content, freeing it.
inline std::u16string take(BSTR text) {
  std::u16string content(text ? text : u"", SysStringLen(text));
  SysFreeString(text);
  return content;
}
