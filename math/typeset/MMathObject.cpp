/*
 * Holds one piece of typeset mathematics, text or figure behind a type tag, and gives callers one
 * way to copy, compare, print, measure, draw and store it. The object owns what it holds through
 * one pointer per kind, and many methods switch on m_type and forward to the held object.
 * getObject() returns the pointer that matches the tag; a null there ends those methods before the
 * switch dereferences anything. Font size, colour and style sit beside the held object and take
 * effect in PDOutput(), which both measures and draws. Figures are built on loading by a factory,
 * so that has to be registered before a record with a figure is read.
 */
#include "math/typeset/MMathObject.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/engine/MVar.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/MTypesetUnits.h"
#include "output/VnMeasuringPainter.h"
#include "output/VnPainter.h"

#include <QFont>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMathObject, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Written at the head of each record and checked on loading. Version 2 brought the font size and
// colour, version 3 the boldness, italic and underline, all at the end of the record. A further
// field needs a higher number here and its own version test in Serialize(), or older records would
// be read out of step.
constexpr unsigned mathObjectVersion = 3;
constexpr int simplifiedCompareMode = 600; // SIQUOTIENTOFSUMS
// 720 points, in twips.
constexpr int maxDrawnFontSize = 14400;

// Stays null until setFactory() is called; until then create() returns null and loading a figure
// raises an archive exception.
MMathFigure::Factory g_figureFactory = nullptr;

// |value|, with the one value whose magnitude an int cannot hold kept at the largest.
int magnitude(int value)
{
    // The test has to come before std::abs, whose result is undefined for the smallest int: -240
    // gives 240, while -2147483648 gives 2147483647.
    return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(value);
}

// Deep copy for kinds whose exact class is known. Null stays null, so a tag without a held object
// is copied as just that.
template <class T>
T* copyOf(const T* held)
{
    return held ? new T(*held) : nullptr;
}

// Two missing objects do not count as equal: null on either side, or on both, gives false.
template <class T>
bool heldEqual(const T* a, const T* b)
{
    return a && b && *a == *b;
}

} // namespace

MMathFigure::~MMathFigure() = default;

void MMathFigure::setFactory(Factory factory)
{
    g_figureFactory = factory;
}

// Null when no factory is set, and also when the factory itself returns null for the code, so the
// result must be tested. The loading code keeps the figure in m_figure, which this class deletes.
MMathFigure* MMathFigure::create(int typeCode)
{
    return g_figureFactory ? g_figureFactory(typeCode) : nullptr;
}

MMathObject::MMathObject() = default;

// copyObject() sets the pointer of the copied kind and does not clear the others, so they must all
// be null before the body runs.
MMathObject::MMathObject(const MMathObject& other)
    : CObject()
    , MPrintable()
{
    copyObject(other);
}

// The int argument is not used here. The simplified form is not made here either: operator== makes
// it at the first comparison.
MMathObject::MMathObject(const MExpression& expression, int)
    : m_type(expressionType)
    , m_expression(new MExpression(expression))
{
}

// Like the other constructors that take a const reference, this stores a heap copy of its own, so
// a temporary may be passed.
MMathObject::MMathObject(const CString& text)
    : m_type(textType)
    , m_text(new CString(text))
{
}

MMathObject::MMathObject(const char* text)
    : m_type(textType)
    , m_text(new CString(text))
{
}

MMathObject::MMathObject(const MEquation& equation)
    : m_type(equationType)
    , m_equation(new MEquation(equation))
{
}

MMathObject::MMathObject(const MInequality& inequality)
    : m_type(inequalityType)
    , m_inequality(new MInequality(inequality))
{
}

MMathObject::MMathObject(const MSolutionSet& set)
    : m_type(solutionSetType)
    , m_solutionSet(new MSolutionSet(set))
{
}

MMathObject::MMathObject(const MCompoundInequality& inequality)
    : m_type(compoundInequalityType)
    , m_compoundInequality(new MCompoundInequality(inequality))
{
}

MMathObject::MMathObject(const MOrderedPair& pair)
    : m_type(orderedPairType)
    , m_orderedPair(new MOrderedPair(pair))
{
}

MMathObject::MMathObject(const MVerticalList& lines)
    : m_type(verticalListType)
    , m_verticalList(new MVerticalList(lines))
{
}

MMathObject::MMathObject(const MFancyText& run)
    : m_type(fancyTextType)
    , m_fancyText(new MFancyText(run))
{
}

