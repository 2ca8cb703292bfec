// The function words with forms of their own, the worded limit and bracketed value-object texts.

#include "math/engine/MExpression.h"

#include "core/VnText.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int constantFormMode = 605; // SICONSTANTFORM

// The node takes over leaf, whatever it was before.
void becomeLeaf(MExpression* node, MExpression&& leaf)
{
    *node = std::move(leaf);
}

// The children handed out in order; the node keeps none.
std::vector<std::unique_ptr<MExpression>> takeChildren(MExpression* node)
{
    std::vector<std::unique_ptr<MExpression>> parts;
    for (int i = 0; i < node->children.count(); ++i)
        parts.emplace_back(node->children[i]);
    // The list must let go of its pointers here, because parts now owns the nodes and would
    // otherwise share them with the node.
    node->children.emptyList();
    return parts;
}

// Bounds and bodies are shown in constant form; the trigonometric units survive the simplification.
void simplifyToConstantForm(MExpression& part)
{
    const int units = part.trigUnits;
    part.simplifyExpression(constantFormMode, nullptr, 0);
    part.setOutputOption(units, 0);
}

std::vector<std::unique_ptr<MExpression>> takeSimplifiedChildren(MExpression* node)
{
    auto parts = takeChildren(node);
    for (auto& part : parts)
        simplifyToConstantForm(*part);
    return parts;
}

// The text between the "(" after the word and the final ")".
CString callContents(const CString& text, int wordLength)
{
    // For "det(ab)" with wordLength 3 this is Mid(4, 2), which gives "ab"; the 2 subtracted stands
    // for the pair of brackets.
    return text.Mid(wordLength + 1, text.GetLength() - wordLength - 2);
}

bool parseDeterminant(MExpression* node, const CString& text)
{
    MMatrix matrix(static_cast<const char*>(callContents(text, 3)));
    if (!matrix.isValid()) {
        node->destroyTree();
        return false;
    }
    // The flag has to be set before the matrix is wrapped in an expression on the next line.
    matrix.setDeterminant(true);
    becomeLeaf(node, MExpression(matrix));
    return true;
}

bool parseEvaluation(MExpression* node, const CString& text)
{
    node->parseFunctionParameters(text);
    const int count = node->children.count();
    // A list that failed to parse leaves no children, so this one test catches bad arguments as
    // well as a wrong number of them.
    if (count != 2 && count != 3) {
        node->destroyTree();
        return false;
    }
    const auto parts = takeSimplifiedChildren(node);
    if (count == 3)
        becomeLeaf(node, MExpression(MEvaluation(*parts[0], *parts[1], *parts[2])));
    else
        becomeLeaf(node, MExpression(MEvaluation(*parts[0], *parts[1], 1)));
    return true;
}

bool parseIntegral(MExpression* node, const CString& text)
{
    node->parseFunctionParameters(text);
    const int count = node->children.count();
    if (count < 1 || count > 4) {
        node->destroyTree();
        return false;
    }
    // Not const, unlike in the other parsers, because the two-argument case releases its pointers.
    auto parts = takeSimplifiedChildren(node);
    switch (count) {
    case 4:
        becomeLeaf(node, MExpression(MIntegral(*parts[0], *parts[1], *parts[2], *parts[3])));
        break;
    case 3:
        becomeLeaf(node, MExpression(MIntegral(*parts[0], *parts[1], *parts[2])));
        break;
    case 2: {
        MIntegral integral;
        // Here the integral is handed the nodes themselves, whereas the other cases pass
        // references and parts frees its nodes on return.
        integral.set(parts[0].release(), parts[1].release());
        becomeLeaf(node, MExpression(integral));
        break;
    }
    default:
        becomeLeaf(node, MExpression(MIntegral(*parts[0])));
        break;
    }
    return true;
}

// Tries three components, then two, then a named vector variable. Components are taken over
// without the constant-form simplification that bounds and bodies get, so they stay as typed.
bool parseVector(MExpression* node, const CString& text)
{
    const int length = text.GetLength();
    // The shortest three-component text, "vector(a,b,c)", has 13 characters and the shortest pair,
    // "vector(a,b)", has 11. A longer pair such as "vector(10,20)" also enters this test and must
    // fail it before the next one can match.
    if (length > 12 && engine::parseFunctionGeneral(*node, ETVECTOR3D, text, 3, 3)) {
        const auto parts = takeChildren(node);
        becomeLeaf(node, MExpression(MExpVector3D(*parts[0], *parts[1], *parts[2])));
        return true;
    }
    if (length >= 11 && engine::parseFunctionGeneral(*node, ETVECTOR2D, text, 2, 2)) {
        const auto parts = takeChildren(node);
        becomeLeaf(node, MExpression(MExpVector2D(*parts[0], *parts[1])));
        return true;
    }
    // Clears whatever the failed attempts left, so both failing returns below hand back a
    // destroyed node.
    node->destroyTree();
    // "vector()" is 8 characters long, so past this point there is at least one character between
    // the brackets.
    if (length <= 8)
        return false;
    MVectorVar variable('X', nullptr);
    if (!variable.parse(callContents(text, 6)))
        return false;
    becomeLeaf(node, MExpression(variable));
    return true;
}

} // namespace

