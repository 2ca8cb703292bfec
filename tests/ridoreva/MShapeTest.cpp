/*
 * Covers MShape as a tree of drawable elements: searching and removing at any depth, passing
 * styles down, deep copying, measuring and drawing, the archive record, and the text and math
 * descriptions built from part names. The helpers create elements on the heap and the tests hand
 * them to a shape, which then owns them. Raw pointers kept by a test are therefore valid only
 * while the element stays in a living shape. Several tests change one figure step by step, so
 * later expectations depend on the earlier calls.
 */
#include "ridoreva/elements/MShape.h"
#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathObject.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <memory>
#include <vector>

namespace {

// Returns a heap object that the caller must give to a shape or delete. The default is a
// horizontal segment 100 long, for tests where only the name matters.
MSimpleLineSegment* segmentNamed(const char* name, double x1 = 0, double y1 = 0, double x2 = 100,
                                 double y2 = 0)
{
    return new MSimpleLineSegment(x1, y1, x2, y2, name);
}

MLabel* labelNamed(const char* name)
{
    return new MLabel("x", MPoint(0, 0), 68, name);
}

// An element that only records where it was asked to draw.
class OriginProbe : public MRidorevaElement
{
public:
    void scale(double) override {}
    void rotate(MPoint, double) override {}
    void translate(double, double) override {}
    void reflectAcross(const MSimpleLineSegment&) override {}
    void apply3DTransform(double, double, double) override {}
    void applyAffineTransformation(const MVector&, const MVector&) override {}
    // Measuring passes are not recorded, so the size of drawnAt equals the number of real drawing
    // passes.
    CSize PDOutputOrigin(VnPainter*, const CPoint& origin, int measureOnly) override
    {
        if (!measureOnly)
            drawnAt.push_back(origin);
        return CSize(0, 0);
    }
    // Reporting no extents keeps the probe out of the box of its shape, so adding it does not
    // alter the expected sizes.
    bool getOutputExtents(CPoint, int&, int&, int&, int&, int) const override { return false; }

    std::vector<CPoint> drawnAt;
};

class ShapeTest : public ::testing::Test
{
protected:
    // Runs before each test of the fixture, so the install call has to tolerate being repeated
    // within one process.
    void SetUp() override { installRidorevaMathFigures(); }
};

TEST_F(ShapeTest, ChildrenAreFoundInPreOrderAndOwnedByTheShape)
{
    MShape shape("ABC");
    shape.addElement(segmentNamed("ABC Side 1"));
    auto* group = new MShape("G");
    MLabel* inner = labelNamed("L");
    group->addElement(inner);
    shape.addElement(group);
    shape.addElement(labelNamed("L"));

    EXPECT_EQ(shape.getElement(-1), nullptr);
    EXPECT_EQ(shape.getElement(shape.count()), nullptr);
    EXPECT_EQ(shape.getElement("ABC", 0), &shape);
    // Two labels are named "L". The one inside the group wins because the group comes before the
    // second label, and a group's children are visited before its next sibling.
    EXPECT_EQ(shape.getElement("L", 0), inner);
    EXPECT_TRUE(shape.hasElement(inner));
    EXPECT_EQ(shape.findElementsByType<MLabel>().size(), 2);
    EXPECT_EQ(shape.countType<MLabel>(), 2);

    // A search by name can return the shape itself, but removal by name cannot: the root is left
    // alone and the result is null.
    EXPECT_EQ(shape.removeElement("ABC", 0), nullptr);
    EXPECT_EQ(shape.count(), 3);
    // The last argument of this call ignores letter case when it is 1. With 0 the lower-case name
    // matches nothing.
    EXPECT_EQ(shape.removeElement("abc side 1", 0), nullptr);
    // A removed element belongs to the caller again, so the unique_ptr is what frees it.
    std::unique_ptr<MRidorevaElement> side(shape.removeElement("abc side 1", 1));
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->getName(), CString("ABC Side 1"));

