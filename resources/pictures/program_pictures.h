#pragma once
// The program's pictures: its two icons and the about panel's bitmaps.

#include "canvas.h"

// Icon 177, the handset of auto response, on a size x size grid; the resource
// holds it at 32, the launcher's icon theme at several sizes.
Canvas autoResponseIcon(int size);
// Icon 178, silent mode, at 32 x 32.
Canvas silentIcon();
// The about panel's left strip.
Canvas pictureStrip();
// The small picture beside the program's name.
Canvas smallPicture();
