// Tuples and pairs between stretched parentheses.

#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"

#include "core/CPoint.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <QFont>
#include <QString>

namespace {

// "(" content ")" with the parentheses stretched to the content, measured first.
template <typename Content>
MTextSize inParentheses(VnPainter* painter, CPoint& point, QFont* font, int measureOnly, Content content)
{
    // The opening parenthesis has to know the height of content that is drawn after it, so the
    // content is measured first, on a copy that leaves the caller's point alone. Both parentheses
    // are given this same size and therefore match.
    CPoint scratch = point;
    const MTextSize inside = content(scratch, 1);
    MTextSize box = PDPrintParen(painter, point, font, inside, 1, measureOnly);
    box += content(point, measureOnly);
    box += PDPrintParen(painter, point, font, inside, 0, measureOnly);
    return box;
}

// Parts side by side; when measuring the point stays, so each part is measured at its own place.
class SideBySide
{
public:
    // The caller's point is held by reference and must outlive this object. Work is done on the
    // copy in m_cursor until finish.
    SideBySide(CPoint& point, int measureOnly)
        : m_point(point)
        , m_cursor(point)
        , m_measureOnly(measureOnly)
    {
    }
    CPoint& cursor() { return m_cursor; }
    // Takes a part that was just output at cursor(). When drawing, that output call has moved the
    // cursor already, so moving it here too would count the width twice. When measuring, the
    // cursor is moved by hand: after parts 30 and 8 wide, the next is measured 38 to the right of
    // the start.
    void add(const MTextSize& part)
    {
        m_box += part;
        if (m_measureOnly)
            m_cursor.x += int(part.width());
    }
    // Call it after the last add. It hands the end position to the caller when drawing, while a
    // measuring run leaves the caller's point as it was.
    MTextSize finish()
    {
        if (!m_measureOnly)
            m_point = m_cursor;
        return m_box;
    }

private:
    CPoint& m_point;
    CPoint m_cursor;
    int m_measureOnly;
    MTextSize m_box;
};

} // namespace

MTextSize MOrderedNTuple::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

MTextSize MOrderedNTuple::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    // The placeholder text has its own parentheses, so it is set directly instead of being wrapped
    // in stretched ones.
    if (m_coordinates.empty())
        return appendToPD(painter, *font, QStringLiteral("(Empty N-Tuple)"), point, measureOnly);
    return inParentheses(painter, point, font, measureOnly,
                         [&](CPoint& at, int measure) { return PDOutputInside(painter, at, measure); });
}

MTextSize MOrderedNTuple::PDOutputInside(VnPainter* painter, CPoint& point, int measureOnly)
{
    SideBySide run(point, measureOnly);
    for (std::size_t i = 0; i < m_coordinates.size(); ++i) {
        // The separator goes before each coordinate but the first, so three coordinates get two
        // commas.
        if (i > 0)
            run.add(appendToPD(painter, *setBaseFont(), QStringLiteral(", "), run.cursor(), measureOnly));
        run.add(m_coordinates[i].PDOutput(painter, run.cursor(), measureOnly));
    }
    return run.finish();
}

MTextSize MOrderedPair::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

MTextSize MOrderedPair::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    // The lambda keeps the caller's font, so the measuring pass and the drawing pass set the
    // coordinates alike.
    return inParentheses(painter, point, font, measureOnly,
                         [&](CPoint& at, int measure) { return PDOutputInside(painter, at, font, measure); });
}

MTextSize MOrderedPair::PDOutputInside(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutputInside(painter, point, setBaseFont(), measureOnly);
}

MTextSize MOrderedPair::PDOutputInside(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    SideBySide run(point, measureOnly);
    // Each part must be added before the next one asks for the cursor, or the two would start at
    // the same place.
    run.add(m_x.PDOutput(painter, run.cursor(), font, 0, 0, 0, measureOnly, 0));
    run.add(appendToPD(painter, *font, QStringLiteral(", "), run.cursor(), measureOnly));
    run.add(m_y.PDOutput(painter, run.cursor(), font, 0, 0, 0, measureOnly, 0));
    return run.finish();
}
