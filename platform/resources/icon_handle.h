#pragma once
// What an HICON points at: the decoded icon image.

#include "platform/resources/image.h"

struct HICONObject {
  Image image;
};
