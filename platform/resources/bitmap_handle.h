#pragma once
// What an HBITMAP points at: the decoded bitmap image.

#include "platform/resources/image.h"

struct HBITMAPObject {
  Image image;
};
