// Cutting objects for word wrap: text at word breaks to fit a width and at line feeds, sums between terms.

#include "core/CPoint.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnMeasuringPainter.h"
#include "output/VnPainter.h"

#include <QFont>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The longest prefix ending at a break that still fits into maxWidth when measured in font: its length,
// 0 when none fits. With forceFirstWord the first word counts as fitting.
int lastFittingBreak(VnPainter* painter, const QFont& font, const CString& text, int maxWidth,
                     int forceFirstWord)
{
    int start = forceFirstWord ? getNextBreakLocation(text, 0) : 0;
    if (start < 1)
        start = 0;
    const int length = text.GetLength();
    for (;;) {
        const int next = getNextBreakLocation(text, start + 1);
        CPoint scratch(0, 0);
        const MTextSize prefix = appendToPD(painter, font, QString(text.Left(next)), scratch, 1);
        if (prefix.width() > maxWidth || next >= length)
            return start;
        start = next;
    }
}

// The sum of terms first to end of the present terms, or the term itself for one.
MExpression* partialSum(const std::vector<const MExpression*>& terms, std::size_t first, std::size_t end)
{
    if (end - first == 1)
        return new MExpression(*terms[first]);
    auto* sum = new MExpression(ETSUM, new MExpression(*terms[first]), new MExpression(*terms[first + 1]));
    for (std::size_t i = first + 2; i < end; ++i)
        sum->children.append(new MExpression(*terms[i]));
    return sum;
}

// A piece of a wide expression written on one line: a text (a parenthesis, a fraction's slash) or a term. A
// line may break before a piece that starts a term of a sum.
struct LinearPiece
{
    CString text;
    std::shared_ptr<MExpression> term;
    // Terms of one sum that stand side by side are drawn as one partial sum, so that its signs are its own.
    int sum = -1;
    bool breakBefore = false;
    // A break here ends the line with the plus.
    bool plusAtBreak = false;
    // The sign between two terms drawn apart, left out where the line breaks.
    bool droppedAtBreak = false;
};

// Deeper nesting than this is drawn as it stands.
constexpr int maxLinearDepth = 64;
// A line that cannot break is drawn smaller until it fits, down to this size in twips.
constexpr int smallestShrunkSize = 1;

// Writes a wide expression on one line as pieces: a sum's terms apart, a fraction as
// (numerator)/(denominator), a root as its sign and parentheses, a factor in parentheses; whatever fits the
// width stays whole.
class LinearWriter
{
public:
    LinearWriter(int width, std::function<long(const MExpression&)> widthOf)
        : m_width(width)
        , m_widthOf(std::move(widthOf))
    {
    }

    std::vector<LinearPiece> pieces;

    void write(const MExpression& node, int depth)
    {
        const int type = node.getType();
        const bool opens = depth < maxLinearDepth && (type == ETSUM || type == ETPRODUCT ||
                                                      type == ETQUOTIENT || type == ETROOT || type == ETABS);
        if (!opens || fits(node)) {
            addTerm(node, -1);
            return;
        }
        if (type == ETSUM)
            writeSum(node, depth);
        else if (type == ETPRODUCT)
            writeProduct(node, depth);
        else if (type == ETQUOTIENT && node.getChild(0) && node.getChild(1)) {
            addText("(");
            write(*node.getChild(0), depth + 1);
            addText(")/(");
            write(*node.getChild(1), depth + 1);
            addText(")");
        } else if (type == ETROOT && node.getChild(0) && node.getChild(1)) {
            const MExpression* index = node.getChild(0);
            const bool square = *index == MExpression(2);
            addText(square ? "\xe2\x88\x9a(" : "(");
            write(*node.getChild(1), depth + 1);
            addText(square ? CString(")") : CString(")^(1/") + index->print() + ")");
        } else if (type == ETABS && node.getChild(0)) {
            addText("|");
            write(*node.getChild(0), depth + 1);
            addText("|");
        } else {
            addTerm(node, -1);
        }
    }

private:
    bool fits(const MExpression& node) const { return m_widthOf(node) < m_width; }

    void addText(const CString& text)
    {
        LinearPiece piece;
        piece.text = text;
        pieces.push_back(piece);
    }

    LinearPiece& addTerm(const MExpression& node, int sum)
    {
        LinearPiece piece;
        piece.term = std::make_shared<MExpression>(node);
        piece.sum = sum;
        pieces.push_back(piece);
        return pieces.back();
    }

