// Teachers' typed graph commands: shapes by call, systems of inequalities, shading between curves,
// piecewise functions, functions with a domain, and anything else auto-detection can draw. Each form
// reports its problems as an English message and adds nothing when it refuses.

#include "ridoreva/graphs/MRidorevaGraph.h"

#include "core/CPoint.h"
#include "core/CStringArray.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionHelpers.h"
#include "math/objects/MInequality.h"
#include "math/objects/MPiecewiseFunction.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MSpiral.h"
#include "ridoreva/graphs/MUserGraphElement.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Base thickness before the teacher's factor. Because the factor is held between 0.1 and 10,
// userApplyStyle scales this 20 by at most ten times either way.
constexpr int userLineThickness = 20;
constexpr int userShapeAlpha = 255;
constexpr int userSystemAlpha = 50;
constexpr int userShadeAlpha = 64;
constexpr double userSystemStep = 0.01;
// Measured on the difference between the two angles, which are in degrees: 100 * 360 = 36000, so
// an arc from 0 to 36000 still passes and one from 0 to 36001 is refused.
constexpr double userMaxArcTurns = 100;

// The usage strings double as error texts: the forms below return them when a command starts like
// theirs but cannot be read, some with an extra line on the count required.
const char* const userSystemUsage = "system(inequality1, inequality2, ...)";
const char* const userShadeUsage = "ShadeBetween(func1, func2, [start, stop])";
const char* const userPiecewiseUsage = "piecewise [func1] if [cond1], [func2] if [cond2], ...";
const char* const userFunctionUsage = "function(expression, domain)";

// The factor a teacher typed, kept to what still draws a visible line.
double userClampedFactor(double factor)
{
    // The finite test comes first because std::clamp would hand a NaN straight back. Examples: 0
    // and -3 give 0.1, 50 gives 10, infinity gives 1. A second pass changes nothing, so both the
    // entry points and the drawing helpers can apply it.
    return std::isfinite(factor) ? std::clamp(factor, 0.1, 10.0) : 1.0;
}

// Returns true when the command must be refused. The limit itself is still accepted, and error is
// written only on refusal, so callers that depend on an empty error can go on after a false
// result.
bool userCommandTooLong(const CString& command, CString& error)
{
    if (command.GetLength() <= MRidorevaGraph::maxUserCommandBytes)
        return false;
    error.Format("A graph command may have at most %i characters", MRidorevaGraph::maxUserCommandBytes);
    return true;
}

void userApplyStyle(MElementStyle& style, unsigned int colour, double factor)
{
    // The base thickness is set before the scaling, so that the factor acts on it and is not
    // overwritten by it.
    style.setThickness(userLineThickness);
    style.setColor(int(colour), userShapeAlpha);
    style.scaleThickness(factor);
    style.setStyle(0);
}

// The primitive in the common style inside a shape bearing the plane's name, its sentence, added in graph
// units.
MRidorevaElement* userAddPrimitive(MRidorevaGraph& graph, MRidorevaElement* primitive, unsigned int colour,
                                   double factor, const CString& sentence)
{
    // The caller hands over a freshly made primitive and keeps no pointer to it; from here it
    // belongs with the shape built around it. All refusals must therefore happen before this
    // helper is called.
    userApplyStyle(primitive->m_style, colour, userClampedFactor(factor));
    auto* shape = new MShape(graph.getName());
    shape->addElement(primitive);
    graph.vnAppendContentSentence(sentence, 0);
    return graph.addGraphElement(shape);
}