MMathObject::MMathObject(const MOrderedNTuple& tuple)
    : m_type(orderedNTupleType)
    , m_orderedNTuple(new MOrderedNTuple(tuple))
{
}

MMathObject::MMathObject(const MApproximation& approximation)
    : m_type(approximationType)
    , m_approximation(new MApproximation(approximation))
{
}

// Clones the figure and hands the clone to the pointer constructor below; the caller keeps its own
// figure.
MMathObject::MMathObject(const MMathFigure& figure)
    : MMathObject(figure.cloneFigure())
{
}

// Takes ownership: the figure is deleted with this object, so it must come from new and must not
// be deleted by the caller. The tag comes from the figure and has to be one of the three figure
// types, since getFigure() and copyObject() look at m_figure for those alone. Null makes an empty
// object.
MMathObject::MMathObject(MMathFigure* figure)
    : m_type(figure ? figure->mathObjectType() : emptyType)
    , m_figure(figure)
{
}

// Takes ownership of the list instead of copying it, unlike the constructor from a const
// reference. The address of a local list must not be passed, as the destructor would delete it.
// Null makes an empty object.
MMathObject::MMathObject(MVerticalList* lines)
    : m_type(lines ? verticalListType : emptyType)
    , m_verticalList(lines)
{
}

// Takes over every held pointer and leaves null behind, so the other object's destructor frees
// nothing and the other object is of the empty type. Its style values are copied and stay set
// there. A new pointer member must be added to this list with std::exchange as well, or both
// objects would delete it.
MMathObject::MMathObject(MMathObject&& other) noexcept
    : CObject()
    , MPrintable()
    , m_type(std::exchange(other.m_type, emptyType))
    , m_expression(std::exchange(other.m_expression, nullptr))
    , m_equation(std::exchange(other.m_equation, nullptr))
    , m_inequality(std::exchange(other.m_inequality, nullptr))
    , m_solutionSet(std::exchange(other.m_solutionSet, nullptr))
    , m_text(std::exchange(other.m_text, nullptr))
    , m_compoundInequality(std::exchange(other.m_compoundInequality, nullptr))
    , m_orderedPair(std::exchange(other.m_orderedPair, nullptr))
    , m_verticalList(std::exchange(other.m_verticalList, nullptr))
    , m_fancyText(std::exchange(other.m_fancyText, nullptr))
    , m_figure(std::exchange(other.m_figure, nullptr))
    , m_orderedNTuple(std::exchange(other.m_orderedNTuple, nullptr))
    , m_approximation(std::exchange(other.m_approximation, nullptr))
    , m_simplified(std::exchange(other.m_simplified, nullptr))
    , m_baseFontSize(other.m_baseFontSize)
    , m_textColor(other.m_textColor)
    , m_boldness(other.m_boldness)
    , m_italic(other.m_italic)
    , m_underline(other.m_underline)
{
}

MMathObject::~MMathObject()
{
    resetObject();
}

MMathObject& MMathObject::operator=(const MMathObject& other)
{
    // Without this test, assigning an object to itself would delete its content before copying it.
    if (this != &other) {
        resetObject();
        copyObject(other);
    }
    return *this;
}

// Frees nothing and clears nothing, so the target must be freshly made or just reset. Only the
// pointer that belongs to the tag is copied.
void MMathObject::copyObject(const MMathObject& other)
{
    m_type = other.m_type;
    m_baseFontSize = other.m_baseFontSize;
    m_textColor = other.m_textColor;
    m_boldness = other.m_boldness;
    m_italic = other.m_italic;
    m_underline = other.m_underline;
    switch (m_type) {
    case expressionType:
        m_expression = copyOf(other.m_expression);
        // The cached simplified form goes along, which saves the copy from simplifying again at
        // its first comparison.
        m_simplified = copyOf(other.m_simplified);
        break;
    case equationType:
        m_equation = copyOf(other.m_equation);
        break;
    case inequalityType:
        m_inequality = copyOf(other.m_inequality);
        break;
    case solutionSetType:
        m_solutionSet = copyOf(other.m_solutionSet);
        break;
    case textType:
        m_text = copyOf(other.m_text);
        break;
    case graphType:
    case lineGraphType:
    case shapeType:
        // m_figure points to a base class, so the figure has to make the copy itself; copyOf()
        // works with the declared type and could not reproduce the real one.
        m_figure = other.m_figure ? other.m_figure->cloneFigure() : nullptr;
        break;
    case compoundInequalityType:
        m_compoundInequality = copyOf(other.m_compoundInequality);
        break;
    case orderedPairType:
        m_orderedPair = copyOf(other.m_orderedPair);
        break;
    case verticalListType:
        m_verticalList = copyOf(other.m_verticalList);
        break;
    case fancyTextType:
        m_fancyText = copyOf(other.m_fancyText);
        break;
    case orderedNTupleType:
        m_orderedNTuple = copyOf(other.m_orderedNTuple);
        break;
    case approximationType:
        m_approximation = copyOf(other.m_approximation);
        break;
    default:
        break;
    }
}

