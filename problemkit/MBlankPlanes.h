#pragma once

#include "core/CString.h"

#include <memory>
#include <vector>

class MRidorevaGraph;

// Empty coordinate planes for the questions of a set. Drawing a plane's grid, axes and numbers costs many
// times more than copying them, and planes with the same window, size and options start the same: each is
// drawn once and handed out as copies.
class MBlankPlanes
{
public:
    // How a plane looks: the arguments of its drawing constructor, physical size height first.
    struct Look
    {
        int xMin = 0;
        int xMax = 0;
        int yMin = 0;
        int yMax = 0;
        double height = 0;
        double width = 0;
        int labelAxes = 1;
        int drawGrid = 1;
        int squareAspectRatio = 1;
        int labelScale = 1;
        CString name;
        int xUnits = 1;
        int yUnits = 1;
        int noFractionalGridlines = 0;
        bool operator==(const Look& other) const;
    };
    // Planes of more kinds than this are drawn again after the oldest is forgotten.
    static constexpr std::size_t maxKept = 16;

    MBlankPlanes();
    ~MBlankPlanes();
    MBlankPlanes(const MBlankPlanes&) = delete;
    MBlankPlanes& operator=(const MBlankPlanes&) = delete;

    // What the labels of a copy arrive knowing: their typeset sizes always, and their ink as well for a plane
    // that letters are tried against, where every number near a letter is asked for it.
    enum class Measured
    {
        sizes,
        sizesAndInk
    };

    // A new plane as the drawing constructor makes it from look; the caller owns it.
    MRidorevaGraph* make(const Look& look, Measured measured = Measured::sizes);

private:
    struct Drawn
    {
        Look look;
        std::unique_ptr<MRidorevaGraph> plane;
        bool inked = false;
    };
    std::vector<Drawn> m_drawn;
};
