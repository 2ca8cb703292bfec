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
    const MMathList columns = table.asList();
    if (columns.count() > 0) {
        lines->append(columns);
    } else {
        // Tables are laid out by figures; without them each piece is a line of its own, so the block is
        // still a brace before its pieces rather than nothing.
        for (int i = 0; i < count(); ++i) {
            MMathList piece(MMathObject(*m_functions[std::size_t(i)], 0));
            piece.append(MMathObject(", "));
            piece.copyList(*m_conditions[std::size_t(i)]);
            lines->append(piece);
        }
    }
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