// A circle or an ellipse: the centre, then the radii, then the four extreme points must be fine.
MRidorevaElement* userAddOval(MRidorevaGraph& graph, double x, double y, double rx, double ry,
                              const char* radiusError, const char* offGraphError, unsigned int colour,
                              double factor, const CString& sentence, CString& error)
{
    // The centre is tested before the radii, so a command with both faults reports the centre.
    if (!graph.isVisibleOnGraph(x, y)) {
        error = "Center is not on graph";
        return nullptr;
    }
    // Written as a negated comparison so that a NaN is refused along with zero and negative radii.
    if (!(rx > 0) || !(ry > 0)) {
        error = radiusError;
        return nullptr;
    }
    // For centre (2, 3) and both radii 1 the points tested are (3, 3), (1, 3), (2, 4) and (2, 2),
    // the furthest the outline reaches along each axis.
    if (!graph.isVisibleOnGraph(x + rx, y) || !graph.isVisibleOnGraph(x - rx, y) ||
        !graph.isVisibleOnGraph(x, y + ry) || !graph.isVisibleOnGraph(x, y - ry)) {
        error = offGraphError;
        return nullptr;
    }
    // The element takes full diameters, not radii, with the vertical one first: radii 3 across and
    // 2 up are passed as 4, then 6. Swapping the two would turn the ellipse on its side.
    return userAddPrimitive(graph, new MSimpleEllipse(MPoint(x, y), 2 * ry, 2 * rx, CString()), colour,
                            factor, sentence);
}

// The first count points of the (x, y) values, each on the graph, in turn.
bool userPointsVisible(const MRidorevaGraph& graph, const double* values, int count, CString& error)
{
    const char* const messages[] = {"First point is not on graph", "Second point is not on graph",
                                    "Third point is not on graph"};
    // Point i sits at values[2i] and values[2i + 1], so a count of 2 reads four values; the caller
    // must have checked the array's length first. The bound of 3 keeps the index inside the
    // message table.
    for (int i = 0; i < count && i < 3; ++i) {
        if (!graph.isVisibleOnGraph(values[2 * i], values[2 * i + 1])) {
            error = messages[i];
            return false;
        }
    }
    return true;
}

// The count first, then the values themselves; finite values only.
bool userCheckValues(const double* values, int count, int expected, const char* usage, CString& error)
{
    // The count is checked before the array is touched, since it is all that tells how many values
    // may be read. A wrong count replaces whatever message was there with the usage text.
    if (count != expected) {
        error = usage;
        return false;
    }
    // With the right count but no array, error is left as it stands, so a message set while the
    // values were parsed reaches the teacher.
    if (!values)
        return false;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            error = "Every value must be a finite number";
            return false;
        }
    }
    return true;
}

// The arguments of a call to keyword (any case), after the checks both call forms share: no valid call
// leaves the usage text when the command begins with the keyword (else no message); another name leaves the
// error alone. False when the form does not go on.
bool userCallArguments(CString& command, const char* keyword, const char* usage, CStringArray& arguments,
                       CString& error)
{
    if (userCommandTooLong(command, error))
        return false;
    // The command is taken by reference, so the caller's own copy is trimmed too.
    command.Trim(' ');
    CString callError;
    const CString callName = getFunctionNameIfValidCall(command, callError);
    if (callName.IsEmpty()) {
        // Text that is not a call may still belong to another form, so the error is emptied to let
        // addUserFeature go on. Only a command that starts with this keyword earns the usage text,
        // which ends the search.
        error = CString();
        if (beginsWith(command, CString(keyword), 0))
            error = usage;
        return false;
    }
    if (callName.CompareNoCase(keyword) != 0)
        return false;
    // The split's own message stays here; the callers judge the result by the number of arguments.
    CString splitError;
    parseFunctionArgumentsStr(command, arguments, splitError);
    return true;
}

} // namespace

