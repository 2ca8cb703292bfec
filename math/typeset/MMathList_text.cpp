// The text forms of a math list: the typed edit text, the MathJax text and the spoken text.

#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

bool MMathList::canManualEdit(int allowLines) const
{
    for (int i = 0; i < count(); ++i) {
        const MMathObject* object = (*this)[i];
        if (!object->canManualEdit())
            return false;
        // A multi-line text is edited as a whole; a line may not hold lines itself.
        if (object->getType() == MMathObject::verticalListType && (allowLines == 0 || count() > 1))
            return false;
    }
    return true;
}

CString MMathList::getManualEditFormat() const
{
    CString text;
    for (int i = 0; i < count(); ++i)
        text += (*this)[i]->getManualEditFormat();
    return text;
}

bool MMathList::canGetForMathJax(MMathJax::Type type)
{
    for (int i = 0; i < count(); ++i) {
        if (!(*this)[i]->canGetForMathJax(type))
            return false;
    }
    return true;
}

CString MMathList::getForMathJax(MMathJax::Type type)
{
    CString text;
    for (int i = 0; i < count(); ++i)
        text += (*this)[i]->getForMathJax(type);
    return text;
}

CString MMathList::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return count() == 1 ? (*this)[0]->getForMathJaxInsideMathOnly(type) : CString();
}

CString MMathList::vnAccessibleText(int level) const
{
    CString text;
    for (int i = 0; i < count(); ++i) {
        MMathObject* object = (*this)[i];
        const bool describedFigure = object->getType() == MMathObject::shapeType && object->getFigure() &&
                                     !object->getFigure()->figureDescription().IsEmpty();
        if (!describedFigure && object->canGetForMathJax(MMathJax::Both)) {
            text += object->getForMathJax(MMathJax::Both);
            continue;
        }
        CString spoken = object->vnDescribe(level);
        if (spoken.IsEmpty())
            spoken = object->getManualEditFormat();
        if (spoken.IsEmpty())
            continue;
        if (!text.IsEmpty())
            text += "  ";
        text += spoken + "  ";
    }
    return text;
}
