#pragma once

#include <cairo.h>

#include <memory>

namespace assets {

// Owns a cairo image surface (ARGB32, premultiplied).
class Surface {
 public:
  Surface(int width, int height);
  explicit Surface(cairo_surface_t* adopted);

  cairo_surface_t* get() const { return surface_.get(); }
  int width() const;
  int height() const;

 private:
  struct Release {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  std::unique_ptr<cairo_surface_t, Release> surface_;
};

// Owns a drawing context on a surface; restores nothing, dies with its scope.
class Context {
 public:
  explicit Context(const Surface& target);
  cairo_t* get() const { return context_.get(); }
  operator cairo_t*() const { return context_.get(); }

 private:
  struct Release {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
  };
  std::unique_ptr<cairo_t, Release> context_;
};

// Saves and restores the drawing state around a scope.
class SavedState {
 public:
  explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~SavedState() { cairo_restore(cr_); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  cairo_t* cr_;
};

}  // namespace assets
