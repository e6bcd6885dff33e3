/*
 * Checks that StoreRecorder can make calls of the contact store fail with a chosen result and that
 * it counts them. A table pairs kinds of call with a function that makes such a call on an opened
 * store, and one test runs every row, looking at the result, the out parameter, the count and the
 * objects left alive. The other tests cover a failure limited to one contact, failures while
 * starting up, and the counting of references. A recorder is created after the steps that have to
 * succeed.
 */
#include "platform/contacts/com.h"
#include "platform/contacts/unknown.h"
#include "tests/platform/contacts/opened_store.h"
#include "tests/support/store_recorder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const std::vector<ContactRecord> contacts = {{u"111", u"222", u"333", u"One"}, {u"444", u"555", u"666", u"Two"}};
// The top bit marks an HRESULT as a failure. It also puts the literal beyond a signed 32-bit
// value, hence the cast.
constexpr HRESULT injected = static_cast<HRESULT>(0x80040001u);

// Makes one call of the kind, on contact 2 where it concerns a contact, and
// tells whether its out parameter came back null (or 0).
using Attempt = std::function<HRESULT(OpenedStore& store, bool& outCleared)>;

// Item counts from 1, so 2 is the last of the two contacts. Both references are released before
// the result is returned, so that the check for live objects isn't upset by the helper.
HRESULT onContactTwo(OpenedStore& store, const std::function<HRESULT(IContact*)>& call) {
  IPOutlookItemCollection* items = store.items();
  IContact* contact = nullptr;
  EXPECT_EQ(items->Item(2, &contact), S_OK);
  HRESULT result = call(contact);
  contact->Release();
  items->Release();
  return result;
}

// Taking the getter as a member pointer lets the four text properties share one attempt.
Attempt readOfContactTwo(HRESULT (IContact::*read)(BSTR*)) {
  return [read](OpenedStore& store, bool& outCleared) {
    return onContactTwo(store, [&](IContact* contact) {
      char16_t stale[] = u"stale";
      // Starts as a non-null pointer, so that a getter leaving its out parameter alone is told
      // apart from one that clears it.
      BSTR text = stale;
      HRESULT result = (contact->*read)(&text);
      outCleared = text == nullptr;
      // stale is a local array, not a BSTR, and must not reach SysFreeString if the getter left
      // the pointer as it was.
      if (text != stale) SysFreeString(text);
      return result;
    });
  };
}

struct Case {
  StoreCall call;
  Attempt attempt;
};

const Case cases[] = {
    {StoreCall::QueryInterface,
     [](OpenedStore& store, bool& outCleared) {
       // The store's address serves only as a non-null start value to compare against; it is never
       // used as an interface.
       void* object = &store;
       HRESULT result = store.app->QueryInterface(IID_IPOutlookApp, &object);
       outCleared = object == nullptr;
       return result;
     }},
    {StoreCall::Logon,
     [](OpenedStore& store, bool& outCleared) {
       // Logon has no out parameter, so there is nothing to clear and the check is met in advance.
       outCleared = true;
       return store.app->Logon(0);
     }},
    {StoreCall::Logoff,
     [](OpenedStore& store, bool& outCleared) {
       outCleared = true;
       return store.app->Logoff();
     }},
    {StoreCall::GetDefaultFolder,
     [](OpenedStore& store, bool& outCleared) {
       IFolder* folder = reinterpret_cast<IFolder*>(&store);
       HRESULT result = store.app->GetDefaultFolder(olFolderContacts, &folder);
       outCleared = folder == nullptr;
       return result;
     }},
    {StoreCall::GetItems,
     [](OpenedStore& store, bool& outCleared) {
       IFolder* folder = nullptr;
       // This step has to succeed for get_Items to be reached, so it is checked on its own.
       EXPECT_EQ(store.app->GetDefaultFolder(olFolderContacts, &folder), S_OK);
       IPOutlookItemCollection* items = reinterpret_cast<IPOutlookItemCollection*>(&store);
       HRESULT result = folder->get_Items(&items);
       outCleared = items == nullptr;
       folder->Release();
       return result;
     }},
    {StoreCall::GetCount,
     [](OpenedStore& store, bool& outCleared) {
       IPOutlookItemCollection* items = store.items();
       // Starts at -1, so that a 0 afterwards shows the failing call wrote it.
       int count = -1;
       HRESULT result = items->get_Count(&count);
       outCleared = count == 0;
       items->Release();
       return result;
     }},
    {StoreCall::Item,
     [](OpenedStore& store, bool& outCleared) {
       IPOutlookItemCollection* items = store.items();
       IContact* contact = reinterpret_cast<IContact*>(&store);
       HRESULT result = items->Item(2, &contact);
       outCleared = contact == nullptr;
       items->Release();
       return result;
     }},
    {StoreCall::GetMobileTelephoneNumber, readOfContactTwo(&IContact::get_MobileTelephoneNumber)},
    {StoreCall::GetBusinessTelephoneNumber, readOfContactTwo(&IContact::get_BusinessTelephoneNumber)},
    {StoreCall::GetHomeTelephoneNumber, readOfContactTwo(&IContact::get_HomeTelephoneNumber)},
    {StoreCall::GetFileAs, readOfContactTwo(&IContact::get_FileAs)},
};

}  // namespace

