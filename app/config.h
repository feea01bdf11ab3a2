// The content area: the logical drawing surface fixed once at launch from
// the screen's shape. It always contains the 800 x 1200 design canvas: a
// taller screen gets extra height, a wider one extra width.
#pragma once

#include "engine/content_area.h"
#include "engine/display.h"

namespace trivia {

constexpr double designWidth = 800;
constexpr double designHeight = 1200;
constexpr double designRatio = 1.5;
constexpr double highResolutionThreshold = 1.3;  // pixels per unit from which "@2x" pictures are used
constexpr engine::Color curtainRed{0x5C / 255.0, 0x0A / 255.0, 0x12 / 255.0};  // the letterbox beside the content

engine::ContentArea contentAreaFor(int pixelWidth, int pixelHeight);
bool usesHighResolution(double pixelsPerUnit);

}  // namespace trivia
