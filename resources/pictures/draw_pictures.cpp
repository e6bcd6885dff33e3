// Draws the program's icons and bitmaps. The files it writes are kept in this
// folder so that the resource script builds without running it; after a
// change to a picture, regenerate them with
//   cmake --build build --target draw_pictures && build/resources/draw_pictures resources/pictures
// and commit the new files.

#include <cstdio>
#include <string>

#include "canvas.h"
#include "picture_files.h"

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kBrightGreen{0, 255, 0};
constexpr Rgb kDarkRed{128, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kDeepGreen{0, 100, 40};
constexpr Rgb kPaleGreen{160, 250, 160};

// A telephone handset on a 32 x 32 grid: the handle bows down to the left
// between the earpiece at the top left and the mouthpiece at the bottom right.
// grow widens every part, for an outline drawn under the handset.
Shape handset(double grow) {
  return unite({
      lowerLeftArc(26, 6, 19, 2.6 + grow),
      bar(7, 8, 14, 7.3, 3.2 + grow),
      bar(24, 25, 24.7, 18, 3.2 + grow),
  });
}

Canvas handsetIcon(Rgb outline, Rgb body) {
  Canvas icon = makeCanvas(32, 32);
  paint(icon, handset(1.3), outline);
  paint(icon, handset(0), body);
  return icon;
}

Canvas autoResponseIcon() { return handsetIcon(kGreen, kBrightGreen); }

// The red handset struck through, so silent mode shows apart from auto response.
Canvas silentIcon() {
  Canvas icon = handsetIcon(kDarkRed, kRed);
  paint(icon, bar(4, 28, 28, 4, 2.8), kWhite);
  paint(icon, bar(4, 28, 28, 4, 1.4), kBlack);
  return icon;
}

Shape tick(double centreX, double centreY) {
  return unite({bar(centreX - 8, centreY, centreX - 3, centreY + 6, 2.2),
                bar(centreX - 3, centreY + 6, centreX + 8, centreY - 6, 2.2)});
}

Shape cross(double centreX, double centreY) {
  return unite({bar(centreX - 6, centreY - 6, centreX + 6, centreY + 6, 2.2),
                bar(centreX - 6, centreY + 6, centreX + 6, centreY - 6, 2.2)});
}

// The about panel's left strip: a handset over a green fade, then a green
// badge for answered callers and a red one for rejected callers.
Canvas pictureStrip() {
  Canvas strip = makeCanvas(60, 268);
  paintVerticalGradient(strip, kDeepGreen, kPaleGreen);
  paint(strip, placed(handset(0), 6, 14, 1.5), kWhite);
  paint(strip, disc(30, 110, 18), kGreen);
  paint(strip, tick(30, 110), kWhite);
  paint(strip, disc(30, 170, 18), kRed);
  paint(strip, cross(30, 170), kWhite);
  for (int dot = 0; dot < 4; ++dot) paint(strip, disc(30, 212 + dot * 14, 3), kWhite);
  return strip;
}

// The small picture beside the program's name: a white handset on a green disc.
Canvas smallPicture() {
  Canvas picture = makeCanvas(32, 33);
  paint(picture, [](double, double) { return true; }, kWhite);
  paint(picture, disc(16, 16.5, 15), kGreen);
  paint(picture, placed(handset(0), 4.8, 5.3, 0.7), kWhite);
  return picture;
}

struct Picture {
  const char* fileName;
  Canvas (*draw)();
  bool (*write)(const std::string& path, const Canvas& canvas);
};

constexpr Picture kPictures[] = {
    {"auto_response.ico", autoResponseIcon, writeIcon},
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
