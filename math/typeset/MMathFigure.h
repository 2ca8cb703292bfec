#pragma once

#include "core/CString.h"
#include "core/MArchiveException.h"
#include "core/VnDepthGuard.h"
#include "output/MTextSize.h"

#include <QList>

class CArchive;
class CPoint;
class MExpression;
class MMathObject;
class VnPainter;

// What a math object asks of the pictures it can hold, whose classes live in layers above math: figures
// (type code 1208), coordinate planes (608) and number lines (708). Those classes implement it, and the
// layer that owns them installs the factory that makes an empty one for reading a record.
class MMathFigure
{
public:
    virtual ~MMathFigure();

    // 608, 708 or 1208.
    virtual int mathObjectType() const = 0;
    virtual MMathFigure* cloneFigure() const = 0;
    virtual bool equalsFigure(const MMathFigure& other) const = 0;
    // Figures (1208) draw inline at a text position and advance origin.x when drawing. Planes and number
    // lines draw at the point without advancing it and return their size box.
    virtual MTextSize outputFigure(VnPainter* painter, CPoint& origin, int measureOnly) = 0;
    virtual void Serialize(CArchive& ar) = 0;
    // The record a math object or a question keeps. Both read a figure back by type code alone, so a figure
    // whose class adds fields keeps only the part that type code reads.
    virtual void serializeInMathObject(CArchive& ar) { Serialize(ar); }
    // The answer colour.
    virtual void changeToRed() {}
    // What the figure draws around its own origin (y upward), so that one figure can be placed where it
    // lies inside another; false when it draws nothing or cannot tell.
    virtual bool getFigureExtents(int& /*minX*/, int& /*maxX*/, int& /*minY*/, int& /*maxY*/) const
    {
        return false;
    }
    // How low and how high, as those extents count, what the figure inks reaches (its labels by their
    // letters' ink) with the white a label keeps from other ink: what stands under or over the figure keeps
    // out of it. False when the figure cannot tell.
    virtual bool getFigureClearHeight(int& /*minY*/, int& /*maxY*/) const { return false; }
    virtual CString vnDescribe(int) const { return CString(); }
    // The description set on a figure, if any.
    virtual CString figureDescription() const { return CString(); }
    virtual bool canManualEdit() const { return false; }
    virtual CString getSpecialManualEditFormat() const { return CString(); }
    virtual CString dump(const CString&) const { return CString(); }
    virtual bool containsIllegalExpression() const { return false; }
    virtual bool containsExpressionType(int) const { return false; }
    virtual bool getMaxValue(double&) const { return false; }
    virtual void resetSizeData() {}
    virtual bool changesWithLineThicknessPreference() const { return false; }
    virtual QList<MExpression*> collectExpressions() const { return {}; }
    // For figures built in the math layer: a label showing the content at the figure's origin (alignment
    // flags as labels take them), and the typed text the figure stands for.
    virtual void addLabel(const MMathObject&, int) {}
    virtual void setSpecialManualEditFormat(const CString&) {}
    // How a figure sits inline: 1 standing on the baseline, 2 centred on it, 3 its own y = 0 on it.
    virtual void setAlignmentMode(int) {}
    // Moves the figure so that its output rectangle lies in the quadrant (1 to 4) touching both axes.
    virtual void translateToQuadrant(int) {}
    // Takes ownership of figure and adds it as a part; a figure that cannot hold parts deletes it.
    virtual void addFigure(MMathFigure* figure) { delete figure; }
    // Scales the drawing by the factor, its labels keeping their size and their place beside what they
    // label; false, nothing changed, for a figure that cannot.
    virtual bool scaleKeepingLabelSize(double /*factor*/) { return false; }

    // An empty figure of the type code for reading, or null when no factory makes one.
    using Factory = MMathFigure* (*)(int typeCode);
    static void setFactory(Factory factory);
    static MMathFigure* create(int typeCode);
};

// How deeply the records of math objects, lines and figures may nest while they are read: a hostile record
// could nest them until the stack runs out.
struct MMathRecordNesting : VnDepthLimits
{
    static constexpr int maxDepth = 64;
    using Exception = MArchiveNestedTooDeeply;
};
using MRecordNestingGuard = VnDepthGuard<MMathRecordNesting>;
