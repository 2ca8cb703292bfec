/*
 * Manages a fixed row of optional expressions for value objects and offers the text helpers that
 * cut typed math into such parts. Each part is held by its own pointer, and null means missing, a
 * state that copying, archiving and comparison all preserve. The queries skip missing parts,
 * whereas the two completeness tests fail on them. On the text side, words and blocks are located
 * first, and the pieces can then be parsed into expressions to be stored as parts.
 */
#include "math/objects/MExpressionPartsObject.h"

#include "core/CArchive.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"

// All parts start as null. The count must not be negative, since the cast would turn it into a
// huge size.
MExpressionPartsObject::MExpressionPartsObject(int partCount)
    : m_parts(static_cast<std::size_t>(partCount))
{
}

MExpressionPartsObject::MExpressionPartsObject(const MExpressionPartsObject& other)
    : CObject()
    , m_parts(other.m_parts.size())
{
    *this = other;
}

MExpressionPartsObject& MExpressionPartsObject::operator=(const MExpressionPartsObject& other)
{
    if (this == &other)
        return *this;
    // The number of parts follows the source, and each expression is cloned, so the two objects do
    // not share any.
    m_parts.resize(other.m_parts.size());
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        m_parts[i] = other.m_parts[i] ? std::make_unique<MExpression>(*other.m_parts[i]) : nullptr;
    return *this;
}

MExpressionPartsObject::~MExpressionPartsObject() = default;

void MExpressionPartsObject::Serialize(CArchive& ar)
{
    // The number of parts is not written, so the reading object must have been constructed with
    // the same count as the stored one, or the flags and records fall out of step.
    for (std::unique_ptr<MExpression>& part : m_parts) {
        if (ar.IsStoring()) {
            ar << static_cast<unsigned>(part ? 1 : 0);
            if (part)
                ar << *part;
            continue;
        }
        unsigned present = 0;
        ar >> present;
        // Dropped before the flag is examined, so a part absent from the archive does not keep its
        // earlier expression.
        part.reset();
        if (present != 0) {
            part = std::make_unique<MExpression>();
            ar >> *part;
        }
    }
}

bool MExpressionPartsObject::containsExpressionType(int kind) const
{
    for (const std::unique_ptr<MExpression>& part : m_parts) {
        if (part && part->containsType(kind))
            return true;
    }
    return false;
}

bool MExpressionPartsObject::getMaxValue(double& out) const
{
    // The value passed in acts as a floor, because out is raised but not reset: starting at 0,
    // parts -3 and -1 leave it at 0. On a false return it may already hold the value of an earlier
    // part.
    for (const std::unique_ptr<MExpression>& part : m_parts) {
        double value = 0;
        if (!part)
            continue;
        if (!part->getMaxValue(value))
            return false;
        if (value > out)
            out = value;
    }
    return true;
}

void MExpressionPartsObject::resetSizeData()
{
    for (std::unique_ptr<MExpression>& part : m_parts) {
        if (part)
            part->resetSizeData();
    }
}

bool MExpressionPartsObject::eliminateDoubleNegatives()
{
    bool changed = false;
    for (std::unique_ptr<MExpression>& part : m_parts) {
        // The call stands before the ||, so it runs for each present part; with the operands
        // swapped, the first change would stop the rest from being processed.
        if (part)
            changed = part->eliminateDoubleNegatives() || changed;
    }
    return changed;
}

// Takes ownership; a null value makes the part missing. The index is not checked and must lie
// within the part count.
void MExpressionPartsObject::setPart(int i, std::unique_ptr<MExpression> value)
{
    m_parts[static_cast<std::size_t>(i)] = std::move(value);
}

void MExpressionPartsObject::setPart(int i, const MExpression& value)
{
    setPart(i, std::make_unique<MExpression>(value));
}

void MExpressionPartsObject::clearParts()
{
    for (std::unique_ptr<MExpression>& part : m_parts)
        part.reset();
}