    // The outsider lives on the stack, so the shape must refuse an element it does not hold before
    // trying to delete it. Index 5 is refused as well, because only two children remain.
    MSimpleLineSegment outsider;
    EXPECT_FALSE(shape.deleteElementSafe(&outsider));
    EXPECT_FALSE(shape.deleteElementSafe(5));
    // The label is a grandchild, so deletion has to search inside groups. The inner pointer
    // dangles from here on.
    EXPECT_TRUE(shape.deleteElementSafe(inner));
    EXPECT_EQ(group->count(), 0);

    // An index past the end is treated as the end, so 99 appends.
    shape.insertElement(99, segmentNamed("last"));
    shape.insertElement(0, segmentNamed("first"));
    EXPECT_EQ(shape.getElement(0)->getName(), CString("first"));
    EXPECT_EQ(shape.getElement(shape.count() - 1)->getName(), CString("last"));

    MShape other("O");
    other.addElement(segmentNamed("o1"));
    other.addElement(segmentNamed("o2"));
    const int before = shape.count();
    // The children move over in order and the source ends up empty, which leaves each element with
    // exactly one owner when both shapes are destroyed.
    shape.inheritElements(&other);
    EXPECT_EQ(other.count(), 0);
    EXPECT_EQ(shape.count(), before + 2);
    EXPECT_EQ(shape.getElement(before + 1)->getName(), CString("o2"));
}

TEST_F(ShapeTest, RemovingByTypeAndNameKeepsTheGroups)
{
    MShape shape("S");
    shape.addElement(labelNamed("a"));
    auto* group = new MShape("G");
    group->addElement(labelNamed("b"));
    group->addElement(segmentNamed("y = 2"));
    shape.addElement(group);
    shape.addElement(labelNamed("c"));

    MShape destination("D");
    // Labels from every depth arrive in one flat list in pre-order, so "b" from the group lands
    // between "a" and "c". The group itself stays, still holding its segment.
    shape.removeElementsByType<MLabel>(&destination);
    ASSERT_EQ(destination.count(), 3);
    EXPECT_EQ(destination.getElement(0)->getName(), CString("a"));
    EXPECT_EQ(destination.getElement(1)->getName(), CString("b"));
    EXPECT_EQ(destination.getElement(2)->getName(), CString("c"));
    EXPECT_EQ(shape.count(), 1);
    EXPECT_EQ(group->count(), 1);

    // Here 1 means that case matters, the reverse of the flag of removeElement. "Y = " therefore
    // misses "y = 2" with 1 and matches it with 0.
    shape.removeElementsNameContains<MSimpleLineSegment>("Y = ", 1, nullptr);
    EXPECT_EQ(group->count(), 1);
    shape.removeElementsNameContains<MSimpleLineSegment>("Y = ", 0, nullptr);
    EXPECT_EQ(group->count(), 0);
}