// Offers the command to each form in turn. A form answers in one of three ways: a result means it
// drew, a message means the command was its own but is refused, and neither means the next form
// may try. A form that leaves a stray message for a command it does not recognise would stop the
// search. The auto-detection comes last because it has no keyword of its own.
MRidorevaElement* MRidorevaGraph::addUserFeature(CString command, unsigned int colour, double thicknessFactor,
                                                 const CString& name, CString& error)
{
    vnMarkNonEmpty();
    error = CString();
    if (userCommandTooLong(command, error))
        return nullptr;
    thicknessFactor = userClampedFactor(thicknessFactor);
    if (MRidorevaElement* shape = addUserShape(command, colour, thicknessFactor, name, error))
        return shape;
    if (!error.IsEmpty())
        return nullptr;
    MShape* system = addUserSystemOfIneq(command, colour, thicknessFactor, name, error);
    if (system || !error.IsEmpty())
        return system;
    // This form and the piecewise one return a flag, not an element, since what they draw is moved
    // into the plane as a group. A null result from here with an empty error therefore means
    // drawn, so callers must not take null alone as failure.
    if (addUserFunctionWithDomain(command, colour, thicknessFactor, name, error) || !error.IsEmpty())
        return nullptr;
    if (addUserPiecewiseFunction(command, colour, thicknessFactor, name, error) || !error.IsEmpty())
        return nullptr;
    MShape* shading = addUserShadeBetween(command, colour, thicknessFactor, name, error);
    if (shading || !error.IsEmpty())
        return shading;
    MMathObject object;
    object.autoDetect(command);
    MShape* drawn = addGraphElement(object, colour, thicknessFactor);
    if (drawn) {
        // Blanks around the name are removed only on this path; the system and shading forms are
        // given the name as typed.
        CString trimmed = name;
        trimmed.Trim(" \t\r\n");
        drawn->setName(trimmed);
    }
    return drawn;
}

// Runs the stored command and writes the outcome back into the element. Both fields are replaced
// on each run, so a refusal clears the earlier drawn pointer, and a success clears the earlier
// message. A piecewise command leaves the pointer null even though it drew.
MRidorevaElement* MRidorevaGraph::addUserFeature(MUserGraphElement& element, CString& error)
{
    vnMarkNonEmpty();
    MRidorevaElement* drawn = addUserFeature(CString(element.m_text), element.m_colour,
                                             element.m_thicknessFactor, CString(element.m_name), error);
    element.m_drawnElement = drawn;
    element.m_errorText = error;
    return drawn;
}

MRidorevaElement* MRidorevaGraph::addUserFeature(MUserGraphElement& element)
{
    CString scratch;
    // The message is not lost with the scratch string: the called overload also stores it in the
    // element's m_errorText.
    return addUserFeature(element, scratch);
}

// Reads the command as a name with numeric arguments, then lets the keyword table choose the form.
// It returns null with an empty error when no keyword fits, so that the other forms get their
// turn.
MRidorevaElement* MRidorevaGraph::addUserShape(CString command, unsigned int colour, double thicknessFactor,
                                               const CString&, CString& error)
{
    vnMarkNonEmpty();
    if (userCommandTooLong(command, error))
        return nullptr;
    thicknessFactor = userClampedFactor(thicknessFactor);
    command.Trim(' ');
    CString callName;
    int count = 0;
    // Axis unit 3 selects radians for trigonometric functions typed inside the values; any other
    // unit selects degrees.
    const int units = m_xAxisUnits == 3 ? TURADIANS : TUDEGREES;
    // Parsing happens before the keyword is known, so an ordinary equation may leave a message
    // here; it is cleared after the loop. The smart pointer frees the array on the paths that
    // reach no form.
    std::unique_ptr<double[]> values(parseExpDoubleFunction(command, callName, count, error, units));
    using Form = MRidorevaElement* (MRidorevaGraph::*)(double*, int, unsigned int, double, CString&);
    // A new shape needs a row here and a method with this same signature. The first matching row
    // wins, so a keyword that begins with another one would have to stand before it; none of these
    // six does.
    static const struct
    {
        const char* keyword;
        Form form;
    } forms[] = {
        {"line", &MRidorevaGraph::addUserLine},         {"rect", &MRidorevaGraph::addUserRect},
        {"triangle", &MRidorevaGraph::addUserTriangle}, {"circle", &MRidorevaGraph::addUserCircle},
        {"ellipse", &MRidorevaGraph::addUserEllipse},   {"arc", &MRidorevaGraph::addUserArc},
    };
    for (const auto& form : forms) {
        // Only the beginning is compared, not the whole name, so a command starting with
        // rectangle( goes to the rect form as well.
        if (beginsWith(command, CString(form.keyword), 0)) {
            if (count > maxUserValues) {
                error.Format("A graph command takes at most %i values", maxUserValues);
                return nullptr;
            }
            // Ownership of the array passes to the form, which must free it on every path,
            // including its refusals.
            return (this->*form.form)(values.release(), count, colour, thicknessFactor, error);
        }
    }
    // Drops whatever the parse reported, because a message left here would make addUserFeature
    // stop before trying the other forms.
    error = CString();
    return nullptr;
}