// Deletes all the pointers without asking the tag, which works because deleting null does nothing.
// The members are left dangling, so initObject() or the end of the object's life must follow at
// once.
void MMathObject::deleteHeld()
{
    delete m_expression;
    delete m_equation;
    delete m_inequality;
    delete m_solutionSet;
    delete m_text;
    delete m_compoundInequality;
    delete m_orderedPair;
    delete m_verticalList;
    delete m_fancyText;
    delete m_figure;
    delete m_orderedNTuple;
    delete m_approximation;
    delete m_simplified;
}

void MMathObject::resetObject()
{
    deleteHeld();
    initObject();
}

// Sets the pointers to null without freeing them; called without deleteHeld() first, it would leak
// the held object. The style goes back to its defaults too: size 0 stands for the normal size, 400
// for normal weight and colour 0 for black.
void MMathObject::initObject()
{
    m_type = emptyType;
    m_expression = nullptr;
    m_equation = nullptr;
    m_inequality = nullptr;
    m_solutionSet = nullptr;
    m_text = nullptr;
    m_compoundInequality = nullptr;
    m_orderedPair = nullptr;
    m_verticalList = nullptr;
    m_fancyText = nullptr;
    m_figure = nullptr;
    m_orderedNTuple = nullptr;
    m_approximation = nullptr;
    m_simplified = nullptr;
    m_baseFontSize = 0;
    m_textColor = 0;
    m_boldness = 400;
    m_italic = 0;
    m_underline = 0;
}

// The result is untyped and must be cast to the exact class for the tag. To use a relation through
// its base class, take getRelation(), which converts the pointer properly. Null means the empty
// type, a tag with no held object, or a type number not listed here, which a loaded record can
// bring in.
void* MMathObject::getObject() const
{
    switch (m_type) {
    case expressionType:
        return m_expression;
    case equationType:
        return m_equation;
    case inequalityType:
        return m_inequality;
    case solutionSetType:
        return m_solutionSet;
    case textType:
        return m_text;
    case graphType:
    case lineGraphType:
    case shapeType:
        return m_figure;
    case compoundInequalityType:
        return m_compoundInequality;
    case orderedPairType:
        return m_orderedPair;
    case verticalListType:
        return m_verticalList;
    case fancyTextType:
        return m_fancyText;
    case orderedNTupleType:
        return m_orderedNTuple;
    case approximationType:
        return m_approximation;
    default:
        return nullptr;
    }
}

MMathFigure* MMathObject::getFigure() const
{
    return m_type == graphType || m_type == lineGraphType || m_type == shapeType ? m_figure : nullptr;
}

// Gives the three relation kinds one base class, so the default branches of the other switches can
// treat them alike. It is null for all other kinds.
MBinaryRelation* MMathObject::getRelation() const
{
    switch (m_type) {
    case equationType:
        return m_equation;
    case inequalityType:
        return m_inequality;
    case approximationType:
        return m_approximation;
    default:
        return nullptr;
    }
}

// Reads plain text only. Styled text gives an empty string here, although isString() and
// getSignature() do look into it.
CString MMathObject::extractString() const
{
    return m_type == textType && m_text ? *m_text : CString();
}

// Anything that is not an expression gives the expression 0, which cannot be told from a real 0;
// check the type first where the difference matters.
MExpression MMathObject::extractExpression() const
{
    return m_type == expressionType && m_expression ? *m_expression : MExpression(0L);
}

// The free forms accept a null object and answer as for an object of the wrong kind: an empty
// string here, the expression 0 below.
CString extractString(const MMathObject* object)
{
    return object ? object->extractString() : CString();
}

MExpression extractExpression(const MMathObject* object)
{
    return object ? object->extractExpression() : MExpression(0L);
}

