/*
 * Supplies what the chart kinds have in common: checking values, placing titles, wording
 * descriptions and taking over the elements of a laid-out table. A chart keeps a pointer to its
 * values and adds its parts to itself as child elements. Without a given box, a title is placed
 * from the chart's extent at that moment, so the drawing has to be in place first. Descriptions
 * begin with the titles that are set and are stored last, once the children exist.
 */
#include "statistics/MChart.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/VnText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTableHelper.h"
#include "ridoreva/elements/MLabel.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MStatisticalData.h"

#include <cmath>

MChart::MChart(const MStatisticalData* data, const CString& name)
    : MShape(name)
    , data(data)
{
}

MChart::MChart(const MRealWorldData& set, const CString& name)
    : MShape(name)
    , data(&set.values)
{
}

MChart::MChart(const MChart& other) = default;

MChart::~MChart() = default;

void MChart::setCategories(const MStatisticalData& values, bool withCommas)
{
    // A second call replaces the earlier texts. Without commas 1234567 becomes "1.23457e+06",
    // since six digits are kept.
    categories.clear();
    for (double value : values) {
        categories << (withCommas ? addCommasToNumber(value, 0).toUnicode("UTF-8")
                                  : QString::number(value, 'g', 6));
    }
}

MLabel* MChart::textLabel(const CString& text, const MPoint& anchor, int alignment, const CString& name,
                          int points)
{
    MMathList list{MMathObject(text)};
    list.setBaseFontSize(20 * points);
    // The label belongs to nobody yet; the title methods hand it on through addElement.
    return new MLabel(list, anchor, alignment, name);
}

bool MChart::drawableValues(const MStatisticalData* values, int minimum)
{
    if (!values || values->size() < minimum)
        return false;
    for (double value : *values) {
        // NaN fails every comparison, so the size test alone would let it through. The limit also
        // lets the chart kinds round a value and convert it to a 32-bit int.
        if (!std::isfinite(value) || std::fabs(value) > maxValue)
            return false;
    }
    return true;
}

void MChart::addTitle(CRect* box)
{
    if (title.IsEmpty())
        return;
    const CRect r = box ? *box : getOutputRect(CPoint(0, 0));
    addElement(
        textLabel(title, MPoint(r.xCenter(), r.top + titleGap), 36, "Chart Title Label", titleFontSize));
}

void MChart::addHorzAxisTitle(CRect* box)
{
    if (horzAxisTitle.IsEmpty())
        return;
    const CRect r = box ? *box : getOutputRect(CPoint(0, 0));
    // Drawing coordinates grow upward, so the gap is subtracted to go below the box, whereas
    // addTitle adds its gap to go above.
    addElement(textLabel(horzAxisTitle, MPoint(r.xCenter(), r.bottom - horzAxisTitleGap), 12,
                         "Horizontal Axis Label", horzAxisTitleFontSize));
}

void MChart::addVertAxisTitle(CRect* box, bool rotate)
{
    if (vertAxisTitle.IsEmpty())
        return;
    const CRect r = box ? *box : getOutputRect(CPoint(0, 0));
    MLabel* label = textLabel(vertAxisTitle, MPoint(r.left - vertAxisTitleGap, r.yCenter()), 66,
                              "Vertical Axis Label", vertAxisTitleFontSize);
    if (rotate) {
        label->setTextAlign(36);
        label->m_rotation = 90;
    }
    addElement(label);
}

// With the title "Rain" and the horizontal title "Month", the lead "A bar graph" becomes "A bar
// graph titled Rain, horizontal axis Month".
CString MChart::vnChartLead(const char* lead) const
{
    CString text(lead);
    if (!title.IsEmpty())
        text += " titled " + title;
    if (!horzAxisTitle.IsEmpty())
        text += ", horizontal axis " + horzAxisTitle;
    if (!vertAxisTitle.IsEmpty())
        text += ", vertical axis " + vertAxisTitle;
    return text;
}

// 1234567 is written in full, while 1234567.5 takes the general format and becomes "1.23457e+06".
CString MChart::vnChartNum(double x)
{
    // Whole numbers that fit 64 bits print as integers; the bound keeps the conversion defined.
    if (std::isfinite(x) && std::fabs(x) < 9.2e18 && x == double(static_cast<long>(x)))
        return formatString("%li", static_cast<long>(x));
    return formatString("%g", x);
}

void MChart::setChartDescription(const CString& text)
{
    // Call this after the last child is added; a child added later would keep its own description.
    vnClearChildDescriptions();
    setDescription(text);
}

void MChart::alignToBaseline()
{
    adjustXAxisToBaseline(20 * (title.IsEmpty() ? 12 : titleFontSize));
}

bool MChart::addTable(MTableHelper& table)
{
    MMathFigure* figure = table.asShape();
    auto* shape = dynamic_cast<MShape*>(figure);
    // The cast gives null both for a missing figure and for one that is not a shape; deleting a
    // null pointer does nothing, so one branch covers both.
    if (!shape) {
        delete figure;
        return false;
    }
    inheritElements(shape);
    // The elements have moved into the chart by now, so only the container is freed.
    delete shape;
    return true;
}

MTableLineStyle MChart::tableRule(unsigned colour, int thickness)
{
    MTableLineStyle style;
    style.m_color = colour;
    style.m_thickness = thickness;
    return style;
}
