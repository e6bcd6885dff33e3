#pragma once

#include "platform/contacts/contact_source.h"

#include <filesystem>
#include <memory>

// The contact source for this run, from the --contacts option `choice`: "none"
// for a phone without a contact store (null), "eds" for the session's address
// book service, anything else the vCard file of that name, whether or not it
// can be read. Without the option (empty): contacts.vcf in `dataFolder` when
// it exists, else the address book service, which opens only when the
// session offers one.
std::unique_ptr<ContactSource> chooseContactSource(const std::filesystem::path& choice,
                                                   const std::filesystem::path& dataFolder);

// Whether the --contacts option `choice` names a vCard file.
bool namesContactsFile(const std::filesystem::path& choice);
