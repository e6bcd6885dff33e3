#pragma once
// What an HBITMAP points at: the decoded bitmap image, immutable and shared
// with the snapshots that show it.

#include "platform/resources/image.h"

#include <memory>

struct HBITMAPObject {
  std::shared_ptr<const Image> image;
};