// Not const on either side, because comparing two expressions may fill m_simplified in both.
bool MMathObject::operator==(MMathObject& other)
{
    // Kinds are not converted: a plain text and a styled text with the same words are unequal.
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case expressionType: {
        if (!m_expression || !other.m_expression)
            return false;
        // Subscripts compare subscripts of their own letters when simplified.
        const VnDepthGuard<MSubscriptWork> work;
        // Past the nesting limit the trees are compared as they stand, which ends the recursion
        // through simplification. At that depth, expressions that would match only after
        // simplifying count as different.
        if (work.pastLimit())
            return m_expression->treeEqualExact(*other.m_expression);
        // The simplification works on a copy, so the expression that is shown keeps its form. The
        // result stays until the object is reset, and is copied and stored with it; later
        // comparisons cost no further simplification.
        for (MMathObject* side : {this, &other}) {
            if (!side->m_simplified) {
                side->m_simplified = new MExpression(*side->m_expression);
                side->m_simplified->simplifyExpression(simplifiedCompareMode, nullptr, 0);
            }
        }
        return *m_simplified == *other.m_simplified;
    }
    case equationType:
        return heldEqual(m_equation, other.m_equation);
    case inequalityType:
        return heldEqual(m_inequality, other.m_inequality);
    case solutionSetType:
        return heldEqual(m_solutionSet, other.m_solutionSet);
    case textType:
        return heldEqual(m_text, other.m_text);
    case graphType:
    case lineGraphType:
    case shapeType:
        return m_figure && other.m_figure && m_figure->equalsFigure(*other.m_figure);
    case compoundInequalityType:
        return heldEqual(m_compoundInequality, other.m_compoundInequality);
    case orderedPairType:
        return heldEqual(m_orderedPair, other.m_orderedPair);
    case verticalListType:
        return heldEqual(m_verticalList, other.m_verticalList);
    case fancyTextType:
        return heldEqual(m_fancyText, other.m_fancyText);
    case orderedNTupleType:
        return heldEqual(m_orderedNTuple, other.m_orderedNTuple);
    case approximationType:
        return heldEqual(m_approximation, other.m_approximation);
    // Two empty objects end up here and are unequal, as are two objects with the same unlisted
    // type number.
    default:
        return false;
    }
}

CString MMathObject::print() const
{
    // Covers the empty type, a missing held object and an unlisted type number, so the cases below
    // may dereference their pointers freely.
    if (!getObject())
        return "ILLEGAL MMATHOBJECT (55.3)";
    switch (m_type) {
    case expressionType:
        return m_expression->print();
    case solutionSetType:
        return m_solutionSet->print();
    case textType:
        return *m_text;
    case graphType:
        return "(GRAPH)";
    case lineGraphType:
        return "(LINE GRAPH)";
    case compoundInequalityType:
        return m_compoundInequality->print();
    case orderedPairType:
        return m_orderedPair->print();
    case verticalListType:
        return "(VERTICAL LIST)";
    case fancyTextType:
        return m_fancyText->m_text;
    case shapeType:
        return "(Shape)";
    case orderedNTupleType:
        return m_orderedNTuple->print();
    default:
        // Of the kinds for which getObject() is not null, only the three relations are left here,
        // so getRelation() cannot be null. A new kind added to getObject() needs its own case
        // above, or this line would dereference null.
        return getRelation()->print();
    }
}

// Differs from print() in quoting plain text and in showing the content of lists and shapes. The
// indent reaches vertical lists only; a shape is given an empty one.
CString MMathObject::dump(const CString& indent) const
{
    if (!getObject())
        return print();
    switch (m_type) {
    case textType:
        return "\"" + *m_text + "\"";
    case graphType:
        return "(Graph)";
    case lineGraphType:
        return "(Line graph)";
    case verticalListType:
        return m_verticalList->dump(indent);
    case shapeType:
        return m_figure->dump(CString());
    default:
        return print();
    }
}

// PDOutput() hands a vertical list no font, so the size must be passed on to the list here; the
// four setters below do the same for their values. This object keeps the size without its sign,
// while the list receives the number as given.
void MMathObject::setBaseFontSize(int size)
{
    m_baseFontSize = magnitude(size);
    if (getVerticalList())
        m_verticalList->setBaseFontSize(size);
}

void MMathObject::setTextColor(unsigned colour)
{
    m_textColor = colour;
    if (getVerticalList())
        m_verticalList->setTextColor(colour);
}

