#include "program_pictures.h"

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

// The handset's grid drawn on size x size pixels.
Canvas handsetIcon(int size, Rgb outline, Rgb body) {
  Canvas icon = makeCanvas(size, size);
  const double scale = size / 32.0;
  paint(icon, placed(handset(1.3), 0, 0, scale), outline);
  paint(icon, placed(handset(0), 0, 0, scale), body);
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

}  // namespace

Canvas autoResponseIcon(int size) { return handsetIcon(size, kGreen, kBrightGreen); }

// The red handset struck through, so silent mode shows apart from auto response.
Canvas silentIcon() {
  Canvas icon = handsetIcon(32, kDarkRed, kRed);
  paint(icon, bar(4, 28, 28, 4, 2.8), kWhite);
  paint(icon, bar(4, 28, 28, 4, 1.4), kBlack);
  return icon;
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
  paint(
      picture, [](double, double) { return true; }, kWhite);
  paint(picture, disc(16, 16.5, 15), kGreen);
  paint(picture, placed(handset(0), 4.8, 5.3, 0.7), kWhite);
  return picture;
}
