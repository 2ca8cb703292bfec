#include "math/typeset/MMathObject.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/CString.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/MTypesetUnits.h"
#include "output/VnFontMetrics.h"
#include "output/VnPainter.h"

#include <QFont>

#include <algorithm>
#include <cstdint>
#include <limits>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMathObject, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned objectVersion = 3;
constexpr int simplifiedCompareMode = 600; // SIQUOTIENTOFSUMS

bool isInFamilyTable(int type)
{
    return type >= 108 && type <= 1408 && type % 100 == 8;
}

// A size read from a document may be any int, the most negative one included.
std::int64_t sizeMagnitude(int size)
{
    return size < 0 ? -std::int64_t(size) : std::int64_t(size);
}

// The stored size stays as read, so that the record writes back unchanged; drawing holds it to what the
// metrics measure, which keeps the typesetting arithmetic far from overflow.
int pixelSizeFor(int size)
{
    return int(std::min<std::int64_t>(sizeMagnitude(size), VnFontMetrics::maxPixelSize));
}

} // namespace

MMathObject::MMathObject() = default;

MMathObject::MMathObject(const MMathObject& other)
    : CObject()
    , MPrintable()
{
    copyObject(other);
}

MMathObject::MMathObject(const MExpression& expression, int)
    : m_type(expressionType)
    , m_expression(new MExpression(expression))
{
}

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

MMathObject::~MMathObject()
{
    resetObject();
}

MMathObject& MMathObject::operator=(const MMathObject& other)
{
    if (this != &other) {
        resetObject();
        copyObject(other);
    }
    return *this;
}

void MMathObject::copyObject(const MMathObject& other)
{
    m_type = other.m_type;
    m_baseFontSize = other.m_baseFontSize;
    m_textColor = other.m_textColor;
    m_boldness = other.m_boldness;
    m_italic = other.m_italic;
    m_underline = other.m_underline;
    if (m_type == expressionType && other.m_expression) {
        m_expression = new MExpression(*other.m_expression);
        if (other.m_simplified)
            m_simplified = new MExpression(*other.m_simplified);
    } else if (m_type == textType && other.m_text) {
        m_text = new CString(*other.m_text);
    }
}

void MMathObject::resetObject()
{
    delete m_expression;
    delete m_text;
    delete m_simplified;
    initObject();
}

void MMathObject::initObject()
{
    m_type = emptyType;
    m_expression = nullptr;
    m_text = nullptr;
    m_simplified = nullptr;
    m_baseFontSize = 0;
    m_textColor = 0;
    m_boldness = 400;
    m_italic = 0;
    m_underline = 0;
}

void* MMathObject::getObject() const
{
    if (m_type == expressionType)
        return m_expression;
    if (m_type == textType)
        return m_text;
    return nullptr;
}

CString MMathObject::extractString() const
{
    return m_type == textType && m_text ? *m_text : CString();
}

bool MMathObject::operator==(MMathObject& other)
{
    if (m_type != other.m_type)
        return false;
    if (m_type == textType)
        return m_text && other.m_text && *m_text == *other.m_text;
    if (m_type != expressionType || !m_expression || !other.m_expression)
        return false;
    for (MMathObject* side : {this, &other}) {
        if (!side->m_simplified) {
            side->m_simplified = new MExpression(*side->m_expression);
            side->m_simplified->simplifyExpression(simplifiedCompareMode, nullptr, 0);
        }
    }
    return *m_simplified == *other.m_simplified;
}

CString MMathObject::print() const
{
    if (m_type == expressionType && m_expression)
        return m_expression->print();
    if (m_type == textType && m_text)
        return *m_text;
    return "ILLEGAL MMATHOBJECT (55.3)";
}

void MMathObject::setBaseFontSize(int size)
{
    m_baseFontSize = int(std::min<std::int64_t>(sizeMagnitude(size), std::numeric_limits<int>::max()));
}

bool MMathObject::baseFontSizeIsNormal() const
{
    return m_baseFontSize == 0 || sizeMagnitude(m_baseFontSize) == 240;
}

MTextSize MMathObject::getSize(VnPainter* painter)
{
    CPoint scratch(0, 0);
    if (painter)
        return PDOutput(painter, scratch, 1);
    VnPainter measuring{VnPainter::MeasureTag()};
    prepareOutputPD(&measuring, 0, 1.0);
    return PDOutput(&measuring, scratch, 1);
}

void MMathObject::resetSizeData()
{
    if (m_type == expressionType && m_expression)
        m_expression->resetSizeData();
}

