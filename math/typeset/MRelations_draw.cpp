// The drawing of the relations that math objects hold: their parts on one baseline in
// the object's font, signs as text.

#include "core/CPoint.h"
#include "math/objects/MBinaryRelation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <QFont>

namespace {

// Parts drawn or measured left to right from point; only drawing moves point.
class PartRun
{
public:
    PartRun(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
        : m_painter(painter)
        , m_point(point)
        , m_font(font)
        , m_measureOnly(measureOnly)
        , m_cursor(point)
    {
    }
    void text(const QString& run) { advance(appendToPD(m_painter, *m_font, run, m_cursor, m_measureOnly)); }
    // Relation signs are set in the symbol version of the font, upright.
    void sign(const QString& symbol)
    {
        const QFont font = getSymbolFont(m_font, false);
        advance(appendToPD(m_painter, font, " " + symbol + " ", m_cursor, m_measureOnly));
    }
    void expression(const MExpression& e)
    {
        // The drawing caches sizes inside the nodes.
        advance(const_cast<MExpression&>(e).PDOutput(m_painter, m_cursor, m_font, 0, 0, 0, m_measureOnly, 0));
    }
    void relation(MBinaryRelation& r) { advance(r.PDOutput(m_painter, m_cursor, m_font, m_measureOnly)); }
    MTextSize finish()
    {
        if (!m_measureOnly)
            m_point = m_cursor;
        return m_box;
    }

private:
    void advance(const MTextSize& part)
    {
        m_box += part;
        if (m_measureOnly)
            m_cursor.x += int(part.width());
    }

    VnPainter* m_painter;
    CPoint& m_point;
    QFont* m_font;
    int m_measureOnly;
    CPoint m_cursor;
    MTextSize m_box;
};

} // namespace

MTextSize MBinaryRelation::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

MTextSize MBinaryRelation::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    PartRun run(painter, point, font, measureOnly);
    run.expression(m_left);
    run.sign(relationSymbol());
    run.expression(m_right);
    return run.finish();
}

MTextSize MCompoundInequality::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

MTextSize MCompoundInequality::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    PartRun run(painter, point, font, measureOnly);
    if (m_junction != conjunction && m_junction != disjunction)
        return run.finish();
    if (canPrintInShortForm()) {
        run.relation(m_first);
        run.sign(getInequalitySymbol(m_second.m_relation));
        run.expression(m_second.m_right);
    } else if (m_first == m_second) {
        run.relation(m_first);
    } else {
        run.relation(m_first);
        run.text(m_junction == disjunction ? " or " : " and ");
        run.relation(m_second);
    }
    return run.finish();
}