TEST_F(ShapeTest, StyleThicknessAndColourPassDown)
{
    MShape shape("S");
    MSimpleLineSegment* answer = segmentNamed("answer");
    answer->m_style = MElementStyle(0x0000C8u, 15, 0);
    shape.addElement(answer);
    MLabel* answerLabel = labelNamed("answer label");
    answerLabel->m_style = MElementStyle(0x0000C8u, 15, 0);
    shape.addElement(answerLabel);
    auto* group = new MShape("G");
    group->m_style = MElementStyle(0x0000C8u, 15, 0);
    MSimpleLineSegment* plain = segmentNamed("plain");
    group->addElement(plain);
    MLabel* plainLabel = labelNamed("plain label");
    group->addElement(plainLabel);
    shape.addElement(group);

    // A factor of 1 changes nothing and shows the default thickness of 10 that the doubling below
    // starts from.
    shape.scaleThickness(1.0);
    EXPECT_EQ(plain->m_style.getThickness(), 10);
    shape.scaleThickness(2.0);
    EXPECT_EQ(plain->m_style.getThickness(), 20);
    EXPECT_EQ(answer->m_style.getThickness(), 30);
    // Scaling reaches the elements inside a group but not the group's own style, which keeps 15
    // while its child goes from 10 to 20.
    EXPECT_EQ(group->m_style.getThickness(), 15);

    const unsigned int except = 0x0000C8;
    // Elements that already have the excepted colour keep it. The exception does not cover groups:
    // this one had the same colour and is still changed.
    shape.passDownColor(0xFF0000, &except, 0);
    EXPECT_EQ(answer->m_style.getColorRef(), 0x0000C8u);
    // The colour value holds blue in its high byte and red in its low byte, so 0xFF0000 becomes
    // pure blue in a QColor.
    EXPECT_EQ(plain->m_style.getColor(), QColor(0, 0, 255, 255));
    EXPECT_EQ(group->m_style.getColorRef(), 0xFF0000u);
    // The excepted label keeps its text colour as well as its own, so an answer part stays red.
    EXPECT_EQ(answerLabel->m_style.getColorRef(), 0x0000C8u);
    EXPECT_EQ(answerLabel->m_content[0]->getFancyText()->m_colour, 0u);
    EXPECT_EQ(plainLabel->m_content[0]->getFancyText()->m_colour, 0xFF0000u);

    // This call makes no exceptions: the whole style is replaced, in the group as well as in its
    // children.
    shape.passDownStyle(MElementStyle(0x00FF00u, 7, 2));
    EXPECT_EQ(plain->m_style, MElementStyle(0x00FF00u, 7, 2));
    EXPECT_EQ(group->m_style, MElementStyle(0x00FF00u, 7, 2));
}

TEST_F(ShapeTest, DeepCopyKeepsEveryRegisteredElementClass)
{
    MShape shape("S");
    int elementClasses = 0;
    // Walking the class map means a newly registered element class is covered without editing this
    // test. Classes that cannot be created, or that are not elements, are skipped, and the
    // unique_ptr frees whatever was made.
    for (const CString& name : g_pObjectMap->getClassNames()) {
        const CRuntimeClass* record = globalObjectMapLookup(name);
        std::unique_ptr<CObject> object(record ? record->Create() : nullptr);
        auto* element = dynamic_cast<MRidorevaElement*>(object.get());
        if (!element)
            continue;
        // Ownership must leave the unique_ptr before the shape takes the element, or it would be
        // deleted twice.
        object.release();
        element->setName(name);
        shape.addElement(element);
        ++elementClasses;
    }
    // Guards against an almost empty class map, with which the comparison loop below would pass
    // without checking much.
    ASSERT_GE(elementClasses, 5);
    const MShape copy(shape);
    ASSERT_EQ(copy.count(), shape.count());
    for (int i = 0; i < shape.count(); ++i) {
        const CRuntimeClass* original = shape.getElement(i)->GetRuntimeClass();
        SCOPED_TRACE(static_cast<const char*>(original->GetClassName()));
        const CRuntimeClass* copied = copy.getElement(i)->GetRuntimeClass();
        // The copy is of the same class or of the nearest listed base.
        EXPECT_TRUE(copied->isInstance(shape.getElement(i)));
        // Both shapes delete their own children, so a copy that shared a pointer would free it
        // twice.
        EXPECT_NE(copy.getElement(i), shape.getElement(i));
        EXPECT_EQ(copy.getElement(i)->getName(), shape.getElement(i)->getName());
    }
}

