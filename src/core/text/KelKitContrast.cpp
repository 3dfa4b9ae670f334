#include "core/text/KelKitContrast.h"

#include <cmath>

namespace {

double Linear(uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

TKelRgb Mix(TKelRgb a, TKelRgb b, double t) {
  auto channel = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
  return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B)};
}

constexpr TKelRgb kMaroon{128, 0, 0};
constexpr TKelRgb kLightMaroon{255, 128, 128};
constexpr TKelRgb kWhite{255, 255, 255};
constexpr TKelRgb kBlack{0, 0, 0};
constexpr int kSteps = 32;

}  // namespace

double KelRelativeLuminance(TKelRgb c) {
  return 0.2126 * Linear(c.R) + 0.7152 * Linear(c.G) + 0.0722 * Linear(c.B);
}

double KelContrastRatio(TKelRgb a, TKelRgb b) {
  const double la = KelRelativeLuminance(a), lb = KelRelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TKelRgb KelHoverInk(TKelRgb face) {
  if (KelContrastRatio(kMaroon, face) >= kKelTextContrast) return kMaroon;
  // White or black reads at 4.5:1 on any face; the reds towards it get there too.
  const bool light = KelContrastRatio(kWhite, face) >= KelContrastRatio(kBlack, face);
  const TKelRgb from = light ? kLightMaroon : kMaroon;
  const TKelRgb to = light ? kWhite : kBlack;
  for (int step = 0; step < kSteps; ++step) {
    const TKelRgb ink = Mix(from, to, double(step) / kSteps);
    if (KelContrastRatio(ink, face) >= kKelTextContrast) return ink;
  }
  return to;
}