bool MExpressionPartsObject::allPresent() const
{
    for (const std::unique_ptr<MExpression>& part : m_parts) {
        if (!part)
            return false;
    }
    return true;
}

bool MExpressionPartsObject::allCompletelyValid() const
{
    // Stricter than allPresent, as each expression must also be completely valid. With no parts at
    // all both return true.
    for (const std::unique_ptr<MExpression>& part : m_parts) {
        if (!part || !part->isCompletelyValid())
            return false;
    }
    return true;
}

bool MExpressionPartsObject::partsEqual(const MExpressionPartsObject& other) const
{
    if (m_parts.size() != other.m_parts.size())
        return false;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const MExpression* a = m_parts[i].get();
        const MExpression* b = other.m_parts[i].get();
        // A part present on one side only makes the objects different; the expressions are
        // compared only when both exist, so null is not dereferenced.
        if ((a == nullptr) != (b == nullptr) || (a && !(*a == *b)))
            return false;
    }
    return true;
}

CString MExpressionPartsObject::bracketed(int i) const
{
    const MExpression* value = part(i);
    return value ? "[" + value->print() + "]" : CString();
}

CString MExpressionPartsObject::typedBody(const char* text)
{
    CString body = text;
    body.Trim(" \t\r\n");
    if (body.GetLength() >= 2 && body[0] == '[' && body[body.GetLength() - 1] == ']')
        body = body.Mid(1, body.GetLength() - 2);
    // Trimmed again because blanks may stand inside the brackets: " [ x + 1 ] " becomes "x + 1".
    body.Trim(" \t\r\n");
    return body;
}

bool MExpressionPartsObject::blockAfterWord(const CString& text, const char* word, CString& inside)
{
    int start = 0;
    int end = 0;
    if (!findMathBlockFollowingWord(text, word, start, end, 0))
        return false;
    // The two positions are those of the delimiters themselves, which are left out: start 3 and
    // end 7 give the three characters from 4 to 6.
    inside = text.Mid(start + 1, end - start - 1);
    return true;
}

int MExpressionPartsObject::findWord(const CString& text, const char* word, int from)
{
    CString lower = text;
    lower.MakeLower();
    CString target = word;
    target.MakeLower();
    int depth = 0;
    // Scanning starts at 0 even when from is larger, so that brackets opened earlier are counted.
    // In "[x to y] to 5", looking for "to" from position 3 gives 9; counting from 3 would miss the
    // opening bracket and match inside it.
    for (int i = 0; i < lower.GetLength(); ++i) {
        const char c = lower[i];
        if (c == '[' || c == '(')
            ++depth;
        else if (c == ']' || c == ')')
            --depth;
        else if (depth == 0 && i >= from && lower.Mid(i, target.GetLength()) == target)
            return i;
    }
    return -1;
}

std::unique_ptr<MExpression> MExpressionPartsObject::parsePart(const CString& text)
{
    CString inner = text;
    inner.Trim(" \t\r\n");
    if (inner.GetLength() >= 2 && inner[0] == '[' && inner[inner.GetLength() - 1] == ']')
        inner = inner.Mid(1, inner.GetLength() - 2);
    inner.Trim(" \t\r\n");
    // Blank text and an empty pair of brackets end here as a missing part, before the expression
    // parser is called.
    if (inner.IsEmpty())
        return nullptr;
    auto expression = std::make_unique<MExpression>(static_cast<const char*>(inner));
    if (!expression->isValid())
        return nullptr;
    return expression;
}

bool MExpressionPartsObject::containsTerm(const MTerm& t, int skippedPart) const
{
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        // The default of -1 equals no index, so nothing is skipped. Passing a part's index leaves
        // that part out of the search.
        if (int(i) != skippedPart && m_parts[i] && m_parts[i]->containsTerm(t))
            return true;
    }
    return false;
}

unsigned MExpressionPartsObject::partSignature(int i) const
{
    const MExpression* p = part(i);
    return p ? p->getSignature() : 0u;
}