bool MMathObject::containsExpressionType(int kind) const
{
    return m_type == expressionType && m_expression && m_expression->containsType(kind);
}

bool MMathObject::canManualEdit() const
{
    return m_type == expressionType || m_type == textType;
}

CString MMathObject::getManualEditFormat()
{
    if (m_type == expressionType && m_expression)
        return m_expression->getManualEditFormat(1, 0);
    if (m_type == textType && m_text) {
        CString text = *m_text;
        text.Replace("[", "\\[");
        return text;
    }
    return "Internal error 76.";
}

MTextSize MMathObject::PDOutput(VnPainter* painter, CPoint& origin, int measureOnly)
{
    painter->save();
    QFont* font = setBaseFont();
    QFont styled;
    const bool plainStyle = baseFontSizeIsNormal() && m_boldness <= 400 && !m_italic && !m_underline;
    if (!plainStyle) {
        styled = *font;
        styled.setWeight(m_boldness <= 400 ? QFont::Normal : QFont::Bold);
        styled.setItalic(m_italic != 0);
        styled.setUnderline(m_underline != 0);
        if (!baseFontSizeIsNormal())
            styled.setPixelSize(pixelSizeFor(m_baseFontSize));
        font = &styled;
    }
    // A colour that an enclosing caller put on the pen (a red answer) wins over
    // the object's own.
    if (painter->pen().color() == QColor(Qt::black)) {
        QPen pen = painter->pen();
        pen.setColor(QColor(m_textColor & 0xFF, (m_textColor >> 8) & 0xFF, (m_textColor >> 16) & 0xFF));
        painter->setPen(pen);
    }
    MTextSize box;
    if (m_type == expressionType && m_expression)
        box = m_expression->PDOutput(painter, origin, font, 0, 0, 0, measureOnly, 0);
    else if (m_type == textType && m_text)
        box = appendToPD(painter, *font, QString(*m_text), origin, measureOnly);
    painter->restore();
    return box;
}

bool MMathObject::canGetForMathJax(MMathJax::Type type)
{
    if (m_type == textType)
        return true;
    if (m_type != expressionType || !m_expression)
        return false;
    if ((m_boldness > 400 && type == MMathJax::AsciiMath) || m_italic || m_underline)
        return false;
    return m_expression->canGetForMathJax(type);
}

CString MMathObject::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    const bool plainStyle =
        baseFontSizeIsNormal() && m_boldness <= 400 && !m_italic && !m_underline && m_textColor == 0;
    if (!plainStyle || m_type != expressionType || !m_expression || !m_expression->canGetForMathJax(type))
        return CString();
    return m_expression->getForMathJaxInsideMathOnly(type);
}

QList<MExpression*> MMathObject::collectExpressions() const
{
    QList<MExpression*> expressions;
    if (m_type == expressionType && m_expression)
        expressions.append(m_expression);
    return expressions;
}

void MMathObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << objectVersion << static_cast<unsigned>(m_type);
        if (m_type == expressionType && m_expression) {
            ar << *m_expression;
            ar << static_cast<unsigned>(m_simplified ? 1 : 0);
            if (m_simplified)
                ar << *m_simplified;
        } else if (m_type == textType && m_text) {
            ar << *m_text;
        }
        ar << static_cast<unsigned>(m_baseFontSize) << m_textColor << m_boldness
           << static_cast<unsigned>(m_italic) << static_cast<unsigned>(m_underline);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > objectVersion)
        throwLoadingFutureVersionException();
    resetObject();
    unsigned type = 0;
    ar >> type;
    m_type = static_cast<int>(type);
    if (m_type == expressionType) {
        m_expression = new MExpression();
        ar >> *m_expression;
        unsigned hasSimplified = 0;
        ar >> hasSimplified;
        if (hasSimplified) {
            m_simplified = new MExpression();
            ar >> *m_simplified;
        }
    } else if (m_type == textType) {
        m_text = new CString();
        ar >> *m_text;
    } else if (isInFamilyTable(m_type)) {
        MArchiveCreateObjectFailed().raise(); // the other kinds cannot be built here yet
    }
    if (version >= 2) {
        unsigned size = 0;
        ar >> size >> m_textColor;
        m_baseFontSize = static_cast<int>(size);
    }
    if (version >= 3) {
        unsigned italic = 0;
        unsigned underline = 0;
        ar >> m_boldness >> italic >> underline;
        m_italic = static_cast<int>(italic);
        m_underline = static_cast<int>(underline);
    }
}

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
