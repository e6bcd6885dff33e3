#pragma once

#include "platform/contacts/guid.h"
#include "platform/contacts/contact_source.h"

// A new application object over the opened `source`, handed out as `iid` into `*object`
// (one reference); E_NOINTERFACE for an interface it lacks.
HRESULT newStoreApp(ContactSource& source, const IID& iid, void** object);
