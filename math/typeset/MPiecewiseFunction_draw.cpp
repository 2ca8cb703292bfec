// The displayed form of a piecewise function: a left brace before a table of pieces and conditions.

#include "math/engine/MExpression.h"
#include "math/objects/MPiecewiseFunction.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTableHelper.h"

#include <memory>

MMathList MPiecewiseFunction::getAsList() const
{
    MTableHelper table;
    for (int i = 0; i < count(); ++i) {
        MMathList function(MMathObject(*m_functions[std::size_t(i)], 0));
        function.append(MMathObject(","));
        table.setEntry(i, 0, function);
        table.setEntry(i, 1, *m_conditions[std::size_t(i)]);
    }
    table.m_verticalPlacement = MTableHelper::mathAxis;
    auto* lines = new MVerticalList();
    lines->append(table.asList());
    lines->setSurround(MVerticalList::BRACE_LEFT);
    MMathList list;
    std::unique_ptr<MMathFigure> figure(MMathFigure::create(MMathObject::shapeType));
    if (!figure) {
        list.append(new MMathObject(lines));
        return list;
    }
    figure->addLabel(MMathObject(lines), 17);
    figure->setAlignmentMode(3);
    figure->setSpecialManualEditFormat(getManualEditFormat());
    list.append(figure.release());
    return list;
}
