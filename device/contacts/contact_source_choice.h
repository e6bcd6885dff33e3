#pragma once

#include "platform/contacts/contact_source.h"

#include <filesystem>
#include <memory>

// The contact source for this run: the vCard file `contactsFile` (the
// --contacts option) when given, whether or not it can be read; else
// contacts.vcf in `dataFolder` when it exists; else null, for a phone without
// a contact store.
std::unique_ptr<ContactSource> chooseContactSource(const std::filesystem::path& contactsFile,
                                                   const std::filesystem::path& dataFolder);
