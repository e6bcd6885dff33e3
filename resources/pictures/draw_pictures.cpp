// Draws the program's icons and bitmaps. The files it writes are kept in this
// folder so that the resource script builds without running it; after a
// change to a picture, regenerate them with
//   cmake --build build --target draw_pictures && build/resources/draw_pictures resources/pictures
// and commit the new files.

#include <cstdio>
#include <string>

#include "picture_files.h"
#include "program_pictures.h"

namespace {

struct Picture {
  const char* fileName;
  Canvas (*draw)();
  bool (*write)(const std::string& path, const Canvas& canvas);
};

constexpr Picture kPictures[] = {
    {"auto_response.ico", [] { return autoResponseIcon(32); }, writeIcon},
    {"silent.ico", silentIcon, writeIcon},
    {"picture_strip.bmp", pictureStrip, writeBitmap},
    {"small_picture.bmp", smallPicture, writeBitmap},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_pictures <output folder>\n");
    return 2;
  }
  bool allWritten = true;
  for (const Picture& picture : kPictures) {
    const std::string path = std::string(argv[1]) + "/" + picture.fileName;
    if (picture.write(path, picture.draw())) continue;
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", path.c_str());
    allWritten = false;
  }
  return allWritten ? 0 : 1;
}
