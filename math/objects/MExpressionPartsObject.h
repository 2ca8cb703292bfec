#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "core/VnDepthGuard.h"
#include "output/MTextSize.h"

#include <QList>

#include <memory>
#include <vector>

class CPoint;
class MExpression;
class MTerm;
class QFont;
class VnPainter;

// Deeper than any typed value object; each level costs a full expression parse on the stack.
struct MValueObjectTextNesting : VnDepthLimits
{
    static constexpr int maxDepth = 12;
};

// Common part of the value objects that hold a fixed number of optional expressions (limits, bodies,
// bounds): copying, the archive record, and the queries that visit every part. A missing part is null.
class MExpressionPartsObject : public CObject
{
public:
    explicit MExpressionPartsObject(int partCount);
    MExpressionPartsObject(const MExpressionPartsObject& other);
    MExpressionPartsObject& operator=(const MExpressionPartsObject& other);
    ~MExpressionPartsObject() override;

    // Per part a presence flag, then the expression record when present.
    void Serialize(CArchive& ar) override;

    bool containsExpressionType(int kind) const;
    // Whether a present part other than the skipped one (-1: none) contains the term.
    bool containsTerm(const MTerm& t, int skippedPart = -1) const;
    // The largest value over the present parts; false when one has none.
    bool getMaxValue(double& out) const;
    void resetSizeData();
    bool eliminateDoubleNegatives();
    // The present parts in order (not owned by the list).
    QList<MExpression*> collectExpressions() const;

    // Value-object texts contain expression texts that may again contain value objects; each text
    // constructor holds a guard so that nesting beyond what typed math needs is refused instead of
    // exhausting the stack.
    using NestingGuard = VnDepthGuard<MValueObjectTextNesting>;

    // The position of word (ignoring case) at or after from, outside brackets and parentheses; -1 when
    // it does not occur there.
    static int findWord(const CString& text, const char* word, int from);
    // The typed text without surrounding blanks and without one pair of square brackets around it.
    static CString typedBody(const char* text);
    // The text strictly inside the math block after the word (findMathBlockFollowingWord); false when
    // there is none.
    static bool blockAfterWord(const CString& text, const char* word, CString& inside);
    // The text parsed as an expression after removing one pair of square brackets around it; null when
    // it is not a valid expression.
    static std::unique_ptr<MExpression> parsePart(const CString& text);

protected:
    const MExpression* part(int i) const { return m_parts[static_cast<std::size_t>(i)].get(); }
    // The part's MExpression::getSignature, 0 when it is missing.
    unsigned partSignature(int i) const;
    void setPart(int i, std::unique_ptr<MExpression> value);
    void setPart(int i, const MExpression& value);
    void clearParts();
    // All parts present, and each completely valid.
    bool allPresent() const;
    bool allCompletelyValid() const;
    // The present parts pairwise equal (a part missing on both sides is equal).
    bool partsEqual(const MExpressionPartsObject& other) const;
    // "[" + the part's plain text + "]"; empty for a missing part.
    CString bracketed(int i) const;

private:
    std::vector<std::unique_ptr<MExpression>> m_parts;
};
