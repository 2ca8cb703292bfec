/*
 * Wraps text runs and math lists into unnamed labels at the origin that share one set of placement
 * flags. Captions and point letters all end in one helper and differ only in style, font and
 * colour. A plain number is first turned into an expression, so it takes the same path as a
 * symbolic measure, while a stored measurement supplies its own content.
 */
#include "problemkit/MDiagramLabels.h"

#include "document/MMeasurementData.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MExpressionLabels.h"

namespace {

constexpr int diagramLabelFlags = 68;
constexpr unsigned int italicRunStyle = 2;

MLabel labelOfRun(const CString& text, unsigned int style, int pointSize, const CString& family,
                  unsigned int colour)
{
    return MLabel(MMathObject(MFancyText(text, style, pointSize, family, colour)), MPoint(0, 0),
                  diagramLabelFlags, CString());
}

} // namespace

MLabel createTextLabel(CString text, int pointSize, CString fontFamily)
{
    return labelOfRun(text, 0, pointSize, fontFamily, 0);
}

MLabel geoLabel(CString text, int pointSize, unsigned int colour)
{
    return labelOfRun(text, italicRunStyle, pointSize, "Times New Roman", colour);
}

MLabel geoLabel(char letter, int pointSize, unsigned int colour)
{
    return geoLabel(CString(letter), pointSize, colour);
}

MLabel geoLabel(const char* text, int pointSize, unsigned int colour)
{
    return geoLabel(CString(text), pointSize, colour);
}

MLabel geoLabel(MExpression value, CString units, int pointSize, unsigned int colour)
{
    MMathList list{MMathObject(value, 1)};
    if (!units.IsEmpty()) {
        // "cm" becomes " cm", while " cm" and the degree sign stay as they are, so an angle reads
        // 40° with no gap. Reading the first character relies on the test above for empty units.
        if (units != degreeSign() && units[0] != ' ')
            units = " " + units;
        list.append(MMathObject(units));
    }
    // Labels pass the size negated; the math objects keep its magnitude.
    list.setBaseFontSize(-20 * pointSize);
    list.setTextColor(colour);
    return MLabel(list, MPoint(0, 0), diagramLabelFlags, CString());
}

MLabel geoLabel(double value, CString units, int pointSize, unsigned int colour)
{
    // Going through the expression form gives 5 with "cm" the same blank, size and colour handling
    // as any other measure.
    return geoLabel(MExpression(MTerm(MNumber(value, 0))), units, pointSize, colour);
}

MLabel getMeasurementAsLabel(const MMeasurementData& measure, int pointSize)
{
    return MLabel(measure.getMeasurementForLabel(pointSize), MPoint(0, 0), 68, "");
}
