/*
 * Gathers pointers to the widgets of a graph-options panel in one plain struct, so that code
 * handling the panel need not depend on the class of the form that holds them.
 * graphSettingsControlsOf copies the pointers from a form by member name, reset sets them to null,
 * and all returns them as an array for checks over the whole set.
 */
#pragma once

#include <array>

class VnWidget;

// Links to the eighteen controls of the graph-options panel, named after their object names. Not owned.
struct MGraphSettingsControls
{
    // The pointers have no initialisers of their own; without this call a new struct would hold
    // indeterminate values that a null test cannot catch.
    MGraphSettingsControls() { reset(); }
    void reset()
    {
        physicalWidth = physicalHeight = physicalUnits = bigger = smaller = resetPhysicalSize = nullptr;
        xMin = xMax = xUnits = yMin = yMax = yUnits = logicalSizePresets = nullptr;
        labelAxes = labelScale = drawGrid = fractionalGridlines = squareAspectRatio = nullptr;
    }
    // In declared order.
    std::array<VnWidget*, 18> all() const
    {
        // A new control needs an entry here and a larger array size, or linkToControls will not
        // test it for null.
        return {physicalWidth,
                physicalHeight,
                physicalUnits,
                bigger,
                smaller,
                resetPhysicalSize,
                xMin,
                xMax,
                xUnits,
                yMin,
                yMax,
                yUnits,
                logicalSizePresets,
                labelAxes,
                labelScale,
                drawGrid,
                fractionalGridlines,
                squareAspectRatio};
    }

    VnWidget* physicalWidth;
    VnWidget* physicalHeight;
    VnWidget* physicalUnits;
    VnWidget* bigger;
    VnWidget* smaller;
    VnWidget* resetPhysicalSize;
    VnWidget* xMin;
    VnWidget* xMax;
    VnWidget* xUnits;
    VnWidget* yMin;
    VnWidget* yMax;
    VnWidget* yUnits;
    VnWidget* logicalSizePresets;
    VnWidget* labelAxes;
    VnWidget* labelScale;
    VnWidget* drawGrid;
    VnWidget* fractionalGridlines;
    VnWidget* squareAspectRatio;
};

// The links of a window's form whose panel controls carry the standard object names.
template <class Form>
MGraphSettingsControls graphSettingsControlsOf(const Form& form)
{
    // Form needs a member of each of these names that converts to VnWidget*; a null member is
    // passed on as null.
    MGraphSettingsControls links;
    links.physicalWidth = form.physicalWidth;
    links.physicalHeight = form.physicalHeight;
    links.physicalUnits = form.physicalUnits;
    links.bigger = form.bigger;
    links.smaller = form.smaller;
    links.resetPhysicalSize = form.resetPhysicalSize;
    links.xMin = form.xMin;
    links.xMax = form.xMax;
    links.xUnits = form.xUnits;
    links.yMin = form.yMin;
    links.yMax = form.yMax;
    links.yUnits = form.yUnits;
    links.logicalSizePresets = form.logicalSizePresets;
    links.labelAxes = form.labelAxes;
    links.labelScale = form.labelScale;
    links.drawGrid = form.drawGrid;
    links.fractionalGridlines = form.fractionalGridlines;
    links.squareAspectRatio = form.squareAspectRatio;
    return links;
}
