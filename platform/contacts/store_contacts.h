#pragma once
// The contacts an opened store holds, shared by the objects that hand them out.

#include "platform/contacts/contact_record.h"

#include <memory>
#include <vector>

using StoreContacts = std::shared_ptr<const std::vector<ContactRecord>>;
