#pragma once
// Writers of the two picture formats the resource script takes.

#include <string>

#include "canvas.h"

// A one-image .ico: 4 bits per pixel over the 16-colour palette, with an AND
// mask that makes unpainted pixels transparent. Every painted colour must be
// a palette colour; false when one is not or the file cannot be written.
bool writeIcon(const std::string& path, const Canvas& canvas);

// A 24-bit bottom-up .bmp; unpainted pixels are black.
bool writeBitmap(const std::string& path, const Canvas& canvas);