    void writeSum(const MExpression& sum, int depth)
    {
        const int id = m_sums++;
        bool previousWhole = false;
        bool first = true;
        for (int i = 0; i < sum.children.count(); ++i) {
            const MExpression* term = sum.children[i];
            if (!term)
                continue;
            const bool whole = fits(*term);
            const bool negative = term->startsNegative();
            if (!first && whole && previousWhole) {
                LinearPiece& piece = addTerm(*term, id);
                piece.breakBefore = true;
                piece.plusAtBreak = !negative;
            } else {
                const MExpression* shown = term;
                MExpression negated(*term);
                if (!first) {
                    // A term drawn apart from the one before carries its sign as a text; a minus stays
                    // at the start of the next line where the line breaks.
                    LinearPiece sign;
                    sign.breakBefore = true;
                    if (!negative) {
                        sign.text = " + ";
                        sign.plusAtBreak = true;
                        sign.droppedAtBreak = true;
                    } else if (negated.changeSignNextTerm()) {
                        sign.text = " \xe2\x88\x92 ";
                        shown = &negated;
                    } else {
                        sign.text = " ";
                        sign.droppedAtBreak = true;
                    }
                    pieces.push_back(sign);
                }
                if (whole)
                    addTerm(*shown, id);
                else
                    write(*shown, depth + 1);
            }
            previousWhole = whole;
            first = false;
        }
    }

    // Factors that fit stay together as a product; a wide one is written apart, a sum in parentheses.
    void writeProduct(const MExpression& product, int depth)
    {
        std::vector<const MExpression*> together;
        const auto flush = [&] {
            if (together.empty())
                return;
            if (together.size() == 1) {
                addTerm(*together[0], -1);
            } else {
                MExpression part(ETPRODUCT, new MExpression(*together[0]), new MExpression(*together[1]));
                for (std::size_t i = 2; i < together.size(); ++i)
                    part.children.append(new MExpression(*together[i]));
                addTerm(part, -1);
            }
            together.clear();
        };
        for (int i = 0; i < product.children.count(); ++i) {
            const MExpression* factor = product.children[i];
            if (!factor)
                continue;
            if (fits(*factor)) {
                together.push_back(factor);
                continue;
            }
            flush();
            const bool parenthesised = factor->getType() == ETSUM;
            if (parenthesised)
                addText("(");
            write(*factor, depth + 1);
            if (parenthesised)
                addText(")");
        }
        flush();
    }

    int m_width;
    std::function<long(const MExpression&)> m_widthOf;
    int m_sums = 0;
};

} // namespace

MMathObject* MMathObject::withStyle(MMathObject* object) const
{
    object->m_baseFontSize = m_baseFontSize;
    object->m_textColor = m_textColor;
    object->m_boldness = m_boldness;
    object->m_italic = m_italic;
    object->m_underline = m_underline;
    return object;
}

