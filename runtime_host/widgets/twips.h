// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cmath>

// Every position and size of a form is given in twips; the screen works in pixels.
inline constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / twipsPerPixel;
}

// A moving control keeps its position to a fraction of a twip but is drawn at the nearest pixel.
inline int twipsToNearestPixel(float twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}