TEST_F(ShapeTest, BoxDrawingAndTransforms)
{
    MShape shape("S");
    shape.addElement(segmentNamed("a", 0, 0, 100, 0));
    shape.addElement(segmentNamed("b", 50, -30, 60, 200));
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    ASSERT_TRUE(shape.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0));
    // The y axis points up: the top is the larger value, 200, and the bottom is -30.
    EXPECT_EQ(CRect(minX, maxY, maxX, minY), CRect(0, 200, 100, -30));
    EXPECT_EQ(shape.getOutputRect(CPoint(10, 20)), CRect(10, 220, 110, -10));

    // The top-left entry: the box's top-left corner lands on the point, which stays.
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    VnPainter painter(&image);
    auto* probe = new OriginProbe;
    shape.addElement(probe);
    // The const matters: it selects the overload that takes the top-left corner and returns a
    // CSize. The non-const point further down selects the inline overload, which moves the point
    // it is given.
    const CPoint point(1000, -500);
    // Extents include both end units, so the width is 100 - 0 + 1 = 101 and the height 200 + 30 +
    // 1 = 231.
    EXPECT_EQ(shape.PDOutput(&painter, point, 0), CSize(101, 231));
    ASSERT_EQ(probe->drawnAt.size(), 1u);
    // For the box's top at 200 to land on y = -500, the drawing origin has to be -500 - 200 =
    // -700. The left edge is already at 0, so x is unchanged.
    EXPECT_EQ(probe->drawnAt[0], CPoint(1000, -700));
    // The inline entry advances the point by the width.
    CPoint inlinePoint(1000, -500);
    const MTextSize inlineSize = shape.PDOutput(&painter, inlinePoint, 0);
    EXPECT_EQ(inlinePoint, CPoint(1101, -500));
    ASSERT_EQ(probe->drawnAt.size(), 2u);
    EXPECT_EQ(probe->drawnAt[1], CPoint(1000, -500));
    EXPECT_EQ(inlineSize, MTextSize(101, 231, 231));

    MShape empty("E");
    // A shape without children has no box at all, and its size is 0 by 0 instead of the 1 by 1
    // that inclusive extents at a single point would give.
    EXPECT_FALSE(empty.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0));
    EXPECT_EQ(empty.getSize(), CSize(0, 0));
    EXPECT_EQ(empty.PDOutput(&painter, point, 0), CSize(0, 0));

    MShape turned("T");
    turned.addElement(segmentNamed("a", 0, 0, 100, 0));
    // A positive angle turns from the x axis towards the y axis, taking (100, 0) to (0, 100). The
    // tolerance absorbs rounding in the trigonometry.
    turned.rotate(MPoint(0, 0), 90);
    const auto* side = dynamic_cast<MSimpleLineSegment*>(turned.getElement(0));
    EXPECT_NEAR(side->m_p2.x, 0, 1e-12);
    EXPECT_NEAR(side->m_p2.y, 100, 1e-12);
}

// A label's text changed in place keeps its old box until the figure's size data is reset; the reset
// reaches every label, however deep its group, and nothing else.
TEST_F(ShapeTest, ResettingSizeDataMeasuresEveryLabelAgainAtAnyDepth)
{
    MShape figure("F");
    auto* group = new MShape("G");
    auto* inner = new MShape("I");
    const auto textLabel = [](const char* text, const char* name) {
        return new MLabel(MMathObject(text), MPoint(0, 0), 68, name);
    };
    MLabel* labels[] = {textLabel("x", "top"), textLabel("x", "grouped"), textLabel("x", "deep")};
    figure.addElement(labels[0]);
    figure.addElement(segmentNamed("a", 0, 0, 100, 0));
    group->addElement(labels[1]);
    inner->addElement(labels[2]);
    group->addElement(inner);
    figure.addElement(group);
    const CRect oldBox = labels[0]->getOutputRect(CPoint(0, 0));
    const std::unique_ptr<MLabel> wide(textLabel("WWWW", "wide"));
    const CRect newBox = wide->getOutputRect(CPoint(0, 0));
    // If both texts measured the same, the checks after the reset could not tell a fresh box from
    // a kept one.
    ASSERT_NE(oldBox, newBox);
    for (MLabel* label : labels) {
        // Measuring first makes the label store its box. The text is then changed directly in the
        // math object, which the label does not notice, so the next measurement still gives the
        // old box.
        ASSERT_EQ(label->getOutputRect(CPoint(0, 0)), oldBox);
        *static_cast<CString*>(label->m_content[0]->getObject()) = "WWWW";
        ASSERT_EQ(label->getOutputRect(CPoint(0, 0)), oldBox) << "the box is kept until a reset";
    }
    figure.resetSizeData();
    for (MLabel* label : labels) {
        SCOPED_TRACE(static_cast<const char*>(label->getName()));
        EXPECT_EQ(label->getOutputRect(CPoint(0, 0)), newBox);
    }
}

