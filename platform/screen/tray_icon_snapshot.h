#pragma once

#include "platform/base/types.h"
#include "platform/resources/image.h"
#include "platform/window/rect.h"

#include <memory>

struct TrayIconSnapshot {
  UINT id = 0;
  std::shared_ptr<const Image> image;  // the icon's pixels; null for an icon without one
  RECT rect{};  // where it stands in the top bar

  friend bool operator==(const TrayIconSnapshot&, const TrayIconSnapshot&) = default;
};
