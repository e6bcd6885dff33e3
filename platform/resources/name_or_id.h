#pragma once
// A field of a resource or template that holds either a number or a text:
// resource types and names, a dialog's menu and class, a control's title.

#include <optional>
#include <string>

#include "platform/base/types.h"

struct NameOrId {
  std::u16string name;     // used when id is empty; empty text means "none"
  std::optional<WORD> id;  // set when the field holds a number

  bool operator==(const NameOrId&) const = default;
};
