// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures the build prepared from their SVGs (src/tools/KelPreparePictures.cpp), so that
// a start draws them without the SVG renderer: the key pictures at the sizes the keys use,
// as layers of coverage that are painted in any ink, and the program's icon.
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdint>

// One shape's fill or stroke: how much of each pixel it covers, painted in one colour. The
// coverage of the Width * Height pixels, row by row, is packed in runs: a byte c below 128
// is followed by c + 1 values, a byte c from 128 stands for c - 127 uncovered pixels.
struct TKelPreparedLayer {
  uint32_t Colour;          // opaque 0xffRRGGBB; 0 is the keys' ink
  const uint8_t* Coverage;  // packed as above
};

struct TKelPreparedPicture {
  const char* Name;  // the SVG's file name
  int Width, Height;
  int LayerCount;
  const TKelPreparedLayer* Layers;
};

// Premultiplied 0xAARRGGBB pixels, row by row, compressed with qCompress.
struct TKelPreparedImage {
  int Width, Height;
  const uchar* Data;
  int Size;
};

extern const TKelPreparedPicture KelPreparedPictures[];
extern const int KelPreparedPictureCount;
extern const TKelPreparedImage KelPreparedAppIcons[];
extern const int KelPreparedAppIconCount;

// Paints the layers one over the other in `ink` exactly as the toolkit's raster painter
// fills a shape in an opaque colour over what is there (the build checks each picture
// against the SVG renderer's own result before it keeps it).
inline QImage ComposePreparedPicture(const TKelPreparedPicture& picture, QRgb ink) {
  // The toolkit's rounding of x * a / 255, two channels at a time.
  const auto byteMul = [](uint32_t x, uint32_t a) {
    uint64_t t = ((uint64_t(x) | (uint64_t(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return uint32_t(t) | uint32_t(t >> 24);
  };
  QImage image(picture.Width, picture.Height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  auto* pixels = reinterpret_cast<uint32_t*>(image.bits());  // rows of 32 bits lie end to end
  const int count = picture.Width * picture.Height;
  const uint32_t inkColour = 0xff000000u | ink;
  for (int l = 0; l < picture.LayerCount; ++l) {
    const TKelPreparedLayer& layer = picture.Layers[l];
    const uint32_t colour = layer.Colour ? layer.Colour : inkColour;
    const uint8_t* packed = layer.Coverage;
    for (int i = 0; i < count;) {
      const int code = *packed++;
      if (code >= 128) {
        i += code - 127;
        continue;
      }
      for (const int end = std::min(count, i + code + 1); i < end; ++i) {
        const uint32_t c = *packed++;
        if (c == 0) continue;
        pixels[i] = c == 255 ? colour : byteMul(colour, c) + byteMul(pixels[i], 255 - c);
      }
    }
  }
  return image;
}
