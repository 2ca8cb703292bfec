#pragma once

#include "core/CString.h"
#include "ridoreva/elements/MShape.h"

#include <QList>
#include <QString>

class CRect;
class MLabel;
class MRealWorldData;
class MStatisticalData;
class MTableHelper;
struct MTableLineStyle;

// A chart is a figure: draw (in each kind) fills the shape with ordinary drawn elements in twips, y up,
// writes an English description of the chart into its description and sets ugly when the result is
// crowded. The fields are public; callers set titles, sizes and options between construction and draw.
// Charts register no class of their own and archive as the plain shape of their drawn children. Every
// kind refuses (draw returns false, nothing added) values beyond maxValue in size or not finite.
class MChart : public MShape
{
public:
    static constexpr double maxValue = 1e9;

    MChart(const MStatisticalData* data, const CString& name);
    MChart(const MRealWorldData& set, const CString& name);
    MChart(const MChart& other);
    ~MChart() override;

    // One text per value: with commas "1,234,567", else six significant digits.
    void setCategories(const MStatisticalData& values, bool withCommas);
    // The title labels around box (the chart's own box when null); nothing for an empty text.
    void addTitle(CRect* box);
    void addHorzAxisTitle(CRect* box);
    void addVertAxisTitle(CRect* box, bool rotate);
    // The opening of a description: the lead, then the titles that are there.
    CString vnChartLead(const char* lead) const;
    // A whole number as an integer, anything else "%g".
    static CString vnChartNum(double x);
    // A plain-text label with a base font of 20 x points twips.
    static MLabel* textLabel(const CString& text, const MPoint& anchor, int alignment, const CString& name,
                             int points);
    // True when the values exist, number at least minimum and are finite and within maxValue.
    static bool drawableValues(const MStatisticalData* values, int minimum);

    // Not owned; must outlive the chart.
    const MStatisticalData* data = nullptr;
    QList<QString> categories;
    double axisLength = 2.0;
    CString title;
    CString horzAxisTitle;
    CString vertAxisTitle;
    int titleFontSize = 12;
    int horzAxisTitleFontSize = 10;
    int vertAxisTitleFontSize = 10;
    int categoryFontSize = 8;
    int titleGap = 100;
    int horzAxisTitleGap = 90;
    int vertAxisTitleGap = 90;
    int categoryGap = 120;
    bool ugly = false;

protected:
    // The description becomes the chart's, and the children's are emptied.
    void setChartDescription(const CString& text);
    // adjustXAxisToBaseline at the title's size (12 points without a title).
    void alignToBaseline();
    // A solid table rule (colour 0x00BBGGRR).
    static MTableLineStyle tableRule(unsigned colour, int thickness);
    // The laid-out table's elements move into the chart; false when it makes no figure.
    bool addTable(MTableHelper& table);
};
