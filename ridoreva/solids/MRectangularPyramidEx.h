#pragma once

#include "ridoreva/solids/MPyramidEx.h"

class MLabel;

// The labelled right pyramid on the rectangle length (base sides 1 and 3) by width (sides 2 and 4): built
// turned 35 to 55 degrees, tilted 45 to 75 and mirrored half the time; the slice pose turns 30, tilts 75
// and never mirrors. It labels length and width (on the side or on a dimension line), draws its height and
// the slant heights over a length and a width side, and unfolds into a centred or a fan net.
class MRectangularPyramidEx : public MPyramidEx
{
    VN_DECLARE_PERSISTENT(MRectangularPyramidEx)

public:
    // Empty, named name + " Ex".
    explicit MRectangularPyramidEx(const CString& name = CString());
    MRectangularPyramidEx(double length, double width, double apexHeight, const CString& name);
    // The slice pose; the flag is not read.
    MRectangularPyramidEx(double length, double width, double apexHeight, bool slice, const CString& name);
    MRectangularPyramidEx(const MRectangularPyramidEx& other);
    MRectangularPyramidEx& operator=(const MRectangularPyramidEx& other);

    void Serialize(CArchive& ar) override;
    void initObject();

    double getLength() const { return m_length; }
    double getWidth() const { return m_width; }
    double getApexHeight() const { return m_apexHeight; }
    bool isMirrored() const { return m_mirrored != 0; }

    // Each returns the placed copy, null (nothing added) on a pyramid without its parts.
    // Base side 1 and base side 4, outside, or on a dimension line beyond them.
    MLabel* labelLength(const MLabel& label, int withDimensionLine);
    MLabel* labelWidth(const MLabel& label, int withDimensionLine);
    MLabel* drawAndLabelHeight(const MLabel& label);
    MLabel* drawAndLabelSlantHeightFromLength(const MLabel& label);
    MLabel* drawAndLabelSlantHeightFromWidth(const MLabel& label);

    // The net the caller owns: the rectangle with a triangle on each side (placement 0 or below; the base
    // labels inside it when asked) or the four faces around one apex with the base beside the second
    // (1). Empty labels are not drawn. Null, outline untouched, for a placement above 1.
    MShape* drawNet(MLabel lengthLabel, MLabel widthLabel, MLabel slantFromLengthLabel, MLabel slantFromWidthLabel,
                    int placement, MShape** outline, bool baseLabelsInside) const;

private:
    void build(double turn, double tiltX, bool mayMirror);

    double m_length = 0;
    double m_width = 0;
    double m_apexHeight = 0;
    int m_mirrored = 0;
};
