/*
 * Wraps cairo image surfaces and contexts in owning objects, so they end with their scope, and
 * turns a surface's error status into an exception.
 */
#include "tools/assets/pictures/Canvas.h"

#include <stdexcept>

namespace assets {

Surface::Surface(int width, int height)
    : Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// The pointer is owned before the status check, so the throw still releases the surface.
Surface::Surface(cairo_surface_t* adopted) : surface_(adopted) {
  if (cairo_surface_status(adopted) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cairo surface: ") +
                             cairo_status_to_string(cairo_surface_status(adopted)));
  }
}

int Surface::width() const { return cairo_image_surface_get_width(get()); }
int Surface::height() const { return cairo_image_surface_get_height(get()); }

Context::Context(const Surface& target) : context_(cairo_create(target.get())) {}

}  // namespace assets
