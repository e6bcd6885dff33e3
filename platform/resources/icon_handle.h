#pragma once
// What an HICON points at: the decoded icon image, immutable and shared with
// the snapshots that show it.

#include "platform/resources/image.h"

#include <memory>

struct HICONObject {
  std::shared_ptr<const Image> image;
};
