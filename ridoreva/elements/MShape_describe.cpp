// The description of a shape in words, built from the names of its parts.

#include "ridoreva/elements/MShape.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <cctype>

namespace {

// Highest angle number that gets a phrase of its own. The tallies in vnComposeFigure have one slot
// more, and slot 0 collects marks whose name gives no number from 1 to 12.
constexpr int describedAngles = 12;

struct ShapeNoun
{
    // Compared with the exact run-time class name, so a derived class needs a row of its own to
    // get a noun.
    const char* className;
    const char* noun;
};

// Each noun carries its article because vnDescribe puts it at the start of a phrase as it stands.
// The order of the rows does not matter, since names are compared whole.
const ShapeNoun shapeNouns[] = {
    {"MTriangle", "a triangle"},
    {"MRectangle", "a rectangle"},
    {"MSquare", "a square"},
    {"MParallelogram", "a parallelogram"},
    {"MRhombus", "a rhombus"},
    {"MTrapezoid", "a trapezoid"},
    {"MKite", "a kite"},
    {"MQuadrilateral", "a quadrilateral"},
    {"MPolygon", "a polygon"},
    {"MCircle", "a circle"},
    {"MArc", "an arc"},
    {"MLineSegment", "a line segment"},
    {"MPolyLine", "a curve"},
    {"MBezierFigure", "a figure"},
    {"MSpiral", "a spiral"},
    {"MCone", "a cone"},
    {"MCylinder", "a cylinder"},
    {"MSphere", "a sphere"},
    {"MPrism", "a prism"},
    {"MRectangularPrism", "a rectangular prism"},
    {"MPyramid", "a pyramid"},
    {"MRectangularPyramid", "a pyramid"},
    {"MParallelAndTransversal", "parallel lines cut by a transversal"},
    {"MBarGraph", "a bar graph"},
    {"MHistogram", "a histogram"},
    {"MCumulativeHistogram", "a cumulative histogram"},
    {"MScatterPlot", "a scatter plot"},
    {"MBoxWhiskersPlot", "a box-and-whisker plot"},
    {"MDotPlot", "a dot plot"},
    {"MStemAndLeafPlot", "a stem-and-leaf plot"},
    {"MFrequencyTable", "a frequency table"},
    {"MRidorevaGraph", "a coordinate plane"},
    {"MPolarGraph", "a polar graph"},
    {"M3DGraph", "a three-dimensional graph"},
};

// Whether the element is of the registered class or derives from it. The figure classes that the rules
// name register themselves when they are built; until then nothing is of them.
bool isOfRegisteredClass(const MRidorevaElement* element, const char* className)
{
    // The lookup is by name on every call, and a name with no record answers false.
    const CRuntimeClass* record = globalObjectMapLookup(className);
    return record && record->isInstance(element);
}

bool endsWithFullStop(const CString& text)
{
    // A closing full stop marks a description as finished sentences, which vnDescribe keeps whole
    // instead of using as a noun before "with".
    return !text.IsEmpty() && text[text.GetLength() - 1] == '.';
}

CString plural(int count)
{
    return count == 1 ? CString() : CString("s");
}

// The number 1 to 12 right after the first "Angle " in the name; 0 without one.
int angleNumberIn(const CString& name)
{
    // Only the first "Angle " counts: "Angle 3 Arc" gives 3, while "Right Angle Bracket" has no
    // digit after it and gives 0.
    const int at = name.Find("Angle ");
    if (at < 0)
        return 0;
    int number = 0;
    int digits = 0;
    for (int i = at + 6; i < name.GetLength() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
        // Adding digits stops once the number passes 12, so a long run cannot overflow: "Angle
        // 123456" reaches 123, stays there and is answered as 0.
        if (number <= describedAngles)
            number = number * 10 + (name[i] - '0');
        ++digits;
    }
    return digits > 0 && number >= 1 && number <= describedAngles ? number : 0;
}

// The separator goes in before an empty text too, so callers test the text first.
void joinInto(CString& list, const CString& text, const char* separator)
{
    if (!list.IsEmpty())
        list += separator;
    list += text;
}

} // namespace

