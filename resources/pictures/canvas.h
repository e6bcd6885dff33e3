#pragma once
// A picture being drawn: shapes are tests on a point, painted where they hold
// at a pixel's centre.

#include <cstdint>
#include <functional>
#include <vector>

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

// Unpainted pixels stay transparent in an icon.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  std::vector<bool> painted;
};

using Shape = std::function<bool(double x, double y)>;

Canvas makeCanvas(int width, int height);
void paint(Canvas& canvas, const Shape& shape, Rgb colour);
void paintVerticalGradient(Canvas& canvas, Rgb top, Rgb bottom);

Shape disc(double centreX, double centreY, double radius);
// All points within halfWidth of the segment from a to b: a bar with round ends.
Shape bar(double ax, double ay, double bx, double by, double halfWidth);
// The part of a ring below and left of its centre.
Shape lowerLeftArc(double centreX, double centreY, double radius, double halfWidth);
Shape unite(std::vector<Shape> shapes);
// The shape drawn at scale with its origin moved to (originX, originY).
Shape placed(Shape shape, double originX, double originY, double scale);
