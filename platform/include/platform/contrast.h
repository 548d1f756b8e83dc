#pragma once
// How light a colour is and how well one colour reads on another: the relative luminance
// and contrast ratio of the accessibility guidelines (sRGB, AA asks 4.5:1 for text), and
// whether a desktop palette is a dark one. Plain arithmetic, no display.

#include "platform/painter.h"

namespace platform {

// The relative luminance of an sRGB colour, 0 (black) to 1 (white): each channel
// linearised, weighted 0.2126 red, 0.7152 green, 0.0722 blue.
double RelativeLuminance(Color colour);

// (lighter + 0.05) / (darker + 0.05) of the two luminances, 1 to 21, in either order.
double ContrastRatio(Color a, Color b);

// The contrast that text needs against its background (the guidelines' level AA).
inline constexpr double kTextContrast = 4.5;

// The lightness of HSL, 0 to 255: the mean of the largest and the smallest channel.
int Lightness(Color colour);

// A palette is dark when its window is darker than the text written on it (a high-contrast
// light theme with black text stays light, a dark one with light text is dark).
bool IsDarkPalette(Color window, Color windowText);

}  // namespace platform
