#pragma once
// The PNG writer for the icon theme's pictures.

#include <string>

#include "canvas.h"

// The canvas shrunk by `oversampling` on each side into an RGBA PNG: each
// pixel takes the mean colour of the painted samples it covers, and their
// share as its opacity, which smooths the shapes' edges. False when the file
// cannot be written.
bool writePng(const std::string& path, const Canvas& canvas, int oversampling);