void MMathObject::setTextBoldness(long boldness)
{
    m_boldness = boldness;
    if (getVerticalList())
        m_verticalList->setTextBoldness(boldness);
}

void MMathObject::makeTextItalic(int italic)
{
    m_italic = italic;
    if (getVerticalList())
        m_verticalList->makeTextItalic(italic);
}

void MMathObject::makeTextUnderlined(int underline)
{
    m_underline = underline;
    if (getVerticalList())
        m_verticalList->makeTextUnderlined(underline);
}

bool MMathObject::baseFontSizeIsNormal() const
{
    // 240 twips are 12 points, at 20 twips to the point. The sign is dropped again because
    // Serialize() stores a loaded size without going through the setter.
    return m_baseFontSize == 0 || magnitude(m_baseFontSize) == 240;
}

// Decides whether PDOutput() needs a font of its own. Colour is left out because it goes on the
// pen, not into the font. Weights below 400 count as normal, in step with the weight chosen there.
bool MMathObject::hasDefaultFontStyle() const
{
    return baseFontSizeIsNormal() && m_boldness <= 400 && !m_italic && !m_underline;
}

// Runs the drawing code in measuring mode, so size and drawing come from the same path. The
// scratch origin keeps any movement of the position away from the caller. Without a painter, a
// measuring painter made for this call is used.
MTextSize MMathObject::getSize(VnPainter* painter)
{
    CPoint scratch(0, 0);
    if (painter)
        return PDOutput(painter, scratch, 1);
    const VnMeasuringPainter measuring;
    return PDOutput(measuring.get(), scratch, 1);
}

void MMathObject::resetSizeData()
{
    if (!getObject())
        return;
    switch (m_type) {
    case expressionType:
        m_expression->resetSizeData();
        break;
    case solutionSetType:
        m_solutionSet->resetSizeData();
        break;
    case compoundInequalityType:
        m_compoundInequality->resetSizeData();
        break;
    case orderedPairType:
        m_orderedPair->resetSizeData();
        break;
    case verticalListType:
        m_verticalList->resetSizeData();
        break;
    case shapeType:
        m_figure->resetSizeData();
        break;
    case orderedNTupleType:
        m_orderedNTuple->resetSizeData();
        break;
    default:
        // Texts, graphs and line graphs also come to this branch and have no relation, so the null
        // test is needed here, unlike in print().
        if (MBinaryRelation* relation = getRelation())
            relation->resetSizeData();
        break;
    }
}

bool MMathObject::containsIllegalExpression() const
{
    if (!getObject())
        return false;
    switch (m_type) {
    case expressionType:
        return !m_expression->isCompletelyValid();
    case solutionSetType:
        return m_solutionSet->containsIllegalExpression();
    case compoundInequalityType:
        return m_compoundInequality->containsIllegalExpression();
    case orderedPairType:
        return m_orderedPair->containsIllegalExpression();
    case verticalListType:
        return m_verticalList->containsIllegalExpression();
    case shapeType:
        return m_figure->containsIllegalExpression();
    case orderedNTupleType:
        return m_orderedNTuple->containsIllegalExpression();
    default:
        // Texts, graphs and line graphs have no relation and answer false.
        return getRelation() && getRelation()->containsIllegalExpression();
    }
}

// The kind is an expression type such as ETSUM, not one of this class's own type tags.
bool MMathObject::containsExpressionType(int kind) const
{
    if (!getObject())
        return false;
    switch (m_type) {
    case expressionType:
        return m_expression->containsType(kind);
    case solutionSetType:
        return m_solutionSet->containsExpressionType(kind);
    case compoundInequalityType:
        return m_compoundInequality->containsExpressionType(kind);
    case orderedPairType:
        return m_orderedPair->containsExpressionType(kind);
    case verticalListType:
        return m_verticalList->containsExpressionType(kind);
    case shapeType:
        return m_figure->containsExpressionType(kind);
    case orderedNTupleType:
        return m_orderedNTuple->containsExpressionType(kind);
    default:
        return getRelation() && getRelation()->containsType(kind);
    }
}

