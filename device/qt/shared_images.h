#pragma once
// The program's pictures as Qt images. A snapshot shares each picture's
// immutable pixels; each is converted once, on the drawing thread, and
// forgotten once no snapshot holds it any more.

#include "platform/resources/image.h"

#include <QImage>

#include <memory>

// For the thread that draws; a null picture gives a null image.
QImage imageOf(const std::shared_ptr<const Image>& picture);