// Chooses the parser by function name and returns true only when node holds the finished result.
// The name must match exactly, in lower case, and an unknown name leaves the node destroyed.
bool engine::parseSpecialFunction(MExpression& node, const CString& name, const CString& text)
{
    if (name == "det")
        return parseDeterminant(&node, text);
    if (name == "lim") {
        // The comma form with three or four arguments comes first; the worded form is tried only
        // after it fails.
        if (engine::parseFunctionGeneral(node, ETLIMIT, text, 3, 4))
            return true;
        if (text.GetLength() > 21)
            node = MExpression::limit(text);
        // The worded parser reports failure through an ETILLEGAL node rather than a flag, so the
        // type decides the result.
        return node.type == ETLIMIT;
    }
    if (name == "ln" || name == "sqrt") {
        // Both words are read as a one-argument ETLOG, which still lacks its first child. For ln
        // that child is e; for sqrt the node is retyped to ETROOT and gets the index 2, so
        // "sqrt(x)" ends with the children 2 and x.
        if (!engine::parseFunctionGeneral(node, ETLOG, text, 1, 1))
            return false;
        if (name == "ln") {
            node.children.prepend(new MExpression(g_ExpVar_e));
        } else {
            node.type = ETROOT;
            node.children.prepend(new MExpression(2L));
        }
        return true;
    }
    if (name == "eval")
        return parseEvaluation(&node, text);
    if (name == "integral")
        return parseIntegral(&node, text);
    if (name == "vector")
        return parseVector(&node, text);
    node.destroyTree();
    return false;
}

// Offers the text to each value-object parser in turn, and the first valid one wins, so the order
// matters for a text that more than one would accept. If none accepts it, the node is marked
// ETUNPARSED instead of being destroyed.
bool engine::parseBracketedLeaf(MExpression& node, const CString& text)
{
    const char* t = text;
    MMatrix matrix(t);
    if (matrix.isValid()) {
        becomeLeaf(&node, MExpression(matrix));
        return true;
    }
    MSummation summation(t);
    if (summation.isValid()) {
        becomeLeaf(&node, MExpression(summation));
        return true;
    }
    MEvaluation evaluation(t);
    if (evaluation.isValid()) {
        becomeLeaf(&node, MExpression(evaluation));
        return true;
    }
    MIntegral integral(t);
    if (integral.isValid()) {
        becomeLeaf(&node, MExpression(integral));
        return true;
    }
    node.type = ETUNPARSED;
    node.markRewritten();
    return false;
}

// Reads a limit written in words, such as "as x approaches 0 of x^2". The result has three
// children in the order of the words list, here x, 0 and x^2, plus a fourth when a side is named.
MExpression MExpression::limit(const char* text)
{
    MExpression illegal;
    illegal.type = ETILLEGAL;
    illegal.markRewritten();
    CString worded(text);
    worded.Trim(' ');
    // The brackets are looked for after the trim, so outer spaces do not hide them; one pair is
    // removed.
    if (worded.BeginsWith("[") && worded.EndsWith("]"))
        worded = worded.Mid(1, worded.GetLength() - 2);
    const char* const words[] = {"as", "approaches", "of"};
    std::unique_ptr<MExpression> parts[3];
    for (int k = 0; k < 3; ++k) {
        int start = 0;
        int end = 0;
        // All three words are required. On an early return the parts already built are freed by
        // their unique_ptrs.
        if (!findMathBlockFollowingWord(worded, words[k], start, end, 0))
            return illegal;
        // Both positions lie outside the block: start 4 and end 8 take the three characters 5 to
        // 7.
        parts[k] =
            std::make_unique<MExpression>(static_cast<const char*>(worded.Mid(start + 1, end - start - 1)));
        simplifyToConstantForm(*parts[k]);
    }
    MExpression result;
    result.type = ETLIMIT;
    result.markRewritten();
    for (auto& part : parts)
        result.children.append(part.release());
    // Typed directly the side may be written with spaces; inside a parse they are already gone.
    CString lower(worded);
    // Folding case and dropping spaces makes "From the Left" match "fromtheleft"; this works on a
    // copy, so worded stays as it was.
    lower.MakeLower();
    lower.Remove(' ');
    // The side becomes -1 for left and 1 for right, and left wins if both phrases occur. With
    // neither, no child is added and the limit keeps three children.
    if (lower.Find("fromtheleft") >= 0)
        result.children.append(new MExpression(-1L));
    else if (lower.Find("fromtheright") >= 0)
        result.children.append(new MExpression(1L));
    return result;
}