// When nothing is held, or for texts, graphs and line graphs, the result is false and out is not
// touched, so the caller must test the result before using it.
bool MMathObject::getMaxValue(double& out) const
{
    if (!getObject())
        return false;
    switch (m_type) {
    case expressionType:
        return m_expression->getMaxValue(out);
    case solutionSetType:
        return m_solutionSet->getMaxValue(out);
    case compoundInequalityType:
        return m_compoundInequality->getMaxValue(out);
    case orderedPairType:
        return m_orderedPair->getMaxValue(out);
    case verticalListType:
        return m_verticalList->getMaxValue(out);
    case shapeType:
        return m_figure->getMaxValue(out);
    case orderedNTupleType:
        return m_orderedNTuple->getMaxValue(out);
    default:
        return getRelation() && getRelation()->getMaxValue(out);
    }
}

bool MMathObject::changesWithLineThicknessPreference() const
{
    if (getVerticalList())
        return m_verticalList->changesWithLineThicknessPreference();
    return m_type == shapeType && m_figure && m_figure->changesWithLineThicknessPreference();
}

// For most kinds the tag alone decides, even if the held object is missing. A list is asked about
// its content, and a solution set counts only when it lists at least one solution.
bool MMathObject::containsMExpression() const
{
    switch (m_type) {
    case expressionType:
    case equationType:
    case inequalityType:
    case compoundInequalityType:
    case orderedPairType:
    case orderedNTupleType:
    case approximationType:
        return true;
    case verticalListType:
        return m_verticalList && m_verticalList->containsMExpression();
    case solutionSetType:
        return m_solutionSet && m_solutionSet->getMeaning() == MSolutionSet::listed &&
               m_solutionSet->count() > 0;
    default:
        return false;
    }
}

int MMathObject::getSignature() const
{
    // 99 stands for an object that holds nothing.
    if (!getObject())
        return 99;
    switch (m_type) {
    case expressionType:
        return int(m_expression->getSignature());
    case solutionSetType:
        return m_solutionSet->getSignature();
    case textType:
        return getStringSignature(*m_text);
    case graphType:
    case lineGraphType:
    case shapeType:
        // All figures of one type share this value, so equal signatures do not show that two
        // figures are equal; operator== has to decide that.
        return m_type;
    case compoundInequalityType:
        return m_compoundInequality->getSignature();
    case orderedPairType:
        return m_orderedPair->getSignature();
    case verticalListType:
        return m_verticalList->getSignature();
    case fancyTextType:
        return getStringSignature(m_fancyText->m_text);
    case orderedNTupleType:
        return m_orderedNTuple->getSignature();
    default:
        return getRelation()->getSignature();
    }
}

// Looks into plain and styled text alike; other kinds never match. The word wrap finds line feeds
// this way, with isString("\n", 1).
bool MMathObject::isString(const CString& text, int caseSensitive) const
{
    const CString* held = m_type == textType                       ? m_text
                          : m_type == fancyTextType && m_fancyText ? &m_fancyText->m_text
                                                                   : nullptr;
    if (!held)
        return false;
    return caseSensitive ? *held == text : held->CompareNoCase(text) == 0;
}

void MMathObject::changeToRed()
{
    if (getVerticalList())
        m_verticalList->changeToRed();
    else if (getFancyText())
        m_fancyText->m_colour = 255;
    else if (getFigure())
        m_figure->changeToRed();
}

QList<MExpression*> MMathObject::collectExpressions() const
{
    if (!getObject())
        return {};
    switch (m_type) {
    case expressionType:
        // This is the held expression itself, not a copy: the caller must not delete it, and the
        // pointer ends with this object's content.
        return {m_expression};
    case solutionSetType:
        return m_solutionSet->collectExpressions();
    case compoundInequalityType:
        return m_compoundInequality->collectExpressions();
    case orderedPairType:
        return m_orderedPair->collectExpressions();
    case verticalListType:
        return m_verticalList->collectExpressions();
    case shapeType:
        return m_figure->collectExpressions();
    case orderedNTupleType:
        return m_orderedNTuple->collectExpressions();
    default:
        return getRelation() ? getRelation()->collectExpressions() : QList<MExpression*>();
    }
}

