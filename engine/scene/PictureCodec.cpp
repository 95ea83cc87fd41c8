/*
 * Recognises PNG and JPEG data by its leading bytes and either reads its size and alpha flag or
 * decodes it to tightly packed RGBA, four bytes per pixel. Each public call builds a reader for
 * that one picture, whose destructor frees the library's state on success and failure alike.
 * Library errors jump back to the setjmp in read(), which then returns false; buffers the decoding
 * needs are therefore members or belong to the caller. Colours come out unmultiplied, and
 * premultiplyAlpha is a separate step.
 */
#include "engine/scene/PictureCodec.h"

// jpeglib.h needs FILE declared first.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <csetjmp>
#include <cstring>

namespace engine {
namespace {

// The length is tested first because png_sig_cmp reads all eight bytes.
bool isPng(const uint8_t* bytes, size_t length) { return length >= 8 && png_sig_cmp(bytes, 0, 8) == 0; }

// The first two bytes are the JPEG start-of-image marker, and the third opens the marker that
// follows.
bool isJpeg(const uint8_t* bytes, size_t length) {
  return length >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// Both readers apply this before sizing any pixel buffer, so the header alone cannot demand more
// than kMaxPictureSide squared pixels.
bool sideAccepted(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

// --- PNG through libpng, errors turned into a long jump out of the library -------------

struct PngSource {
  const uint8_t* bytes;
  size_t length;
  size_t offset;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  // offset never exceeds length, so the subtraction cannot wrap, while offset + count could. With
  // 100 bytes and offset 96, a request for 8 finds 4 left and fails.
  if (source->length - source->offset < count) png_error(png, "truncated");
  std::memcpy(out, source->bytes + source->offset, count);
  source->offset += count;
}

// libpng requires that its error handler does not return; the 1 is what setjmp then yields in
// read().
void onPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignorePngWarning(png_structp, png_const_charp) {}

// Channels are taken as stored: 16-bit samples keep their high byte and no gamma is applied.
class PngReader {
 public:
  // If either creation fails its pointer stays null, and read() reports that as false.
  PngReader() {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, ignorePngWarning);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngReader() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  // Only the header when `rgba` is null. No objects with destructors live across setjmp.
  bool read(const uint8_t* bytes, size_t length, PictureInfo& out, std::vector<uint8_t>* rgba) {
    if (!png_ || !info_) return false;
    // Kept in a member because libpng holds its address and hands it to readPngBytes throughout
    // the decoding.
    source_ = PngSource{bytes, length, 0};
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, &source_, readPngBytes);
    png_read_info(png_, info_);
    const int colorType = png_get_color_type(png_, info_);
    const bool hasTransparency = png_get_valid(png_, info_, PNG_INFO_tRNS) != 0;
    out.width = static_cast<int>(png_get_image_width(png_, info_));
    out.height = static_cast<int>(png_get_image_height(png_, info_));
    // A picture without an alpha channel can still carry transparency in a tRNS chunk, for
    // instance for palette entries.
    out.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparency;
    if (!sideAccepted(out.width, out.height)) return false;
    if (!rgba) return true;
    expandToRgba(colorType, hasTransparency);
    // The row pointers below assume exactly four bytes per pixel, so a picture 100 wide must
    // report 400 here; longer rows would be written past their slots.
    if (png_get_rowbytes(png_, info_) != static_cast<size_t>(out.width) * 4) return false;
    rgba->resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    rows_.resize(static_cast<size_t>(out.height));
    for (size_t y = 0; y < rows_.size(); ++y)
      rows_[y] = rgba->data() + y * static_cast<size_t>(out.width) * 4;
    // Takes pointers to all rows at once, since an interlaced picture fills the same rows over
    // several passes.
    png_read_image(png_, rows_.data());
    // Reads on to the end of the stream, so data cut off after the last pixel also counts as a
    // failure.
    png_read_end(png_, nullptr);
    return true;
  }

 private:
  // Brings each colour type to 8-bit RGBA. An 8-bit gray picture without tRNS goes from one
  // channel to three, and the filler adds a fourth of 0xFF.
  void expandToRgba(int colorType, bool hasTransparency) {
    if (png_get_bit_depth(png_, info_) == 16) png_set_strip_16(png_);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png_);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) {
      png_set_expand_gray_1_2_4_to_8(png_);
      png_set_gray_to_rgb(png_);
    }
    // Exactly one source of alpha is used: the tRNS data, an existing channel, or an opaque
    // filler. Adding more than one would break the four-byte layout.
    if (hasTransparency) {
      png_set_tRNS_to_alpha(png_);
    } else if ((colorType & PNG_COLOR_MASK_ALPHA) == 0) {
      png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png_);
    // Must follow all the requests above; only then does png_get_rowbytes report the converted row
    // size.
    png_read_update_info(png_, info_);
  }

  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  PngSource source_{};
  std::vector<png_bytep> rows_;
};

// --- JPEG through libjpeg, errors turned into a long jump out of the library -------------

struct JpegError {
  // Has to stay the first member: libjpeg knows only this part, and onJpegError casts its address
  // back to the whole struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which would end the process. It must not return to the
// library.
void onJpegError(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(error->jump, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

class JpegReader {
 public:
  JpegReader() {
    std::memset(&info_, 0, sizeof(info_));
    // Set before the decompressor is created, because creation can already report errors through
    // it.
    info_.err = jpeg_std_error(&error_.manager);
    error_.manager.error_exit = onJpegError;
    error_.manager.output_message = ignoreJpegMessage;
  }
  ~JpegReader() {
    if (created_) jpeg_destroy_decompress(&info_);
  }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  // Only the header when `rgba` is null. No objects with destructors live across setjmp.
  bool read(const uint8_t* bytes, size_t length, PictureInfo& out, std::vector<uint8_t>* rgba) {
    if (setjmp(error_.jump)) return false;
    jpeg_create_decompress(&info_);
    // Tells the destructor that there is a decompressor to destroy.
    created_ = true;
    jpeg_mem_src(&info_, bytes, static_cast<unsigned long>(length));
    if (jpeg_read_header(&info_, TRUE) != JPEG_HEADER_OK) return false;
    // Progressive and arithmetic-coded pictures are refused, as are those with other than one or
    // three components, such as CMYK with four; decode() handles gray and RGB only.
    if (info_.progressive_mode || info_.arith_code) return false;
    if (info_.num_components != 1 && info_.num_components != 3) return false;
    out.width = static_cast<int>(info_.image_width);
    out.height = static_cast<int>(info_.image_height);
    out.hasAlpha = false;
    if (!sideAccepted(out.width, out.height)) return false;
    if (!rgba) return true;
    return decode(*rgba);
  }

 private:
  bool decode(std::vector<uint8_t>& rgba) {
    // Must be chosen after the header is read, which sets a default, and before decompression
    // starts.
    info_.out_color_space = info_.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&info_);
    const size_t width = info_.output_width;
    const int channels = info_.output_components;
    // Filling with 255 supplies the alpha; the loop below writes only the three colour bytes.
    rgba.assign(width * info_.output_height * 4, 255);
    row_.resize(width * static_cast<size_t>(channels));
    while (info_.output_scanline < info_.output_height) {
      // Computed before the read, because jpeg_read_scanlines advances output_scanline.
      uint8_t* target = rgba.data() + static_cast<size_t>(info_.output_scanline) * width * 4;
      JSAMPROW row = row_.data();
      jpeg_read_scanlines(&info_, &row, 1);
      for (size_t x = 0; x < width; ++x) {
        const uint8_t* source = row_.data() + x * static_cast<size_t>(channels);
        target[x * 4 + 0] = source[0];
        target[x * 4 + 1] = channels == 1 ? source[0] : source[1];
        target[x * 4 + 2] = channels == 1 ? source[0] : source[2];
      }
    }
    jpeg_finish_decompress(&info_);
    return true;
  }

  jpeg_decompress_struct info_;
  JpegError error_;
  bool created_ = false;
  std::vector<uint8_t> row_;
};

}  // namespace

// On false, info may still hold the size of a rejected picture, so it is meaningful only after
// true.
bool readPictureInfo(const uint8_t* bytes, size_t length, PictureInfo& info) {
  if (isPng(bytes, length)) return PngReader().read(bytes, length, info, nullptr);
  if (isJpeg(bytes, length)) return JpegReader().read(bytes, length, info, nullptr);
  return false;
}

bool decodePicture(const uint8_t* bytes, size_t length, PictureInfo& info, std::vector<uint8_t>& rgba) {
  bool ok = false;
  if (isPng(bytes, length)) {
    ok = PngReader().read(bytes, length, info, &rgba);
  } else if (isJpeg(bytes, length)) {
    ok = JpegReader().read(bytes, length, info, &rgba);
  }
  // A failure can come after some rows were written, so the caller gets an empty buffer and
  // default info rather than a partial picture.
  if (!ok) {
    rgba.clear();
    info = PictureInfo();
  }
  return ok;
}

// Scales each colour by its alpha, rounded to nearest: 200 at alpha 128 gives (25600 + 127) / 255
// = 100. Run it once per buffer, as a second pass would darken translucent pixels again. An empty
// buffer is left as it is.
void premultiplyAlpha(std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned alpha = rgba[i + 3];
    if (alpha == 255) continue;
    for (size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * alpha + 127) / 255);
  }
}

}  // namespace engine
