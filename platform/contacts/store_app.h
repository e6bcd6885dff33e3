#pragma once

#include "platform/contacts/guid.h"
#include "platform/contacts/store_contacts.h"

// A new application object over `contacts`, handed out as `iid` into `*object`
// (one reference); E_NOINTERFACE for an interface it lacks.
HRESULT newStoreApp(StoreContacts contacts, const IID& iid, void** object);