TEST(StoreFaults, EveryCallCanBeMadeToFail) {
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.call));
    {
      OpenedStore store(contacts);
      // Created after the store, so the calls that opened it are neither failed nor counted. It is
      // also destroyed first, before the store releases its application object.
      StoreRecorder recorder;
      recorder.fail(c.call, injected);
      bool outCleared = false;
      EXPECT_EQ(c.attempt(store, outCleared), injected);
      EXPECT_TRUE(outCleared);
      EXPECT_GE(recorder.calls(c.call), 1);
    }
    // Checked after the block, once the store has let go of its own references; an object kept by
    // a failed call would show up here.
    EXPECT_EQ(liveStoreObjects(), 0);
  }
}

TEST(StoreFaults, AFailureForOneContactLeavesTheOthersReadable) {
  OpenedStore store(contacts);
  StoreRecorder recorder;
  // The last argument limits the failure to the second call, so contact 1 still gives its mobile
  // number. Item is set to fail at 3, which the loop never reaches, so both contacts are handed
  // out.
  recorder.fail(StoreCall::GetMobileTelephoneNumber, injected, 2);
  recorder.fail(StoreCall::Item, injected, 3);
  IPOutlookItemCollection* items = store.items();
  for (int i = 1; i <= 2; ++i) {
    IContact* contact = nullptr;
    ASSERT_EQ(items->Item(i, &contact), S_OK);
    BSTR text = nullptr;
    EXPECT_EQ(contact->get_MobileTelephoneNumber(&text), i == 2 ? injected : S_OK);
    SysFreeString(text);
    EXPECT_EQ(contact->get_HomeTelephoneNumber(&text), S_OK);
    // i counts from 1 like Item, the vector from 0. Contact 2 must still give "666" right after
    // its mobile number failed.
    EXPECT_EQ(take(text), contacts[static_cast<std::size_t>(i) - 1].home);
    contact->Release();
  }
  items->Release();
  // The failed call is counted too.
  EXPECT_EQ(recorder.calls(StoreCall::GetMobileTelephoneNumber), 2);
}

TEST(StoreFaults, OpeningCallsCanBeMadeToFail) {
  {
    // Lives only in this block, so its failure no longer applies when ComThread initializes below.
    StoreRecorder recorder;
    recorder.fail(StoreCall::CoInitializeEx, injected);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), injected);
  }
  ComThread com;  // the failed call above started nothing
  ListContactSource source(contacts);
  StoreRecorder recorder;
  recorder.fail(StoreCall::CoCreateInstance, injected);
  void* object = &source;
  EXPECT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object), injected);
  EXPECT_EQ(object, nullptr);
  // The failure comes before the source is opened.
  EXPECT_EQ(source.opened, 0);
}

TEST(StoreFaults, ReferenceCountingIsCounted) {
  OpenedStore store(contacts);
  StoreRecorder recorder;
  store.app->AddRef();
  store.app->Release();
  IPOutlookItemCollection* items = store.items();  // releases the folder
  items->Release();
  EXPECT_EQ(recorder.calls(StoreCall::AddRef), 1);
  // The three are the explicit one on the application, the folder's inside items(), and the one on
  // the items. The store's own last release comes after this check.
  EXPECT_EQ(recorder.calls(StoreCall::Release), 3);
}
