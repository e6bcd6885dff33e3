#pragma once

#include "platform/contacts/contact_source.h"

#include <filesystem>
#include <memory>

// The contact source for this run: the vCard file after `--contacts` on the
// command line; else contacts.vcf in `dataFolder` when it exists; else null,
// for a phone without a contact store. A `--contacts` without a file after it
// is not taken as given.
std::unique_ptr<ContactSource> chooseContactSource(int argc, const char* const argv[],
                                                   const std::filesystem::path& dataFolder);