MRidorevaElement* MRidorevaGraph::addUserLine(double* values, int count, unsigned int colour,
                                              double thicknessFactor, CString& error)
{
    // Takes over the array at once, so each early return below frees it. The other shape forms
    // begin the same way.
    const std::unique_ptr<double[]> v(values);
    if (!userCheckValues(values, count, 4, "line(x1, y1, x2, y2)\nExactly four values required.", error))
        return nullptr;
    if (!userPointsVisible(*this, v.get(), 2, error))
        return nullptr;
    return userAddPrimitive(
        *this, new MSimpleLineSegment(v[0], v[1], v[2], v[3], CString()), colour, thicknessFactor,
        CString("a line segment from ") + vnGGPoint(v[0], v[1]) + " to " + vnGGPoint(v[2], v[3]));
}

MRidorevaElement* MRidorevaGraph::addUserRect(double* values, int count, unsigned int colour,
                                              double thicknessFactor, CString& error)
{
    const std::unique_ptr<double[]> v(values);
    if (!userCheckValues(values, count, 4,
                         "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required.",
                         error))
        return nullptr;
    // Testing the two typed corners is enough to cover the coordinates used, as the other two
    // corners only recombine them.
    if (!userPointsVisible(*this, v.get(), 2, error))
        return nullptr;
    // The corners must be added in order around the edge, or the sides would cross. For rect(1, 2,
    // 5, 4) they are (1, 2), (5, 2), (5, 4) and (1, 4).
    auto* polygon = new MSimplePolygon(0, CString());
    polygon->addPoint(MPoint(v[0], v[1]));
    polygon->addPoint(MPoint(v[2], v[1]));
    polygon->addPoint(MPoint(v[2], v[3]));
    polygon->addPoint(MPoint(v[0], v[3]));
    return userAddPrimitive(*this, polygon, colour, thicknessFactor,
                            CString("a rectangle with opposite corners at ") + vnGGPoint(v[0], v[1]) +
                                " and " + vnGGPoint(v[2], v[3]));
}

MRidorevaElement* MRidorevaGraph::addUserTriangle(double* values, int count, unsigned int colour,
                                                  double thicknessFactor, CString& error)
{
    const std::unique_ptr<double[]> v(values);
    if (!userCheckValues(values, count, 6, "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required.",
                         error))
        return nullptr;
    if (!userPointsVisible(*this, v.get(), 3, error))
        return nullptr;
    auto* polygon = new MSimplePolygon(0, CString());
    // triangle(0, 0, 4, 0, 0, 3) gives the vertices (0, 0), (4, 0) and (0, 3), in the order typed.
    for (int i = 0; i < 3; ++i)
        polygon->addPoint(MPoint(v[2 * i], v[2 * i + 1]));
    return userAddPrimitive(*this, polygon, colour, thicknessFactor,
                            CString("a triangle with vertices at ") + vnGGPoint(v[0], v[1]) + ", " +
                                vnGGPoint(v[2], v[3]) + ", and " + vnGGPoint(v[4], v[5]));
}

MRidorevaElement* MRidorevaGraph::addUserCircle(double* values, int count, unsigned int colour,
                                                double thicknessFactor, CString& error)
{
    const std::unique_ptr<double[]> v(values);
    if (!userCheckValues(values, count, 3, "circle(xCenter, yCenter, radius)\nExactly three values required.",
                         error))
        return nullptr;
    // The one radius is passed twice, for the horizontal and the vertical direction, which makes
    // the oval a circle.
    return userAddOval(
        *this, v[0], v[1], v[2], v[2], "Radius must be positive", "Circle goes off graph", colour,
        thicknessFactor,
        CString("a circle centered at ") + vnGGPoint(v[0], v[1]) + " with radius " + vnGGNum(v[2]), error);
}

