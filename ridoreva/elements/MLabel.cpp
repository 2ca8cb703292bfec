#include "ridoreva/elements/MLabel.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "math/typeset/MMathObject.h"
#include "output/VnPainter.h"

#include <cmath>

MLabel::MLabel(const MMathList& content, MPoint anchor, int alignFlags, const CString& name)
    : MRidorevaElement(name)
    , m_content(content)
    , m_anchor(anchor)
    , m_alignFlags(alignFlags)
{
}

MLabel::MLabel(const MMathObject& content, MPoint anchor, int alignFlags, const CString& name)
    : MLabel(MMathList(content), anchor, alignFlags, name)
{
}

void MLabel::translate(double dx, double dy)
{
    m_anchor = MPoint(m_anchor.x + dx, m_anchor.y + dy);
}

MPoint MLabel::baselineStart() const
{
    const MTextSize box = m_content.getSize(nullptr);
    double x = m_anchor.x;
    if (m_alignFlags & 2)
        x -= double(box.width());
    else if (m_alignFlags & 4)
        x -= double(box.width()) / 2;
    double y = m_anchor.y;
    if (m_alignFlags & 8)
        y -= double(box.ascent());
    else if (m_alignFlags & 0x20)
        y += double(box.descent());
    else if (m_alignFlags & 0x40)
        y += double(box.height()) / 2 - double(box.ascent());
    return MPoint(x, y);
}

void MLabel::draw(VnPainter* painter)
{
    const MPoint start = baselineStart();
    CPoint origin(int(std::lround(start.x)), int(std::lround(start.y)));
    m_content.PDOutput(painter, origin, 0);
}

CRect MLabel::getOutputRect() const
{
    const MPoint start = baselineStart();
    const MTextSize box = m_content.getSize(nullptr);
    const int x = int(std::lround(start.x));
    const int y = int(std::lround(start.y));
    return CRect(x, y + int(box.ascent()), x + int(box.width()), y - int(box.descent()));
}

bool MLabel::equals(const MRidorevaElement& other) const
{
    const auto* label = dynamic_cast<const MLabel*>(&other);
    return label && label->m_alignFlags == m_alignFlags && label->m_anchor.x == m_anchor.x &&
           label->m_anchor.y == m_anchor.y && label->m_content == m_content;
}

void MLabel::serializeFields(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_anchor.x << m_anchor.y << static_cast<long>(m_alignFlags);
    } else {
        long flags = 0;
        m_anchor.x = readCoordinate(ar);
        m_anchor.y = readCoordinate(ar);
        ar >> flags;
        m_alignFlags = int(flags);
    }
    m_content.Serialize(ar);
}

CString MLabel::vnDescribe(int level) const
{
    return m_content.vnAccessibleText(level);
}

void MLabel::passDownColor(unsigned colour, const unsigned* exceptColour, int keepAlpha)
{
    const bool excepted = exceptColour && m_style.m_color == *exceptColour;
    MRidorevaElement::passDownColor(colour, exceptColour, keepAlpha);
    if (!excepted)
        m_content.setTextColor(colour);
}
