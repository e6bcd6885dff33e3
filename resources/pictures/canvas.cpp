/*
 * Shapes are closures that tell whether a point lies inside, and painting asks them once per
 * pixel. unite and placed wrap other shapes and own their copies, so a shape can outlive the code
 * that built it. Pixels are stored row by row from the top, and later painting replaces earlier
 * colours without blending.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

Canvas makeCanvas(int width, int height) {
  // Widened before multiplying, so the product can't overflow int.
  const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  return Canvas{width, height, std::vector<Rgb>(size), std::vector<bool>(size, false)};
}

namespace {

std::size_t pixelAt(const Canvas& canvas, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width) + static_cast<std::size_t>(x);
}

void paintPixel(Canvas& canvas, int x, int y, Rgb colour) {
  canvas.pixels[pixelAt(canvas, x, y)] = colour;
  canvas.painted[pixelAt(canvas, x, y)] = true;
}

}  // namespace

void paint(Canvas& canvas, const Shape& shape, Rgb colour) {
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (shape(x + 0.5, y + 0.5)) paintPixel(canvas, x, y, colour);
    }
  }
}

void paintVerticalGradient(Canvas& canvas, Rgb top, Rgb bottom) {
  for (int y = 0; y < canvas.height; ++y) {
    // A single row takes the top colour rather than dividing by zero. With 5 rows, row 2 has share
    // 0.5, so 0 to 255 gives 128.
    const double share = canvas.height > 1 ? static_cast<double>(y) / (canvas.height - 1) : 0.0;
    const auto mix = [share](std::uint8_t from, std::uint8_t to) {
      return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
    };
    const Rgb colour{mix(top.red, bottom.red), mix(top.green, bottom.green), mix(top.blue, bottom.blue)};
    for (int x = 0; x < canvas.width; ++x) paintPixel(canvas, x, y, colour);
  }
}

Shape disc(double centreX, double centreY, double radius) {
  return [=](double x, double y) { return std::hypot(x - centreX, y - centreY) <= radius; };
}

Shape bar(double ax, double ay, double bx, double by, double halfWidth) {
  return [=](double x, double y) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double lengthSquared = dx * dx + dy * dy;
    // The nearest point's position along the segment, 0 at a and 1 at b; clamping it rounds the
    // ends. For a bar from (0, 0) to (10, 0), the point (11, 1) gives 1.1, clamped to 1, so its
    // distance is about 1.41. A segment of no length becomes a disc.
    const double projection = lengthSquared > 0 ? ((x - ax) * dx + (y - ay) * dy) / lengthSquared : 0.0;
    const double along = std::clamp(projection, 0.0, 1.0);
    return std::hypot(x - (ax + along * dx), y - (ay + along * dy)) <= halfWidth;
  };
}

Shape lowerLeftArc(double centreX, double centreY, double radius, double halfWidth) {
  return [=](double x, double y) {
    const double fromRing = std::abs(std::hypot(x - centreX, y - centreY) - radius);
    // y grows downwards, so below the centre means a larger y.
    return x <= centreX && y >= centreY && fromRing <= halfWidth;
  };
}

Shape unite(std::vector<Shape> shapes) {
  return [shapes = std::move(shapes)](double x, double y) {
    return std::any_of(shapes.begin(), shapes.end(), [x, y](const Shape& shape) { return shape(x, y); });
  };
}

Shape placed(Shape shape, double originX, double originY, double scale) {
  return [shape = std::move(shape), originX, originY, scale](double x, double y) {
    // Maps the point back into the shape's own coordinates: with origin 10 and scale 2, x 14 is
    // tested as 2. The scale must not be zero.
    return shape((x - originX) / scale, (y - originY) / scale);
  };
}