MRidorevaElement* MRidorevaGraph::addUserEllipse(double* values, int count, unsigned int colour,
                                                 double thicknessFactor, CString& error)
{
    const std::unique_ptr<double[]> v(values);
    if (!userCheckValues(values, count, 4,
                         "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required.", error))
        return nullptr;
    return userAddOval(*this, v[0], v[1], v[2], v[3], "Radii must be positive", "Ellipse goes off graph",
                       colour, thicknessFactor,
                       CString("an ellipse centered at ") + vnGGPoint(v[0], v[1]) +
                           " with horizontal radius " + vnGGNum(v[2]) + " and vertical radius " +
                           vnGGNum(v[3]),
                       error);
}

MRidorevaElement* MRidorevaGraph::addUserArc(double* values, int count, unsigned int colour,
                                             double thicknessFactor, CString& error)
{
    const std::unique_ptr<double[]> v(values);
    if (!userCheckValues(values, count, 5,
                         "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required.",
                         error))
        return nullptr;
    // Unlike the circle and ellipse forms, this one does not test the centre: an arc can be drawn
    // although its centre lies off the graph.
    const double x = v[0];
    const double y = v[1];
    const double r = v[2];
    const double start = v[3];
    const double end = v[4];
    if (!(r > 0)) {
        error = "Radius must be positive";
        return nullptr;
    }
    // The difference is taken as an absolute value, so arcs typed with the end angle below the
    // start angle are limited as well.
    if (std::fabs(end - start) > userMaxArcTurns * 360) {
        error = "An arc may go around at most 100 times";
        return nullptr;
    }
    // The same radius at both ends turns the spiral into a circular arc. A smart pointer holds it
    // because two refusals can still follow, and it is moved to its centre before being measured
    // so that the extents include the shift.
    auto spiral = std::make_unique<MSpiral>(start, end, r, r, getName());
    spiral->translate(x, y);
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    if (!spiral->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0)) {
        error = "Internal error";
        return nullptr;
    }
    if (!isVisibleOnGraph(double(minX), double(minY)) || !isVisibleOnGraph(double(maxX), double(maxY))) {
        error = "Arc goes off graph";
        return nullptr;
    }
    // The style is set on the spiral first and only then passed down to its parts. The spiral is
    // itself a shape, so it needs no wrapping by userAddPrimitive.
    userApplyStyle(spiral->m_style, colour, userClampedFactor(thicknessFactor));
    spiral->passDownStyle();
    vnAppendContentSentence(CString("an arc of a circle centered at ") + vnGGPoint(x, y) + " with radius " +
                                vnGGNum(r) + ", from " + vnGGNum(start) + " to " + vnGGNum(end) + " degrees",
                            0);
    // The pointer is released only here, after the last refusal, when the plane takes the arc.
    return addGraphElement(static_cast<MShape*>(spiral.release()));
}

MShape* MRidorevaGraph::addUserSystemOfIneq(CString command, unsigned int colour, double thicknessFactor,
                                            const CString& name, CString& error)
{
    CStringArray arguments;
    if (!userCallArguments(command, "system", userSystemUsage, arguments, error))
        return nullptr;
    // A single inequality is refused here, and so is an empty argument list.
    if (arguments.count() < 2) {
        error = CString(userSystemUsage) + "\nTwo or more inequalities required.";
        return nullptr;
    }
    if (arguments.count() > maxUserValues) {
        error.Format("A system may have at most %i inequalities", maxUserValues);
        return nullptr;
    }
    // The whole list is read and checked before anything is drawn, so one bad inequality leaves
    // the plane without a half-finished system.
    std::vector<MInequality> inequalities;
    for (int i = 0; i < arguments.count(); ++i) {
        MInequality inequality(static_cast<const char*>(arguments.at(i)));
        if (!inequality.isValid()) {
            // The cast is needed because %s reads a plain character pointer, not a string object.
            error.Format("'%s' contains an error", static_cast<const char*>(arguments.at(i)));
            return nullptr;
        }
        inequalities.push_back(inequality);
    }
    MShape* system = addShadingSystem(inequalities.data(), int(inequalities.size()), colour, colour, colour,
                                      userSystemAlpha, 1, 1, 1, userSystemStep, 1);
    if (!system) {
        error =
            "Unable to draw that system.\nBoundaries must be functions of x or vertical lines like x < 4.";
        return nullptr;
    }
    system->scaleThickness(userClampedFactor(thicknessFactor));
    system->setName(name);
    return system;
}