// An object too wide for a column is written out on lines that fit it. An expression is written on one
// line (see LinearWriter) and broken before terms of its sums, a line that still cannot fit drawn smaller;
// other mathematics is drawn smaller whole. A sum whose terms each fit is left to word wrap, which breaks
// it between them; objects drawn at a size of their own are left as they are.
MMathObject::WideLayout MMathObject::layOutWide(int width, MMathList* lines) const
{
    const bool math = m_type == expressionType || m_type == equationType || m_type == inequalityType ||
                      m_type == approximationType || m_type == solutionSetType ||
                      m_type == compoundInequalityType || m_type == orderedPairType ||
                      m_type == orderedNTupleType;
    if (!math || !getObject() || !baseFontSizeIsNormal() || width <= 0)
        return WideLayout::fits;
    const VnMeasuringPainter measuring;
    const auto widthOfObject = [&](MMathObject& object) {
        CPoint scratch(0, 0);
        return long(object.PDOutput(measuring.get(), scratch, 1).width());
    };
    MMathObject whole(*this);
    if (widthOfObject(whole) < width)
        return WideLayout::fits;
    const auto widthOf = [&](const MExpression& node) {
        std::unique_ptr<MMathObject> object(styledExpression(new MExpression(node)));
        return widthOfObject(*object);
    };
    MMathObject plus(sumBreakSign());
    const long signWidth = widthOfObject(plus);
    if (m_type == expressionType && m_expression->getType() == ETSUM) {
        int terms = 0;
        bool each = true;
        for (int i = 0; i < m_expression->children.count() && each; ++i) {
            if (const MExpression* term = m_expression->children[i]) {
                ++terms;
                each = widthOf(*term) + signWidth < width;
            }
        }
        if (terms >= 2 && each)
            return WideLayout::brokenAtTerms;
    }

    std::vector<LinearPiece> pieces;
    if (m_type == expressionType) {
        LinearWriter writer(width, widthOf);
        writer.write(*m_expression, 0);
        pieces = std::move(writer.pieces);
    }
    // The objects of the pieces first to end, the plus after them when the line breaks before a term.
    const auto lineOf = [&](std::size_t first, std::size_t end, bool plus, MMathList& line) {
        line.removeAll();
        if (pieces.empty()) {
            line.append(whole);
            return;
        }
        for (std::size_t i = first; i < end;) {
            const LinearPiece& piece = pieces[i];
            if (!piece.term) {
                const std::size_t run = i;
                CString text;
                for (; i < end && !pieces[i].term; ++i)
                    text += pieces[i].text;
                // A line that begins with a sign begins with no blank.
                if (run == first && first > 0 && pieces[first].breakBefore)
                    text.TrimLeft(' ');
                line.append(withStyle(new MMathObject(text)));
                continue;
            }
            std::size_t last = i + 1;
            while (piece.sum >= 0 && last < end && pieces[last].term && pieces[last].sum == piece.sum)
                ++last;
            std::vector<const MExpression*> terms;
            for (std::size_t k = i; k < last; ++k)
                terms.push_back(pieces[k].term.get());
            line.append(styledExpression(partialSum(terms, 0, terms.size())));
            i = last;
        }
        if (plus)
            line.append(MMathObject(sumBreakSign()));
    };
    const auto lineWidth = [&](MMathList& line) {
        long total = 0;
        for (int i = 0; i < line.count(); ++i)
            total += widthOfObject(*line[i]);
        return total;
    };
    std::vector<std::size_t> breaks;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (pieces[i].breakBefore)
            breaks.push_back(i);
    }
    const std::size_t count = std::max<std::size_t>(pieces.size(), 1);
    breaks.push_back(count);
    bool shrunk = false;
    MMathList line;
    std::size_t start = 0;
    // Every pass takes at least one piece.
    for (std::size_t pass = 0; start < count && pass <= count; ++pass) {
        // The line breaks at the last break that leaves it inside the width: galloping, then halving.
        const auto firstBreak = std::upper_bound(breaks.begin(), breaks.end(), start);
        const std::size_t available = std::size_t(breaks.end() - firstBreak);
        const auto fitsUpTo = [&](std::size_t k) {
            const std::size_t end = firstBreak[std::ptrdiff_t(k)];
            lineOf(start, end, end < count && pieces[end].plusAtBreak, line);
            return lineWidth(line) < width;
        };
        std::size_t good = 0;
        bool any = fitsUpTo(0);
        if (any) {
            std::size_t step = 1;
            std::size_t bad = available;
            while (good + step < available) {
                if (!fitsUpTo(good + step)) {
                    bad = good + step;
                    break;
                }
                good += step;
                step *= 2;
            }
            while (good + 1 < bad) {
                const std::size_t middle = good + (bad - good) / 2;
                if (fitsUpTo(middle))
                    good = middle;
                else
                    bad = middle;
            }
        }
        const std::size_t end = firstBreak[std::ptrdiff_t(good)];
        lineOf(start, end, end < count && pieces[end].plusAtBreak, line);
        if (!any) {
            // Nothing can break here: the line is drawn smaller until it fits.
            shrunk = true;
            const long natural = lineWidth(line);
            int size =
                int(std::max<long>(smallestShrunkSize, 240L * (width - 1) / std::max<long>(natural, 1)));
            for (int attempt = 0; attempt < 8; ++attempt) {
                for (int i = 0; i < line.count(); ++i) {
                    line[i]->setBaseFontSize(size);
                    line[i]->resetSizeData();
                }
                if (lineWidth(line) < width || size <= smallestShrunkSize)
                    break;
                size = std::max(smallestShrunkSize, size * 19 / 20);
            }
        }
        if (lines) {
            if (start > 0)
                lines->append(MMathObject("\n"));
            lines->copyList(line);
        }
        start = end < count && pieces[end].droppedAtBreak ? end + 1 : end;
    }
    return shrunk ? WideLayout::drawnSmaller : WideLayout::writtenOnLines;
}

