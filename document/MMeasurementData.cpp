/*
 * Turns a measure into typeset text: its name, its value, both joined by an equals sign, a label
 * for the figure, or a wrong answer choice. Names and wrong choices come from functions in one
 * shared kit. Where a naming function is missing, a plain-text form built here takes its place,
 * while a missing choice function makes createGenericChoice return false.
 */
#include "document/MMeasurementData.h"

#include "document/MMeasurementKit.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <cmath>

namespace {

// Shared by all measures. Each function is tested before it is called, so a kit may supply just
// some of them.
MMeasurementKit s_measurementKit;

const char* const kDegreeSign = "\u00B0";

MMathList plainText(const CString& text)
{
    return MMathList(MMathObject(text));
}

MMathList angleName(const CString& letters)
{
    if (s_measurementKit.angleName)
        return s_measurementKit.angleName(letters, 1);
    return plainText(CString("m\u2220") + letters);
}

MMathList segmentName(const CString& letters)
{
    if (s_measurementKit.segmentMeasure)
        return MMathList(s_measurementKit.segmentMeasure(letters));
    return plainText(letters);
}

// The prefix tells an arc's measure from its length: in the fallback, AB becomes mAB or lAB.
MMathList arcName(const CString& letters, const char* prefix)
{
    if (s_measurementKit.arcName)
        return s_measurementKit.arcName(letters, prefix);
    return plainText(CString(prefix) + letters);
}

// A number as a term: an integer when whole.
MExpression numberExpression(double value)
{
    return MExpression(MTerm(MNumber(value, 0)));
}

} // namespace

// Replaces the whole kit, so a function left empty in the new one is gone even if the old kit had
// it.
void setMeasurementKit(const MMeasurementKit& kit)
{
    s_measurementKit = kit;
}

const MMeasurementKit& measurementKit()
{
    return s_measurementKit;
}

MMeasurementData::MMeasurementData(const CString& name, const MExpression& value, int kind,
                                   const CString& units)
    : m_name(name)
    , m_value(value)
    , m_kind(kind)
    , m_units(units)
{
}

MMathList MMeasurementData::getMeasureName() const
{
    switch (m_kind) {
    case MMeasureKind::angleDegrees:
    case MMeasureKind::angle:
        return angleName(m_name);
    case MMeasureKind::segment:
        return segmentName(m_name);
    case MMeasureKind::arcDegrees:
    case MMeasureKind::arc:
        return arcName(m_name, "m");
    case MMeasureKind::arcLength:
        return arcName(m_name, "l");
    }
    // Reached by a default-constructed measure, whose kind is -1.
    return plainText("Error 22831.1");
}

MMathList MMeasurementData::getMeasurement() const
{
    MMathList list{MMathObject(m_value, 0)};
    // The sign follows a number but not an expression: 40 is written with it, while 2x + 10 falls
    // to the next branch and gets units if there are any.
    if ((m_kind == MMeasureKind::angleDegrees || m_kind == MMeasureKind::arcDegrees) && m_value.isNumeric())
        list.append(MMathObject(kDegreeSign));
    else if (!m_units.IsEmpty())
        list.append(MMathObject(CString(" ") + m_units));
    return list;
}

MMathList MMeasurementData::getMeasureNameAndMeasurement() const
{
    if (m_kind < MMeasureKind::angleDegrees || m_kind > MMeasureKind::arcLength)
        return plainText("Error 22831.3");
    MMathList list = getMeasureName();
    list.append(MMathObject(" = "));
    list.append(MMathObject(m_value, 0));
    // These rules differ from getMeasurement: an arc in degrees gets the sign even after an
    // expression, and units are written for arc lengths alone.
    switch (m_kind) {
    case MMeasureKind::angleDegrees:
        if (m_value.isNumeric())
            list.append(MMathObject(kDegreeSign));
        break;
    case MMeasureKind::arcDegrees:
        list.append(MMathObject(kDegreeSign));
        break;
    case MMeasureKind::arcLength:
        if (!m_units.IsEmpty())
            list.append(MMathObject(CString(" ") + m_units));
        break;
    default:
        break;
    }
    return list;
}

MMathList MMeasurementData::getMeasurementForLabel(int pointSize) const
{
    MMathList list = getMeasurement();
    // Sizes are set in twentieths of a point and the sign is dropped, so 12 and -12 both give 240.
    list.setBaseFontSize(std::abs(pointSize) * 20);
    return list;
}

bool MMeasurementData::createGenericChoice(MMathList& out, double a, double b, double c, double d, int n,
                                           double e, int m)
{
    double answer = 0;
    if (!s_measurementKit.createGenericChoice || !m_value.isNumeric() || !m_value.asDecimal(answer, 0, 0))
        return false;
    // The wrong value is put into m_value for a moment so that getMeasurement writes it exactly
    // like the right one. The old value must be restored on every path below, including the
    // unusable one.
    const MExpression kept = m_value;
    m_value = numberExpression(s_measurementKit.createGenericChoice(answer, a, b, c, d, n, e, m));
    bool usable = m_value.isRealDecimal() || m_value.isInteger();
    // A simple fraction counts as usable when decimalToFraction succeeds; otherwise out is left as
    // it was.
    if (!usable && m_value.isSimpleFraction())
        usable = m_value.decimalToFraction();
    if (usable)
        out = getMeasurement();
    m_value = kept;
    return usable;
}

bool measuresStayPositive(const MMeasurementData* measures, int count, char letter, double value)
{
    for (int i = 0; measures && i < count; ++i) {
        double at = 0;
        // With x taken as 3, x - 5 gives -2 and fails while 2x + 1 gives 7 and passes. Writing the
        // test as !(at > 0) also rejects a NaN. A null array or a count of 0 returns true.
        if (measures[i].m_value.asDecimal(at, letter, value) && !(at > 0))
            return false;
    }
    return true;
}