// Draws at origin, or only measures when measureOnly is set, and returns the size in both cases.
// The pen changes lie between save() and restore(), so they do not reach what is drawn next; a
// return added in between would leave the painter's saved states unbalanced.
MTextSize MMathObject::PDOutput(VnPainter* painter, CPoint& origin, int measureOnly)
{
    painter->save();
    QFont* font = setBaseFont();
    // Made only when wanted: a default font is the application's, behind a lock every measuring thread takes.
    std::optional<QFont> styled;
    if (!hasDefaultFontStyle()) {
        // The style goes on a copy, which leaves the font from setBaseFont() unchanged. Weights
        // have two steps: 400 or less is normal, 401 and above is bold. A size of 20000 is drawn
        // as 14400.
        styled.emplace(*font);
        styled->setWeight(m_boldness <= 400 ? QFont::Normal : QFont::Bold);
        styled->setItalic(m_italic != 0);
        styled->setUnderline(m_underline != 0);
        // A size from a damaged record is kept but drawn no larger than any real text.
        if (!baseFontSizeIsNormal())
            styled->setPixelSize(std::min(magnitude(m_baseFontSize), maxDrawnFontSize));
        // The pointer leads into the optional, which is declared outside this block so that the
        // font lives until the drawing below is done.
        font = &*styled;
    }
    // A colour that an enclosing caller put on the pen (a red answer) wins over the object's own.
    if (painter->pen().color() == QColor(Qt::black)) {
        // The colour is unpacked from the lowest byte up as red, green and blue: 0xFF8000 gives
        // red 0, green 128 and blue 255.
        QPen pen = painter->pen();
        pen.setColor(
            QColor(int(m_textColor & 0xFF), int((m_textColor >> 8) & 0xFF), int((m_textColor >> 16) & 0xFF)));
        painter->setPen(pen);
    }
    MTextSize box;
    // With nothing held, the size stays as MTextSize makes it by default, and the painter is still
    // restored below.
    if (getObject()) {
        switch (m_type) {
        case expressionType:
            box = m_expression->PDOutput(painter, origin, font, 0, 0, 0, measureOnly, 0);
            break;
        case solutionSetType:
            box = m_solutionSet->PDOutput(painter, origin, font, measureOnly);
            break;
        case textType:
            box = appendToPD(painter, *font, QString(*m_text), origin, measureOnly);
            break;
        case graphType: {
            // The plane hangs below the baseline.
            const MTextSize size = m_figure->outputFigure(painter, origin, measureOnly);
            box = MTextSize(size.width(), size.height(), size.height());
            if (!measureOnly)
                origin.x += int(size.width());
            break;
        }
        case lineGraphType: {
            // The ascent must be known before drawing, so the figure is first measured with a
            // scratch origin. With y at 100 and an ascent of 30 it is drawn from 130; the 30 is
            // then taken off again and x moves on by the width.
            CPoint scratch(0, 0);
            box = m_figure->outputFigure(painter, scratch, 1);
            if (!measureOnly) {
                origin.y += int(box.ascent());
                m_figure->outputFigure(painter, origin, 0);
                origin.y -= int(box.ascent());
                origin.x += int(box.width());
            }
            break;
        }
        case compoundInequalityType:
            box = m_compoundInequality->PDOutput(painter, origin, font, measureOnly);
            break;
        case orderedPairType:
            box = m_orderedPair->PDOutput(painter, origin, font, measureOnly);
            break;
        case verticalListType:
            // No font is passed: the style reached the list earlier through the setters.
            box = m_verticalList->PDOutputEx(painter, origin, measureOnly, 0);
            break;
        case fancyTextType:
            box = m_fancyText->PDOutput(painter, origin, measureOnly);
            break;
        case shapeType:
            box = m_figure->outputFigure(painter, origin, measureOnly);
            break;
        case orderedNTupleType:
            box = m_orderedNTuple->PDOutput(painter, origin, font, measureOnly);
            break;
        default:
            // As in print(), a held object that gets this far is a relation.
            box = getRelation()->PDOutput(painter, origin, font, measureOnly);
            break;
        }
    }
    painter->restore();
    return box;
}