MShape* MRidorevaGraph::addUserShadeBetween(CString command, unsigned int colour, double thicknessFactor,
                                            const CString& name, CString& error)
{
    CStringArray arguments;
    if (!userCallArguments(command, "shadebetween", userShadeUsage, arguments, error))
        return nullptr;
    // Three arguments are refused, as a start without a stop gives no interval.
    if (arguments.count() != 2 && arguments.count() != 4) {
        error = CString(userShadeUsage) +
                "\nExactly two expressions/equations required.  Start and stop are optional.";
        return nullptr;
    }
    MExpression functions[2];
    // Nonzero marks a function of x and zero a function of y. determineGraphingExpression is given
    // each entry to set, and the value later chooses the axis units and the direction of shading.
    int kinds[2] = {1, 1};
    const char* const wrongKind[2] = {"First parameter must be an expression or equation",
                                      "Second parameter must be an expression or equation"};
    const char* const tooMany[2] = {"Too many variables in first parameter",
                                    "Too many variables in second parameter"};
    for (int i = 0; i < 2; ++i) {
        MMathObject object;
        object.autoDetect(arguments.at(i));
        if (object.getType() != MMathObject::expressionType &&
            object.getType() != MMathObject::equationType) {
            error = wrongKind[i];
            return nullptr;
        }
        if (!object.determineGraphingExpression(functions[i], kinds[i], &error))
            return nullptr;
        // Counted on the expression to be graphed, which can depend on one variable at most; a
        // constant is accepted.
        if (functions[i].countVars(1, 1) >= 2) {
            error = tooMany[i];
            return nullptr;
        }
    }
    // The shading call takes a single kind for both curves, so a pair such as y = x and x = y^2
    // cannot be passed on.
    if (kinds[0] != kinds[1]) {
        error = "Both parts must be a function of x, or both a function of y";
        return nullptr;
    }
    // Trigonometric units follow the axis of the input variable: the x axis for functions of x,
    // the y axis for functions of y.
    for (int i = 0; i < 2; ++i)
        functions[i].setTrigUnits((kinds[i] ? m_xAxisUnits : m_yAxisUnits) == 3 ? TURADIANS : TUDEGREES);
    MShape* shading = nullptr;
    if (arguments.count() == 2) {
        shading = addShadingBetween(functions[0], functions[1], kinds[0], colour, userShadeAlpha);
    } else {
        double start = 0;
        double stop = 0;
        // The stop value is read only if the start could be read, so the message concerns the
        // first bad limit.
        if (!strToDouble(arguments.at(2), start, error, TUDEGREES) ||
            !strToDouble(arguments.at(3), stop, error, TUDEGREES))
            return nullptr;
        shading =
            addShadingBetween(functions[0], functions[1], start, stop, kinds[0], colour, userShadeAlpha);
    }
    if (!shading) {
        error = "Unable to shade that system";
        return nullptr;
    }
    shading->scaleThickness(userClampedFactor(thicknessFactor));
    shading->setName(name);
    return shading;
}

namespace {

// Draws the pieces through a scratch copy of the plane so that only the new elements move over.
void userDrawPiecewise(MRidorevaGraph& graph, const MPiecewiseFunction& function, unsigned int colour,
                       double thicknessFactor)
{
    // The callers have already clamped the factor. The scaling is done on the copy, since scaling
    // the plane itself would also reach its earlier elements. What the copy took from the plane is
    // then dropped before the handover; otherwise the plane would receive those elements a second
    // time.
    MRidorevaGraph copy(graph);
    function.drawOnGraph(&copy, colour, false);
    copy.scaleThickness(thicknessFactor);
    copy.deleteElementsSafe(&graph);
    graph.inheritElements(&copy);
}

} // namespace