TEST_F(ShapeTest, AlignmentModesPlaceTheFigureOnTheBaseline)
{
    MShape shape("S");
    shape.addElement(segmentNamed("a", 0, -30, 100, 70));
    struct Row
    {
        int mode;
        MTextSize size;
    };
    // The segment spans y from -30 to 70, so the height is 101 in each mode and only the third
    // number varies: the full height in mode 1, zero in mode 2, and in mode 3 the 30 units that
    // lie below y = 0.
    for (const Row& row : {Row{1, MTextSize(101, 101, 101)}, Row{2, MTextSize(101, 101, 0)},
                           Row{3, MTextSize(101, 101, 30)}}) {
        SCOPED_TRACE(row.mode);
        shape.setAlignmentMode(row.mode);
        CPoint at(0, 0);
        // The final 1 asks for measuring only. No painter is needed for that, and the point must
        // not advance.
        EXPECT_EQ(shape.PDOutputAligned(nullptr, at, 1), row.size);
        EXPECT_EQ(at, CPoint(0, 0));
    }
}

QByteArray shapeBytes(MShape& shape)
{
    return shape.getSerializeBytes(false, 0);
}

MShape readShape(QByteArray bytes)
{
    // The target starts with another name and a stale child, so a load that appended to the old
    // contents, or kept the old name, would show up in the counts and names checked by the
    // callers.
    MShape read("old");
    read.addElement(segmentNamed("stale"));
    CArchive ar(&bytes, CArchive::load);
    read.Serialize(ar);
    return read;
}

// A shape record whose children are the given objects, written as references.
QByteArray hostileShapeRecord(std::initializer_list<const CObject*> children)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    // The qualified call writes only the part of the base class. The shape's own part follows by
    // hand in the order it is read: version 2, the child count, the children, then the alignment
    // mode.
    MShape("X").MRidorevaElement::Serialize(ar);
    ar << 2u;
    ar.WriteCount(unsigned(children.size()));
    for (const CObject* child : children)
        ar.WriteObject(child);
    ar << 1u;
    return bytes;
}

