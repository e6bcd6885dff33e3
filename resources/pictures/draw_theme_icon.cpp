// Draws the program's icon (icon 177, auto response) as a PNG of the given
// size for the desktop's icon theme; the build runs it for every size it installs.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "png_file.h"
#include "program_pictures.h"

namespace {

// Samples per pixel on each side, for smooth edges at the larger sizes.
constexpr int kOversampling = 4;

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < 16 || size > 512) {
    std::fprintf(stderr, "usage: draw_theme_icon <size 16..512> <file.png>\n");
    return 2;
  }
  if (writePng(argv[2], autoResponseIcon(size * kOversampling), kOversampling)) return 0;
  std::fprintf(stderr, "draw_theme_icon: cannot write %s\n", argv[2]);
  return 1;
}