CString MShape::vnShapeNoun() const
{
    const CString name = GetRuntimeClass()->GetClassName();
    for (const ShapeNoun& row : shapeNouns) {
        if (name == row.className)
            return CString(row.noun);
    }
    return CString();
}

CString MShape::vnDescribe(int flag) const
{
    // With flag 0 a shape that has the answer colour describes itself as nothing. The flag goes
    // down to the children unchanged, so nested shapes make the same test.
    if (flag == 0 && hasAnswerColor())
        return CString();
    const CString& description = m_description;
    // A description made of sentences takes no noun and no composed parts. Only children whose own
    // descriptions are sentences too are added after it, two spaces apart.
    if (endsWithFullStop(description)) {
        CString extra;
        for (const MRidorevaElement* child : m_children) {
            if (!endsWithFullStop(child->getDescription()))
                continue;
            const CString part = child->vnDescribe(flag);
            if (!part.IsEmpty())
                joinInto(extra, part, "  ");
        }
        if (extra.IsEmpty())
            return description;
        CString text = description;
        // The added sentences tell what is on the line, so it is no longer called blank.
        text.Replace("A blank number line", "A number line");
        return text + "  " + extra;
    }
    bool composed = false;
    // While composed stays false the returned text is empty, so the plain list below starts from
    // nothing.
    CString text = vnComposeFigure(flag, composed);
    if (!composed) {
        for (const MRidorevaElement* child : m_children) {
            const CString part = child->vnDescribe(flag);
            // A bare segment tells the reader nothing, so it is left out of the list.
            if (part.IsEmpty() || part == "a line segment")
                continue;
            // A part that ended as a sentence is followed by two spaces, and other parts are
            // separated by commas.
            if (!text.IsEmpty())
                text += endsWithFullStop(text) ? "  " : ", ";
            text += part;
        }
    }
    // The two phrases can come from different children, so the check waits until the whole text is
    // joined.
    if (text.Find("A blank number line") >= 0 && text.Find("On the number line:") >= 0)
        text.Replace("A blank number line", "A number line");
    // The shape's own description wins over the class noun. A triangle without one, whose text is
    // "sides: 5, 7", becomes "a triangle with sides: 5, 7".
    const CString noun = description.IsEmpty() ? vnShapeNoun() : description;
    if (noun.IsEmpty())
        return text;
    if (text.IsEmpty())
        return noun;
    return noun + " with " + text;
}

