#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/engine/MExpression.h"

class MMathFigure;
class MMathList;

// The kinds of measure a measurement question writes.
struct MMeasureKind
{
    enum Type
    {
        angleDegrees = 1,
        angle = 2,
        segment = 3,
        arcDegrees = 4,
        arc = 5,
        arcLength = 6
    };
};

// One measure of the current figure of a measurement question set: the letters naming an angle, segment
// or arc, its value (a number or an expression in the variable), its kind and units. Transient: never
// archived.
//
// The figure and the angle it was taken from belong to the geometry layer above; the measure keeps the
// figure as a pointer it does not own and the angle as its measure in degrees, and copies carry both.
class MMeasurementData : public CObject
{
public:
    MMeasurementData() = default;
    MMeasurementData(const CString& name, const MExpression& value, int kind, const CString& units);

    // "m∠ABC", "AB", "mAB" and the like, as the kit writes them.
    MMathList getMeasureName() const;
    // The value, with "°" after a numeric angle or arc in degrees, else a space and the units.
    MMathList getMeasurement() const;
    // The name, " = " and the value.
    MMathList getMeasureNameAndMeasurement() const;
    // The value alone at a point size, for a label of the figure (anchor (0, 0), alignment 0x44).
    MMathList getMeasurementForLabel(int pointSize) const;
    // A wrong answer choice written like this measure; false when the value is not numeric or the kit
    // gives nothing usable.
    bool createGenericChoice(MMathList& out, double a, double b, double c, double d, int n, double e, int m);

    CString m_name;
    MExpression m_value;
    int m_kind = -1;
    CString m_units;
    // Not owned.
    MMathFigure* m_figure = nullptr;
    double m_angleMeasure = 0;
};

// True when every measure is above 0 with the letter taken as value: a wrong value of the variable that
// makes a shown angle or length 0 or negative is struck out at once. Measures without a value are passed.
bool measuresStayPositive(const MMeasurementData* measures, int count, char letter, double value);