// Stores or loads according to the archive. A record is the version, the type, the held object and
// then the style fields; both halves must keep the same order and the same field types.
void MMathObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << mathObjectVersion << static_cast<unsigned>(m_type);
        if (getObject()) {
            switch (m_type) {
            case expressionType:
                // The flag tells the loading side whether a simplified form follows.
                ar << *m_expression << static_cast<unsigned>(m_simplified ? 1 : 0);
                if (m_simplified)
                    ar << *m_simplified;
                break;
            case equationType:
                ar << *m_equation;
                break;
            case inequalityType:
                ar << *m_inequality;
                break;
            case solutionSetType:
                ar << *m_solutionSet;
                break;
            case approximationType:
                ar << *m_approximation;
                break;
            case textType:
                ar << *m_text;
                break;
            case graphType:
            case lineGraphType:
            case shapeType:
                m_figure->serializeInMathObject(ar);
                break;
            case compoundInequalityType:
                m_compoundInequality->Serialize(ar);
                break;
            case orderedPairType:
                m_orderedPair->Serialize(ar);
                break;
            case verticalListType:
                m_verticalList->Serialize(ar);
                break;
            case fancyTextType:
                m_fancyText->Serialize(ar);
                break;
            case orderedNTupleType:
                m_orderedNTuple->Serialize(ar);
                break;
            default:
                break;
            }
        }
        // Size, italic and underline go out as unsigned and are cast back to int on loading, so a
        // negative value survives the round trip.
        ar << static_cast<unsigned>(m_baseFontSize) << m_textColor << static_cast<long>(int(m_boldness))
           << static_cast<unsigned>(m_italic) << static_cast<unsigned>(m_underline);
        return;
    }
    unsigned version = 0;
    ar >> version;
    // This comes before the reset, so a record from a newer version raises its exception while the
    // object still has its old content.
    if (version > mathObjectVersion)
        throwLoadingFutureVersionException();
    // Frees the old content and sets the default style, which fields absent from an older record
    // then keep.
    resetObject();
    // Lives until the end of the load and so spans the records nested in this one, such as the
    // objects in the lines of a vertical list.
    const MRecordNestingGuard nesting;
    unsigned type = 0;
    ar >> type;
    // The number is taken as read. One without a case below creates no held object, so getObject()
    // returns null and the object prints and draws as if it were empty.
    m_type = static_cast<int>(type);
    switch (m_type) {
    case expressionType: {
        // Each new object is put into its member before it is read, so that the destructor frees
        // it if reading throws.
        m_expression = new MExpression();
        ar >> *m_expression;
        unsigned hasSimplified = 0;
        ar >> hasSimplified;
        if (hasSimplified) {
            m_simplified = new MExpression();
            ar >> *m_simplified;
        }
        break;
    }
    case equationType:
        m_equation = new MEquation();
        ar >> *m_equation;
        break;
    case inequalityType:
        m_inequality = new MInequality();
        ar >> *m_inequality;
        break;
    case solutionSetType:
        m_solutionSet = new MSolutionSet();
        ar >> *m_solutionSet;
        break;
    case approximationType:
        m_approximation = new MApproximation();
        ar >> *m_approximation;
        break;
    case textType:
        m_text = new CString();
        ar >> *m_text;
        break;
    case graphType:
    case lineGraphType:
    case shapeType:
        // The archive gives just a type number, and the factory turns it into a figure of the
        // right class. A null result has to raise here, because the figure's own data comes next
        // and could not be read or skipped.
        m_figure = MMathFigure::create(m_type);
        if (!m_figure)
            MArchiveCreateObjectFailed().raise();
        m_figure->serializeInMathObject(ar);
        break;
    case compoundInequalityType:
        m_compoundInequality = new MCompoundInequality();
        m_compoundInequality->Serialize(ar);
        break;
    case orderedPairType:
        m_orderedPair = new MOrderedPair();
        m_orderedPair->Serialize(ar);
        break;
    case verticalListType:
        m_verticalList = new MVerticalList();
        m_verticalList->Serialize(ar);
        break;
    case fancyTextType:
        m_fancyText = new MFancyText("", 3, 12, "Times New Roman", 0);
        m_fancyText->Serialize(ar);
        break;
    case orderedNTupleType:
        m_orderedNTuple = new MOrderedNTuple();
        m_orderedNTuple->Serialize(ar);
        break;
    default:
        break;
    }
    // A version 1 record ends before these fields, so size 0 and colour 0 remain from the reset. A
    // version 2 record stops after them and keeps weight 400 with no italic or underline.
    if (version >= 2) {
        unsigned size = 0;
        ar >> size >> m_textColor;
        m_baseFontSize = static_cast<int>(size);
    }
    if (version >= 3) {
        long boldness = 400;
        unsigned italic = 0;
        unsigned underline = 0;
        ar >> boldness >> italic >> underline;
        m_boldness = boldness;
        m_italic = static_cast<int>(italic);
        m_underline = static_cast<int>(underline);
    }
}

// The direction comes from the archive's own state, not from the operator: both operators make the
// same Serialize() call. The object is not const because that method also loads.
CArchive& operator<<(CArchive& ar, MMathObject& object)
{
    object.Serialize(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, MMathObject& object)
{
    object.Serialize(ar);
    return ar;
}
