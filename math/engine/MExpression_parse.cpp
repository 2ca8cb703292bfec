#include "math/engine/MExpression.h"

#include "core/CString.h"

#include <memory>
#include <vector>

namespace {

// Deeper nesting than any typed math needs; a text nested deeper is not read,
// so it cannot exhaust the stack.
constexpr int maxParseDepth = 200;

using Node = std::unique_ptr<MExpression>;

// Top-level positions skip parentheses, brackets (subscripts and blocks) and
// quoted text.
class Scanner
{
public:
    explicit Scanner(const CString& text)
        : m_text(text)
    {
    }

    // Calls visit(position) for every character at depth zero outside quotes;
    // false when the groups do not balance.
    template <typename Visit>
    bool scan(Visit visit) const
    {
        int depth = 0;
        bool quoted = false;
        for (int i = 0; i < m_text.GetLength(); ++i) {
            const char c = m_text[i];
            if (c == '"') {
                quoted = !quoted;
                continue;
            }
            if (quoted)
                continue;
            if (c == '(' || c == '[') {
                if (depth == 0)
                    visit(i);
                ++depth;
            } else if (c == ')' || c == ']') {
                if (--depth < 0)
                    return false;
                if (depth == 0)
                    visit(i);
            } else if (depth == 0) {
                visit(i);
            }
        }
        return depth == 0 && !quoted;
    }

private:
    const CString& m_text;
};

bool isOperator(char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// The text is one group in parentheses from its first to its last character.
bool isWrapped(const CString& text)
{
    if (text.GetLength() < 2 || text[0] != '(' || text[text.GetLength() - 1] != ')')
        return false;
    int depth = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i == text.GetLength() - 1;
    }
    return false;
}

Node parseText(const CString& text, int depth);

Node binary(int type, Node a, Node b)
{
    if (!a || !b)
        return nullptr;
    return std::make_unique<MExpression>(type, a.release(), b.release());
}

// Joins the parsed pieces into one node of the type (sum or product); a single
// piece stands alone.
Node joinPieces(int type, std::vector<Node>& pieces)
{
    if (pieces.size() == 1)
        return std::move(pieces.front());
    auto node = std::make_unique<MExpression>();
    node->type = type;
    node->status = ESUNSIMPLIFIED;
    for (Node& piece : pieces)
        node->children.append(piece.release());
    return node;
}

Node negated(Node node)
{
    if (!node)
        return nullptr;
    if (node->type == ETTERM) {
        node->term.changeSign();
        return node;
    }
    return binary(ETPRODUCT, std::make_unique<MExpression>(-1L), std::move(node));
}

// Parses the pieces of text between the cuts, each piece starting skip characters after its cut, and joins
// them into one node of the type; a piece that does not read fails the whole.
template <typename MakePiece>
Node parsePieces(const CString& text, std::vector<int> cuts, int skip, int type, MakePiece makePiece)
{
    std::vector<Node> pieces;
    int start = 0;
    cuts.push_back(text.GetLength());
    for (int cut : cuts) {
        if (cut > start || skip > 0) {
            Node node = makePiece(text.Mid(start, cut - start), start);
            if (!node)
                return nullptr;
            pieces.push_back(std::move(node));
        }
        start = cut + skip;
    }
    return joinPieces(type, pieces);
}

Node parseSum(const CString& text, int depth, bool& found)
{
    std::vector<int> cuts;
    Scanner(text).scan([&](int i) {
        const char c = text[i];
        // A sign after an operator, or at the start, belongs to what follows.
        if ((c == '+' || c == '-') && i > 0 && !isOperator(text[i - 1]))
            cuts.push_back(i);
    });
    found = !cuts.empty();
    if (!found)
        return nullptr;
    return parsePieces(text, cuts, 1, ETSUM, [&](const CString& piece, int start) {
        Node node = parseText(piece, depth + 1);
        return start > 0 && text[start - 1] == '-' ? negated(std::move(node)) : std::move(node);
    });
}

Node parseProduct(const CString& text, int depth, bool& found)
{
    // The last top-level "/" or "*" splits, so that a / b * c reads as (a / b) *
    // c.
    int cut = -1;
    Scanner(text).scan([&](int i) {
        if (text[i] == '*' || text[i] == '/')
            cut = i;
    });
    found = cut >= 0;
    if (!found)
        return nullptr;
    Node left = parseText(text.Left(cut), depth + 1);
    Node right = parseText(text.Mid(cut + 1), depth + 1);
    if (text[cut] == '/')
        return binary(ETQUOTIENT, std::move(left), std::move(right));
    if (!left || !right)
        return nullptr;
    std::vector<Node> pieces;
    pieces.push_back(std::move(left));
    pieces.push_back(std::move(right));
    return joinPieces(ETPRODUCT, pieces);
}

Node parsePower(const CString& text, int depth, bool& found)
{
    int cut = -1;
    Scanner(text).scan([&](int i) {
        if (text[i] == '^' && cut < 0)
            cut = i;
    });
    found = cut >= 0;
    if (!found)
        return nullptr;
    Node base = parseText(text.Left(cut), depth + 1);
    Node exponent = parseText(text.Mid(cut + 1), depth + 1);
    if (!base || !exponent)
        return nullptr;
    // In 2x^2 or xy^2 the exponent belongs to the last factor of the term only.
    const bool bareTerm = base->type == ETTERM && !isWrapped(text.Left(cut));
    const int factors = bareTerm ? base->term.getVariables().count() : 0;
    if (factors == 0 || (factors == 1 && base->term.getCoef() == MNumber(1L, 0)))
        return binary(ETPOWER, std::move(base), std::move(exponent));
    const MVariableList& vars = base->term.getVariables();
    MTerm rest(base->term.getCoef());
    for (int i = 0; i + 1 < factors; ++i)
        rest *= MTerm(vars.at(i));
    Node power =
        binary(ETPOWER, std::make_unique<MExpression>(MTerm(vars.at(factors - 1))), std::move(exponent));
    if (rest.isValueUnsimplified(1))
        return power;
    return binary(ETPRODUCT, std::make_unique<MExpression>(rest), std::move(power));
}

// Side by side groups, as in 2(x + 1) or (x + 1)(x - 1), multiply.
Node parseJuxtaposed(const CString& text, int depth, bool& found)
{
    std::vector<int> cuts;
    Scanner(text).scan([&](int i) {
        if (text[i] == '(' && i > 0)
            cuts.push_back(i);
        else if (text[i] == ')' && i + 1 < text.GetLength())
            cuts.push_back(i + 1);
    });
    found = !cuts.empty();
    if (!found)
        return nullptr;
    return parsePieces(text, cuts, 0, ETPRODUCT, [&](const CString& piece, int) {
        return piece == "-" ? std::make_unique<MExpression>(-1L) : parseText(piece, depth + 1);
    });
}

Node parseText(const CString& text, int depth)
{
    if (text.IsEmpty() || depth > maxParseDepth)
        return nullptr;
    if (!Scanner(text).scan([](int) {}))
        return nullptr;
    if (isWrapped(text))
        return parseText(text.Mid(1, text.GetLength() - 2), depth + 1);
    bool found = false;
    Node node = parseSum(text, depth, found);
    if (found)
        return node;
    node = parseProduct(text, depth, found);
    if (found)
        return node;
    node = parsePower(text, depth, found);
    if (found)
        return node;
    if (text[0] == '+')
        return parseText(text.Mid(1), depth + 1);
    if (text[0] == '-' && text.GetLength() > 1 && (text[1] == '(' || text[1] == '-'))
        return negated(parseText(text.Mid(1), depth + 1));
    node = parseJuxtaposed(text, depth, found);
    if (found)
        return node;
    auto leaf = std::make_unique<MExpression>(0L);
    if (!leaf->term.parse(text))
        return nullptr;
    leaf->status = ESUNSIMPLIFIED;
    return leaf;
}

} // namespace

MExpression::MExpression(const char* text)
    : term(0L)
{
    CString clean(text ? text : "");
    clean.Remove(' ');
    if (clean.IsEmpty())
        return; // the term 0, simplified
    std::unique_ptr<MExpression> parsed = parseText(clean, 0);
    if (!parsed) {
        type = ETILLEGAL;
        status = ESUNSIMPLIFIED;
        return;
    }
    becomeExpression(parsed.get());
    status = ESUNSIMPLIFIED;
}