TEST_F(ShapeTest, RecordBytesAndVersions)
{
    MShape shape("G");
    shape.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(100, 50), "AB"));
    const QByteArray bytes = shapeBytes(shape);
    // The exact size pins the stored format, so a field added or widened without a new version
    // number fails here.
    ASSERT_EQ(bytes.size(), 131);
    EXPECT_NE(bytes.indexOf("MSimpleLineSegment"), -1);

    MShape nested("N");
    nested.setAlignmentMode(3);
    nested.addElement(new MLabel("7", MPoint(3, 4), 9, "N Label"));
    // A copy is added because the nested shape will delete its child, while the original is a
    // local with its own lifetime.
    nested.addElement(new MShape(shape));
    auto* polygon = new MSimplePolygon(1, "P");
    polygon->addPoint(MPoint(0, 0));
    polygon->addPoint(MPoint(10, 0));
    polygon->addPoint(MPoint(0, 10));
    nested.addElement(polygon);
    nested.addElement(new MSimpleEllipse(MPoint(5, 5), 20, 10, "E"));
    MShape read = readShape(shapeBytes(nested));
    EXPECT_EQ(read.getName(), CString("N"));
    EXPECT_EQ(read.m_alignmentMode, 3);
    ASSERT_EQ(read.count(), 4);
    EXPECT_NE(dynamic_cast<MLabel*>(read.getElement(0)), nullptr);
    EXPECT_NE(dynamic_cast<MShape*>(read.getElement(1)), nullptr);
    EXPECT_NE(dynamic_cast<MSimplePolygon*>(read.getElement(2)), nullptr);
    EXPECT_NE(dynamic_cast<MSimpleEllipse*>(read.getElement(3)), nullptr);
    // Equality and signature compare the complete trees, including details such as the polygon's
    // points that the casts above do not look at.
    EXPECT_TRUE(read == nested);
    EXPECT_EQ(read.getSignature(), nested.getSignature());

    // The alignment mode is the last word; version 1 has none.
    QByteArray version1 = bytes.left(bytes.size() - 4);
    // Byte 26 of this record is the low byte of the version number. Dropping the last four bytes
    // and writing 1 here gives a valid version 1 record, which loads with alignment mode 1 and its
    // child intact.
    version1[26] = 1;
    EXPECT_EQ(readShape(version1).m_alignmentMode, 1);
    EXPECT_EQ(readShape(version1).count(), 1);

    QByteArray version3 = bytes;
    version3[26] = 3;
    // The current version is 2, so a record marked 3 must be refused outright and not read as far
    // as it can be understood.
    EXPECT_THROW(readShape(version3), MLoadingFutureVersionException);

    // A child of a class that is no element is refused, and so is a second reference to one child, which
    // would give it two owners.
    MElementStyle style;
    EXPECT_THROW(readShape(hostileShapeRecord({&style})), MArchiveWrongClass);
    MSimpleLineSegment child;
    EXPECT_THROW(readShape(hostileShapeRecord({&child, &child})), MArchiveBadIndex);
}

TEST_F(ShapeTest, CopiesTakeTheNounAndTheModeAndListTheTree)
{
    MShape shape("S");
    shape.setAlignmentMode(2);
    shape.addElement(segmentNamed("a"));
    MShape copy(shape);
    EXPECT_EQ(copy.getName(), CString("S"));
    EXPECT_EQ(copy.getDescription(), CString());
    EXPECT_EQ(copy.m_alignmentMode, 2);
    // Self-assignment must not clear the children before copying them, or the shape would end up
    // empty.
    copy = copy;
    EXPECT_EQ(copy.count(), 1);
    // Passing a const reference adds a deep copy and returns the new child, so the local copy
    // keeps its own elements and is not owned by the shape.
    MShape* added = shape.addElement(static_cast<const MShape&>(copy));
    EXPECT_EQ(shape.count(), 2);
    EXPECT_NE(added, &copy);

    shape.addElement(segmentNamed("answer"))->m_style = MElementStyle(0x0000C8u, 15, 0);
    const CString listing = shape.dumpShapeNamesStr(0);
    // The listing marks this segment as an answer because of the style set two lines earlier.
    // Ordinary elements show their style in square brackets, while nested shapes show it between
    // asterisks.
    EXPECT_NE(listing.Find(" | answer (MSimpleLineSegment)  - Answer Element\t ["), -1);
    EXPECT_NE(listing.Find(" S (MShape)\t *10 x Black x Solid-Miter-Round*"), -1);
    EXPECT_NE(listing.Find(" | a (MSimpleLineSegment)\t [10 x Black x Solid-Miter-Round]   70 bytes\n"), -1);
}