int MRidorevaGraph::addUserPiecewiseFunction(CString command, unsigned int colour, double thicknessFactor,
                                             const CString&, CString& error)
{
    if (userCommandTooLong(command, error))
        return 0;
    // All blanks go, not just the outer ones, so "piecewise [x] if [x < 0]" is matched and parsed
    // as "piecewise[x]if[x<0]".
    command.Remove(' ');
    bool recognised = false;
    for (const char* word : {"piecewisefunction", "piecewise", "[piecewisefunction", "[piecewise"})
        recognised = recognised || beginsWith(command, CString(word), 1);
    if (!recognised)
        return 0;
    // Set in advance so that a failed parse returns with the usage text. It must be emptied again
    // before the successful return, because addUserFeature reads a message as a refusal.
    error = userPiecewiseUsage;
    MPiecewiseFunction function;
    if (!function.parse(command))
        return 0;
    if (function.count() > maxUserValues) {
        error.Format("A piecewise function may have at most %i pieces", maxUserValues);
        return 0;
    }
    // The units must be set before drawing, as the pieces are evaluated with them.
    function.setTrigUnits(m_xAxisUnits == 3 ? TURADIANS : TUDEGREES);
    error = CString();
    userDrawPiecewise(*this, function, colour, userClampedFactor(thicknessFactor));
    return 1;
}

// Rewrites the command as a piecewise function with one piece and draws it the same way. For
// example, "function(x^2, x>0)" is split into "(x^2" and " x>0)", bracketed as "[x^2]" and "[
// x>0]", and parsed as "piecewise[x^2]if[ x>0]".
int MRidorevaGraph::addUserFunctionWithDomain(CString command, unsigned int colour, double thicknessFactor,
                                              const CString&, CString& error)
{
    if (userCommandTooLong(command, error))
        return 0;
    command.Trim(' ');
    if (!beginsWith(command, CString("function"), 1))
        return 0;
    // From here on each early return carries the usage text, so a command that begins with this
    // word is either drawn or refused and does not reach the later forms.
    error = userFunctionUsage;
    // Removes the eight letters of the keyword and leaves the opening parenthesis, which is turned
    // into a bracket below.
    command.Delete(0, 8);
    int position = 0;
    CString expressionText = command.Tokenize(",", position);
    // A negative position means the text is used up; the domain then stays empty and is left for
    // the type test to judge.
    CString domainText = position >= 0 ? command.Tokenize(",", position) : CString();
    if (beginsWith(expressionText, CString("("), 1)) {
        expressionText.Delete(0, 1);
        expressionText = CString("[") + expressionText + "]";
    }
    // The call's closing parenthesis ends up at the end of the domain, so it is removed there and
    // replaced by the brackets the piecewise syntax uses.
    if (domainText.GetLength() > 0 && domainText.Right(1) == CString(")")) {
        domainText.Delete(domainText.GetLength() - 1, 1);
        domainText = CString("[") + domainText + "]";
    }
    // These two objects serve only to check the parts; the drawing is made from the texts. A
    // domain may be an equation such as x = 2, an inequality such as x > 0, or a compound one such
    // as 0 < x < 3.
    MMathObject expression;
    expression.autoDetect(expressionText);
    MMathObject domain;
    domain.autoDetect(domainText);
    const int domainType = domain.getType();
    if (expression.containsIllegalExpression() || domain.containsIllegalExpression() ||
        (domainType != MMathObject::equationType && domainType != MMathObject::inequalityType &&
         domainType != MMathObject::compoundInequalityType))
        return 0;
    MPiecewiseFunction function;
    if (!function.parse(CString("piecewise") + expressionText + "if" + domainText))
        return 0;
    function.setTrigUnits(m_xAxisUnits == 3 ? TURADIANS : TUDEGREES);
    // Clears the usage text set above, now that nothing further can refuse the command.
    error = CString();
    userDrawPiecewise(*this, function, colour, userClampedFactor(thicknessFactor));
    return 1;
}