// Sorts the children by class and name into sides, vertex labels, angle labels, arc marks,
// right-angle marks and others; the first test that matches takes the child. The groups are then
// written in a fixed order. When composed comes back false, the caller lists the children itself.
CString MShape::vnComposeFigure(int flag, bool& composed) const
{
    composed = false;
    if (m_children.empty())
        return CString();
    CString vertices;
    CString sides;
    CString angles;
    CString others;
    int arcs[describedAngles + 1] = {};
    int rightAngles[describedAngles + 1] = {};
    bool found = false;
    for (const MRidorevaElement* child : m_children) {
        const CString& name = child->getName();
        const auto* side = dynamic_cast<const MShape*>(child);
        // A side must be a shape as well as a line segment, because its labels and ticks are
        // searched for inside it. Bisectors are left to the later tests.
        if (side && isOfRegisteredClass(child, "MLineSegment") &&
            (name.Find(" Side ") >= 0 || name.Left(5) == "Side ") && name.Find("Bisector") < 0) {
            CString text;
            for (const MLabel* label : side->findElementsByType<MLabel>()) {
                const CString part = label->vnDescribe(flag);
                if (!part.IsEmpty())
                    joinInto(text, part, " ");
            }
            int ticks = 0;
            for (const MSimpleLineSegment* segment : side->findElementsByType<MSimpleLineSegment>())
                ticks += segment->getName().Find(" Tick ") >= 0 ? 1 : 0;
            if (ticks > 0) {
                CString marks;
                marks.Format("%i tick mark%s", ticks, static_cast<const char*>(plural(ticks)));
                // Two ticks give "5 with 2 tick marks" on a side labelled 5, and "an unlabeled
                // side with 2 tick marks" on one without a label.
                text = text.IsEmpty() ? "an unlabeled side with " + marks : text + " with " + marks;
            }
            if (text.IsEmpty()) {
                // A side with no label or ticks adds no words but still makes the figure composed.
                // A triangle of bare sides is therefore described by its noun alone, not by a list
                // of its segments.
                composed = true;
            } else {
                joinInto(sides, text, ", ");
                found = true;
            }
            continue;
        }
        const auto* label = dynamic_cast<const MLabel*>(child);
        if (label && name.Find("Label") >= 0 && (name.Find("Point") >= 0 || name.Find("Angle") >= 0)) {
            const CString text = label->vnDescribe(flag);
            if (!text.IsEmpty()) {
                // A label whose name holds both "Point" and "Angle" counts as a vertex label.
                joinInto(name.Find("Point") >= 0 ? vertices : angles, text, ", ");
                found = true;
            }
            continue;
        }
        if (isOfRegisteredClass(child, "MSimpleArc") && name.Find("Arc") >= 0) {
            found = true;
            // Arcs are only counted here; the phrases are written after the loop, so several arcs
            // on one angle share one phrase.
            ++arcs[angleNumberIn(name)];
            continue;
        }
        // A child with " Part " in its name is not counted as a mark and falls through to the
        // general description below.
        if (name.Find("Right Angle Bracket") >= 0 && name.Find(" Part ") < 0) {
            found = true;
            ++rightAngles[angleNumberIn(name)];
            continue;
        }
        const CString text = child->vnDescribe(flag);
        // This does not set found: when nothing but other children turn up, the result is dropped
        // and vnDescribe describes them again in its plain list.
        if (!text.IsEmpty() && text != "a line segment")
            joinInto(others, text, ", ");
    }
    if (!composed && !found)
        return CString();
    composed = true;
    CString result;
    if (!vertices.IsEmpty())
        joinInto(result, "vertices labeled " + vertices, "; ");
    if (!sides.IsEmpty())
        joinInto(result, "sides: " + sides, "; ");
    if (!angles.IsEmpty())
        joinInto(result, "angles labeled " + angles, "; ");
    // Slots 1 to 12 name their angle, as in "2 arc marks on angle 3". Slot 0 waits until after the
    // loop and gives only a total.
    for (int n = 1; n <= describedAngles; ++n) {
        CString part;
        if (arcs[n] > 0) {
            part.Format("%i arc mark%s on angle %i", arcs[n], static_cast<const char*>(plural(arcs[n])), n);
            joinInto(result, part, "; ");
        }
        if (rightAngles[n] > 0) {
            // No count is given here: several marks at one angle still read as one right angle.
            part.Format("a right-angle mark at angle %i", n);
            joinInto(result, part, "; ");
        }
    }
    CString part;
    if (arcs[0] > 0) {
        part.Format("%i angle arc mark%s", arcs[0], static_cast<const char*>(plural(arcs[0])));
        joinInto(result, part, "; ");
    }
    if (rightAngles[0] > 0) {
        part.Format("%i right-angle mark%s", rightAngles[0],
                    static_cast<const char*>(plural(rightAngles[0])));
        joinInto(result, part, "; ");
    }
    if (!others.IsEmpty())
        joinInto(result, others, "; ");
    return result;
}

void MShape::vnClearChildDescriptions()
{
    // Clears the descriptions at every depth of nested shapes but leaves this shape's own as it
    // is.
    for (MRidorevaElement* child : m_children) {
        child->setDescription(CString());
        if (auto* shape = dynamic_cast<MShape*>(child))
            shape->vnClearChildDescriptions();
    }
}
