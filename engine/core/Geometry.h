/*
 * Provides plain float value types for 2D work: vectors, sizes, rectangles and affine transforms.
 * A rectangle keeps its origin and size as given, even when the size is negative, and its hit
 * tests read the ordered edges instead. Transforms chain in reading order, the one applied first
 * standing on the left. The equality operators compare floats exactly, so computed values may need
 * a tolerance.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  static const Vec2 Zero;

  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator-() const { return {-x, -y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Vec2& o) const { return !(*this == o); }

  float dot(const Vec2& o) const { return x * o.x + y * o.y; }
  // The sign tells the side: (1, 0) cross (0, 1) is 1, and swapping the two gives −1.
  float cross(const Vec2& o) const { return x * o.y - y * o.x; }
  float length() const { return std::sqrt(x * x + y * y); }
  // Spares the square root where lengths are only compared.
  float lengthSquared() const { return x * x + y * y; }
  float distance(const Vec2& o) const { return (*this - o).length(); }
  // The zero vector stays zero.
  Vec2 normalized() const {
    // Without the zero test the division would be 0 / 0 and give NaN.
    float len = length();
    return len == 0.f ? Vec2() : Vec2(x / len, y / len);
  }
  // atan2(y, x) in radians.
  float angle() const { return std::atan2(y, x); }
  // Tests each axis by itself, bounds included, so the area is a square: with eps 1, (1, 1) is
  // near (0, 0) although it is about 1.41 away.
  bool nearlyEquals(const Vec2& o, float eps) const {
    return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
  }
};
inline Vec2 operator*(float s, const Vec2& v) { return v * s; }
using Point = Vec2;

struct Size {
  float width = 0.f;
  float height = 0.f;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  // Explicit in both directions, so a point does not silently turn into a size.
  explicit Size(const Vec2& v) : width(v.x), height(v.y) {}
  explicit operator Vec2() const { return {width, height}; }

  static const Size Zero;

  Size operator*(float s) const { return {width * s, height * s}; }
  Size operator/(float s) const { return {width / s, height / s}; }
  Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
  Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
  bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

  static const Rect Zero;

  // A negative width puts the origin on the right: x = 10 with width −4 gives minX 6 and maxX 10.
  float minX() const { return std::fmin(origin.x, origin.x + size.width); }
  float maxX() const { return std::fmax(origin.x, origin.x + size.width); }
  // Needs no ordering, as half of a negative width still leads to the middle.
  float midX() const { return origin.x + size.width / 2.f; }
  float minY() const { return std::fmin(origin.y, origin.y + size.height); }
  float maxY() const { return std::fmax(origin.y, origin.y + size.height); }
  float midY() const { return origin.y + size.height / 2.f; }

  // Borders included.
  bool contains(const Vec2& p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  // Touching edges count.
  bool intersects(const Rect& r) const {
    return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
  }
  // Works on ordered edges, so the result has no negative size. An empty rectangle is not skipped:
  // uniting Zero with one from (5, 5) to (8, 8) gives (0, 0) to (8, 8).
  Rect united(const Rect& r) const {
    float x0 = std::fmin(minX(), r.minX()), y0 = std::fmin(minY(), r.minY());
    float x1 = std::fmax(maxX(), r.maxX()), y1 = std::fmax(maxY(), r.maxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
  }
  // Compares origin and size as stored, so two rectangles covering the same area differ when only
  // one has a negative size.
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
  bool operator!=(const Rect& o) const { return !(*this == o); }
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty
struct Affine {
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

  static const Affine Identity;

  // This transform first, then `next`.
  Affine then(const Affine& next) const {
    // Built so that r.apply(p) matches next.apply(apply(p)), up to rounding. Order matters:
    // scaling by 2 and then moving by 10 takes 3 to 16, the reverse takes it to 26.
    Affine r;
    r.a = next.a * a + next.c * b;
    r.b = next.b * a + next.d * b;
    r.c = next.a * c + next.c * d;
    r.d = next.b * c + next.d * d;
    // The translation made so far passes through the linear part of next before its own is added.
    r.tx = next.a * tx + next.c * ty + next.tx;
    r.ty = next.b * tx + next.d * ty + next.ty;
    return r;
  }
  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out tx and ty, since a size has no position. A flip or a rotation can make a component
  // negative.
  Size applyToSize(const Size& s) const {
    return {a * s.width + c * s.height, b * s.width + d * s.height};
  }
  // Axis-aligned box of the four transformed corners.
  Rect applyToRect(const Rect& r) const;
  // A singular transform inverts to all zeros.
  Affine inverted() const;
  bool operator==(const Affine& o) const {
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
  }
};

}  // namespace engine
