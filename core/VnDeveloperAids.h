#pragma once

class QImage;
class QPalette;

// Aids for developers inspecting drawings; none is part of the user's output.

// The mean over all pixels of the distance between the two pixels' red, green and blue values (0 to 255
// each); 1000000 when the sizes differ, 0 for two empty images.
double averagePixelDiff(const QImage& a, const QImage& b);

// A palette that paints every colour role of every group in a loud colour, to find widgets that ignore the
// palette.
QPalette crazyPalette();