MMathObject* MMathObject::styledExpression(MExpression* expression) const
{
    auto* object = new MMathObject();
    object->m_type = expressionType;
    object->m_expression = expression;
    return withStyle(object);
}

// A sum wider than its line breaks after the last term that fits, with room left for the plus sign that
// word wrap puts at the end of the line when the next term is not negative; a negative term carries its own
// minus onto the next line.
bool MMathObject::splitSum(int maxWidth, MMathObject*& first, MMathObject*& rest, int forceFirstWord) const
{
    // Only a sum too wide for a whole line breaks; one that fits moves to the next line whole, as before.
    if (!forceFirstWord || !m_expression || m_expression->getType() != ETSUM)
        return false;
    std::vector<const MExpression*> terms;
    for (int i = 0; i < m_expression->children.count(); ++i) {
        if (m_expression->children[i])
            terms.push_back(m_expression->children[i]);
    }
    if (terms.size() < 2)
        return false;
    const VnMeasuringPainter measuring;
    const auto width = [&](MMathObject& object) {
        CPoint scratch(0, 0);
        return object.PDOutput(measuring.get(), scratch, 1).width();
    };
    MMathObject plus(sumBreakSign());
    const long signWidth = width(plus);
    const auto headFits = [&](std::size_t count) {
        std::unique_ptr<MMathObject> head(styledExpression(partialSum(terms, 0, count)));
        const long sign = terms[count]->startsNegative() ? 0 : signWidth;
        return width(*head) + sign <= maxWidth;
    };
    // The widths grow with the terms taken: the last count that fits is found by halving.
    std::size_t low = 0;
    std::size_t high = terms.size() - 1;
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (headFits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    low = std::max<std::size_t>(low, 1);
    first = styledExpression(partialSum(terms, 0, low));
    rest = styledExpression(partialSum(terms, low, terms.size()));
    return true;
}

const char* MMathObject::sumBreakSign()
{
    return " +";
}

bool MMathObject::split(int maxWidth, MMathObject*& first, MMathObject*& rest, int forceFirstWord)
{
    first = nullptr;
    rest = nullptr;
    const VnMeasuringPainter measuring;
    CPoint scratch(0, 0);
    if (PDOutput(measuring.get(), scratch, 1).width() < maxWidth) {
        first = new MMathObject(*this);
        return true;
    }
    if (m_type == expressionType)
        return splitSum(maxWidth, first, rest, forceFirstWord);
    if (!canSplit() || !getObject())
        return false;
    const bool plainText = m_type == textType;
    const CString text = plainText ? *m_text : m_fancyText->m_text;
    const QFont font = plainText ? *setBaseFont() : m_fancyText->getFont();
    const int cut = lastFittingBreak(measuring.get(), font, text, maxWidth, forceFirstWord);
    if (cut == 0)
        return false;
    const CString head = text.Left(cut);
    // The break character at the cut is dropped.
    const CString tail = text.Mid(cut + 1);
    if (plainText) {
        first = new MMathObject(head);
        if (!tail.IsEmpty())
            rest = new MMathObject(tail);
    } else {
        MFancyText run(*m_fancyText);
        run.m_text = head;
        first = new MMathObject(run);
        if (!tail.IsEmpty()) {
            run.m_text = tail;
            rest = new MMathObject(run);
        }
    }
    return true;
}

void MMathObject::splitOnNewlines(MMathList& out)
{
    if (!canSplit() || !getObject()) {
        out.append(*this);
        return;
    }
    const bool plainText = m_type == textType;
    const CString text = plainText ? *m_text : m_fancyText->m_text;
    // Plain text comes out with the default style, as wrapped text always does.
    auto appendPiece = [&](const CString& piece) {
        if (piece.IsEmpty())
            return;
        if (plainText) {
            out.append(new MMathObject(piece));
        } else {
            MFancyText run(*m_fancyText);
            run.m_text = piece;
            out.append(new MMathObject(run));
        }
    };
    int start = 0;
    for (int at = text.Find('\n'); at >= 0; at = text.Find('\n', at + 1)) {
        appendPiece(text.Mid(start, at - start));
        out.append(new MMathObject("\n"));
        start = at + 1;
    }
    appendPiece(text.Mid(start));
}
