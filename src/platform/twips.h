#pragma once

// Every position and size in the program is in twips; the screen is addressed in pixels.
// One pixel is 15 twips at 96 dpi. This is the one place that converts between them.
namespace tam {

inline constexpr int kTwipsPerPixel = 15;

inline constexpr int toPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline constexpr int toTwips(double pixels) {
    const double t = pixels * kTwipsPerPixel;
    return static_cast<int>(t >= 0 ? t + 0.5 : t - 0.5);
}

}  // namespace tam