TEST_F(ShapeTest, DescriptionsFromPartNames)
{
    struct Row
    {
        const char* name;
        std::vector<std::pair<const char*, const char*>> labels;
        std::vector<const char*> others;
        const char* description;
        const char* expected;
    };
    // Parts are recognised by name, with the figure's own name as prefix, and gathered into lists
    // by kind. The pieces of a bracket are not counted again, and a bracket without an angle
    // number is only counted. A description ending in a full stop stands as it is, while an
    // unfinished one is continued with "with".
    const Row rows[] = {
        {"vertex and angle labels",
         {{"PQR Point 1 Label", "P"}, {"PQR Point 2 Label", "Q"}, {"PQR Angle 1 Label", "40"}},
         {},
         "",
         "vertices labeled P, Q; angles labeled 40"},
        {"right-angle marks by angle number",
         {},
         {"PQR Angle 3 Right Angle Bracket", "PQR Angle 3 Right Angle Bracket Part 1", "Right Angle Bracket"},
         "",
         "a right-angle mark at angle 3; 1 right-angle mark"},
        {"unrecognised parts describe themselves", {{"caption", "hello"}}, {}, "", "hello"},
        {"a finished description stands", {{"PQR Point 1 Label", "P"}}, {}, "A rhombus.", "A rhombus."},
        {"a description names the figure",
         {{"PQR Point 1 Label", "P"}},
         {},
         "a kite",
         "a kite with vertices labeled P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MShape shape("PQR");
        shape.setDescription(row.description);
        for (const auto& [name, text] : row.labels) {
            MLabel* label = labelNamed(name);
            label->setDescription(text);
            shape.addElement(label);
        }
        for (const char* name : row.others)
            shape.addElement(new MShape(name));
        // The argument 1 includes answer parts; with 0 they are left out.
        EXPECT_EQ(shape.vnDescribe(1), CString(row.expected));
    }

    MShape finished("F");
    finished.setDescription("A rhombus.");
    auto* diagonals = new MShape("D");
    diagonals->setDescription("Its diagonals are drawn.");
    finished.addElement(diagonals);
    // A finished description stops the part lists, but a child shape with a sentence of its own is
    // still appended after two spaces.
    EXPECT_EQ(finished.vnDescribe(1), CString("A rhombus.  Its diagonals are drawn."));
    // Giving the shape itself the answer colour hides everything below it, including the child
    // whose own style was not changed.
    finished.m_style.setColor(0x0000C8, 255);
    EXPECT_EQ(finished.vnDescribe(0), CString());
    EXPECT_EQ(finished.vnDescribe(1), CString("A rhombus.  Its diagonals are drawn."));

    // Only the descriptions below the shape are cleared; its own text stays.
    finished.vnClearChildDescriptions();
    EXPECT_EQ(finished.getDescription(), CString("A rhombus."));
    EXPECT_EQ(diagonals->getDescription(), CString());

    // A hidden answer label leaves the list it would have joined.
    MShape withAnswer("A");
    MLabel* hidden = labelNamed("A Point 1 Label");
    hidden->setDescription("X");
    hidden->m_style.setColor(0x0000C8, 255);
    withAnswer.addElement(hidden);
    EXPECT_EQ(withAnswer.vnDescribe(0), CString());
    EXPECT_EQ(withAnswer.vnDescribe(1), CString("vertices labeled X"));
}

TEST_F(ShapeTest, TypedNotationGivesWebMath)
{
    // The notation follows a "ManualEdit=" prefix that is matched in any letter case and stripped
    // from the result.
    MShape segmentName("manualedit=[Segment AB]");
    EXPECT_EQ(segmentName.getSpecialManualEditFormat(), CString("[Segment AB]"));
    EXPECT_TRUE(segmentName.canGetForMathJax(MMathJax::TeX));
    EXPECT_NE(segmentName.getForMathJaxInsideMathOnly(MMathJax::TeX).Find("\\overline"), -1);
    MShape arc("ManualEdit=[arc AB]");
    // Arc notation is not available when only AsciiMath is requested, but it is when both formats
    // are allowed.
    EXPECT_FALSE(arc.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_TRUE(arc.canGetForMathJax(MMathJax::Both));
    // A prefix with nothing after it does not count as notation. Text without the square brackets,
    // as in the next check, yields no math.
    EXPECT_FALSE(MShape("ManualEdit=").canManualEdit());
    EXPECT_TRUE(MShape("ManualEdit=line AB").getForMathJaxInsideMathOnly(MMathJax::TeX).IsEmpty());
}

} // namespace
