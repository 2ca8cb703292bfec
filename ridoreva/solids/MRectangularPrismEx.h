#pragma once

#include "ridoreva/solids/MPrismEx.h"

class MLabel;

// The labelled box on the rectangle length (base sides 1 and 3) by width (sides 2 and 4): built upright,
// turned 35 to 55 degrees, tilted 45 to 75 and mirrored half the time; the slice pose turns 35, tilts 75
// and never mirrors.
class MRectangularPrismEx : public MPrismEx
{
    VN_DECLARE_PERSISTENT(MRectangularPrismEx)

public:
    // Empty, named name + " Ex".
    explicit MRectangularPrismEx(const CString& name = CString());
    MRectangularPrismEx(double length, double width, double prismHeight, const CString& name);
    // The slice pose; the flag is not read.
    MRectangularPrismEx(double length, double width, double prismHeight, bool slice, const CString& name);
    MRectangularPrismEx(const MRectangularPrismEx& other);
    MRectangularPrismEx& operator=(const MRectangularPrismEx& other);

    void Serialize(CArchive& ar) override;
    void initObject();

    double getLength() const { return m_length; }
    double getWidth() const { return m_width; }
    double getPrismHeight() const { return m_prismHeight; }

    // Base side 1 and base side 4, on the left; null without a base.
    MLabel* labelLength(const MLabel& label);
    MLabel* labelWidth(const MLabel& label);
    // Lateral edge 2 on its left or edge 4 on its right, by getHeightEdgeNumber.
    MLabel* labelHeight(const MLabel& label);
    // 2 or 4, the same for every box of the same rounded base area, whatever its pose.
    int getHeightEdgeNumber() const;

    // The net the caller owns: a strip of four faces with an end face on each side, both beside the second
    // face (placement 0) or each beside a random one (1). Empty labels are not drawn. Null, outline
    // untouched, for a placement above 1.
    MShape* drawNet(MLabel lengthLabel, MLabel widthLabel, MLabel heightLabel, int placement,
                    MShape** outline) const;

private:
    void build(double turn, double tiltX, bool mayMirror);

    double m_length = 0;
    double m_width = 0;
    double m_prismHeight = 0;
};
