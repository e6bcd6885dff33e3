/*
 * Exercises starting the component model and creating the store's application object.
 * CoCreateInstance needs a CoInitializeEx on the thread that hasn't been balanced yet, and it
 * opens the contact source for each object it makes. A failure sets the out pointer to null, and
 * liveStoreObjects tells whether an object was left behind.
 */
#include "platform/contacts/com.h"

#include "platform/contacts/outlook_app.h"
#include "platform/contacts/store_probe.h"
#include "platform/contacts/unknown.h"
#include "tests/platform/contacts/com_thread.h"
#include "tests/support/list_contact_source.h"

#include <gtest/gtest.h>

// S_FALSE still counts as a start, so two calls need two CoUninitialize calls before the next one
// is S_OK again.
TEST(CoInitializeEx, FirstCallOnAThreadIsOkLaterOnesAreFalseUntilBalanced) {
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
  CoUninitialize();
  CoUninitialize();
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  CoUninitialize();
}

TEST(CoInitializeEx, RefusesAReservedPointerAndOtherApartments) {
  int reserved = 0;
  EXPECT_EQ(CoInitializeEx(&reserved, COINIT_MULTITHREADED), E_INVALIDARG);
  EXPECT_EQ(CoInitializeEx(nullptr, 2), E_INVALIDARG);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  CoUninitialize();
}

// Not null, so a null afterwards proves that the call wrote it; the pointer is never dereferenced.
void* const untouched = reinterpret_cast<void*>(1);

TEST(CoCreateInstance, NeedsTheComponentModelStarted) {
  ListContactSource source(std::vector<ContactRecord>{});
  void* object = untouched;
  EXPECT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
            CO_E_NOTINITIALIZED);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(source.opened, 0);
}

TEST(CoCreateInstance, WithoutAStoreTheClassIsNotRegistered) {
  ComThread com;
  void* object = untouched;
  EXPECT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);

  // A source holding nullopt fails to open; opened still counts the attempt.
  ListContactSource failing(std::nullopt);
  EXPECT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(failing.opened, 1);
  EXPECT_EQ(object, nullptr);
}

TEST(CoCreateInstance, RefusesWhatThisStoreDoesNotOffer) {
  ComThread com;
  ListContactSource source(std::vector<ContactRecord>{});
  void* object = untouched;
  // Just a non-null pointer, since the call is expected to refuse aggregation.
  IUnknown* outer = reinterpret_cast<IUnknown*>(&object);
  struct Case {
    const CLSID& clsid;
    IUnknown* outer;
    DWORD context;
    const IID& iid;
    HRESULT expected;
  };
  // Each row departs from a valid call in one argument, so the result belongs to that argument
  // alone.
  const Case cases[] = {
      {IID_IUnknown, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, REGDB_E_CLASSNOTREG},
      {CLSID_Application, nullptr, 4, IID_IUnknown, REGDB_E_CLASSNOTREG},
      {CLSID_Application, outer, CLSCTX_INPROC_SERVER, IID_IUnknown, CLASS_E_NOAGGREGATION},
      {CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IID_IContact, E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    object = untouched;
    EXPECT_EQ(CoCreateInstance(c.clsid, c.outer, c.context, c.iid, &object), c.expected);
    EXPECT_EQ(object, nullptr);
  }
  EXPECT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, nullptr), E_POINTER);
  EXPECT_EQ(liveStoreObjects(), 0);
}

TEST(CoCreateInstance, HandsOutTheApplicationObjectAsEitherInterface) {
  ComThread com;
  ListContactSource source(std::vector<ContactRecord>{});
  // Each pass creates an application object of its own, opening the source again, which is why
  // opened ends at 2.
  for (const IID* iid : {&IID_IUnknown, &IID_IPOutlookApp}) {
    void* object = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, *iid, &object), S_OK);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(liveStoreObjects(), 1);
    static_cast<IUnknown*>(object)->Release();
    EXPECT_EQ(liveStoreObjects(), 0);
  }
  EXPECT_EQ(source.opened, 2);
}
