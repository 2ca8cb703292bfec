/*
 * Pins how typed math becomes an expression tree, from the rewriting of the raw text to the shape
 * of the finished nodes. Small tables fix exact shapes and rewritten strings, while the long,
 * nested, random and cut-off texts only have to end in a tree that wellFormed accepts or in the
 * illegal node. Text that cannot be read is no exception or null here but a node of type
 * ETILLEGAL, which may sit at the root or deep inside a valid parent. Shapes are compared as
 * strings, so one comparison covers a whole tree.
 */
#include "math/engine/MExpression.h"

#include "EngineTestSupport.h"
#include "ExpressionShape.h"
#include "core/CString.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string repeated(const std::string& piece, int times)
{
    std::string out;
    out.reserve(piece.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Every node of a parsed tree is a known kind, with children only where the kind has them.
bool wellFormed(const MExpression& e)
{
    // Leaves end the recursion: a term keeps its content outside children, and an illegal node
    // must not carry half-built parts.
    if (e.getType() == ETTERM || e.getType() == ETILLEGAL)
        return e.children.count() == 0;
    // Trig and inverse trig kinds are asked for separately, and an unparsed node is let through by
    // name; a type outside all these groups fails the tree.
    if (e.getType() != ETUNPARSED && !expressionKindName(e.getType()) && !e.isTrigFunction() &&
        !e.isInverseTrigFunction())
        return false;
    for (int i = 0; i < e.children.count(); ++i) {
        // The null test comes first because the recursive call dereferences the child.
        if (!e.children[i] || !wellFormed(*e.children[i]))
            return false;
    }
    return true;
}

} // namespace

TEST(MExpressionParse, ShapesOfTypedText)
{
    struct Row
    {
        const char* name;
        const char* typed;
        const char* shape;
    };
    // The rewriting explains many shapes. In 2x^2+3x-5 a star goes in before the power's base and
    // the minus becomes +-, so the sum has three flat children, the last being -5. An exponent
    // takes in the rest of its factor, so x^2y is x to the 2y, whereas the closing parenthesis in
    // x^(2)y gets a star after it. A slash binds tighter than a star, so a*b/c divides only b.
    const Row rows[] = {
        {"coefficient and letter", "2x", "2x"},
        {"digit after a letter is a subscript", "x2", "x2"},
        {"letters multiply", "xy", "xy"},
        {"polynomial", "2x^2+3x-5", "sum(product(2,power(x,2)),3x,-5)"},
        {"minus binds after the power", "-x^2", "product(-1,power(x,2))"},
        {"minus number power", "-2^2", "product(-1,power(2,2))"},
        {"negative exponent", "2^-1", "power(2,-1)"},
        {"differences flatten", "x-y-z", "sum(x,-y,-z)"},
        {"quotients group left", "a/b/c", "quotient(quotient(a,b),c)"},
        {"powers group right", "a^b^c", "power(a,power(b,c))"},
        {"exponent runs to the end of the factor", "x^2y", "power(x,2y)"},
        {"explicit product after a power", "x^2*y", "product(power(x,2),y)"},
        {"parenthesised exponent", "x^(2)y", "product(power(x,2),y)"},
        {"star before slash", "a*b/c", "product(a,quotient(b,c))"},
        {"slash before star", "a/b*c", "product(quotient(a,b),c)"},
        {"square root", "sqrt(x)", "root(2,x)"},
        {"bare word is a term", "sqrt", "sqrt"},
        {"root with index", "root(3, x)", "root(3,x)"},
        {"natural log", "ln(x)", "log(e,x)"},
        {"log with base", "log(2, 8)", "log(2,8)"},
        {"digit before a call", "2sin(x)", "product(2,t20(x))"},
        {"letter before a call", "xsin(x)", "ILLEGAL"},
        {"letter and space before a call", "x sin(x)", "ILLEGAL"},
        {"adjacent groups", "(x+1)(x-1)", "product(sum(x,1),sum(x,-1))"},
        {"number before a group", "3(x+1)", "product(3,sum(x,1))"},
        {"adjacent calls", "sin(x)cos(x)", "product(t20(x),t21(x))"},
        {"absolute value", "abs(x)", "abs(x)"},
        {"bars are not typed math", "|x|", "ILLEGAL"},
        {"braces are not typed math", "{x}", "ILLEGAL"},
        {"non-ASCII byte", "\xcf\x80", "ILLEGAL"},
        {"arc word", "arcsec(x)", "t34(x)"},
        {"short inverse word", "acot(x)", "t36(x)"},
        {"greatest integer", "floor(x)", "int(x)"},
        {"int word", "int(x)", "int(x)"},
        {"factorial", "factorial(5)", "factorial(5)"},
        {"combination", "comb(5, 2)", "comb(5,2)"},
        {"too few arguments", "perm(5)", "ILLEGAL"},
        {"no argument", "abs()", "ILLEGAL"},
        {"composition", "compose(f, g)", "compose(f,g)"},
        {"prime derivative", "lagrange(1, f)", "lagrange(1,f)"},
        {"d/dx derivative", "leibniz(1, f, x)", "leibniz(1,f,x)"},
        {"magnitude is the norm", "magnitude(v)", "norm(v)"},
        {"norm", "norm(v)", "norm(v)"},
        {"limit with side", "lim(x, 0, 1/x, 1)", "lim(x,0,quotient(1,x),1)"},
        {"worded limit", "lim(as [x] approaches [0] of [x] from the right)", "lim(x,0,x,1)"},
        {"worded limit from the left", "lim(as [x] approaches [2] of [x] from the left)", "lim(x,2,x,-1)"},
        {"unknown word multiplies its group", "foo(x)", "product(foo,x)"},
        {"empty right part", "x+", "sum(x,0)"},
        {"lone plus", "+", "ILLEGAL"},
        {"illegal argument inside a sum", "x+abs()", "sum(x,ILLEGAL)"},
        {"double minus", "x - - y", "sum(x,y)"},
        {"unary plus after an operator", "x*+y", "product(x,y)"},
        {"special name keeps its power", "2pi^2", "product(2,power(PI,2))"},
        {"negative group", "-(x+1)", "product(-1,sum(x,1))"},
        {"negative call", "-sin(x)", "product(-1,t20(x))"},
        {"signed call as an exponent", "x^-sin(x)", "power(x,product(-1,t20(x)))"},
        {"case does not matter", "SQRT(x)", "root(2,x)"},
        {"enclosing parentheses", "((x+1))", "sum(x,1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The typed text is added to the message since the row name alone does not show it.
        EXPECT_EQ(parsedShape(row.typed), row.shape) << row.typed;
    }
}

TEST(MExpressionParse, StatusAndOptionsAfterParsing)
{
    // Empty text reads as the number 0 and counts as simplified already. This is also the value a
    // missing operand takes, as in x+ giving sum(x,0).
    const MExpression empty("");
    EXPECT_EQ(shape(empty), "0");
    EXPECT_EQ(empty.status, ESSIMPLIFIED);

    // The list mixes readable text with text that parses to the illegal node, such as abs() and
    // |x|: status and display options must come out the same for both.
    for (const char* typed : {"x+1", "abs()", "|x|", "2", "[nothing]"}) {
        SCOPED_TRACE(typed);
        const MExpression e(typed);
        EXPECT_EQ(e.status, ESUNSIMPLIFIED);
        EXPECT_EQ(e.divisionStyle, DSFRACTIONBAR);
        EXPECT_EQ(e.multiplicationSign, MSDOT);
        EXPECT_EQ(e.negativeParens, NPPLAIN);
        EXPECT_EQ(e.imaginaryParens, IPPLAIN);
        EXPECT_EQ(e.trigUnits, TUDEGREES);
        EXPECT_EQ(e.sizeValid, 0);
    }
    EXPECT_FALSE(MExpression("|x|").isValid());
}

TEST(MExpressionParse, RewritesIntoExplicitForm)
{
    struct Row
    {
        const char* name;
        const char* raw;
        const char* preprocessed;
    };
    // Minus signs cancel in pairs, so x---y keeps one and becomes x+-y. A difference turns into a
    // sum with a negative part, which lets the later splitting look for plus signs only at that
    // level. The base of a power is wrapped, as in ab^2 becoming a*(b)^2, so that only the last
    // letter is raised. Brackets keep their inner spaces and quoted text is not rewritten.
    const Row rows[] = {
        {"spaces go outside brackets", "x + [a, b]", "x+[a, b]"},
        {"double minus", "x--y", "x+y"},
        {"triple minus", "x---y", "x+-y"},
        {"unary plus", "+x*+y", "x*y"},
        {"digits before a power", "x23^2", "x*(23)^2"},
        {"decimal before a power", "1.5^2", "(1.5)^2"},
        {"letter before a power", "ab^2", "a*(b)^2"},
        {"power at the start is left", "x^2", "x^2"},
        {"digit before a call", "2sin(x)", "2*sin(x)"},
        {"groups side by side", "(a)(b)", "(a)*(b)"},
        {"letter before a group", "x(x+1)", "x*(x+1)"},
        {"group before a letter", "(x)y", "(x)*y"},
        {"difference", "x-y", "x+-y"},
        {"signs after operators stay", "2*-3+(-x)^-2", "2*-3+(-x)^-2"},
        {"quoted text is kept", "x_\"a - -b\"-1", "x_\"a - -b\"+-1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // preprocess rewrites its argument in place, so it gets a fresh string built from the row.
        CString work(row.raw);
        MExpression::preprocess(work);
        EXPECT_EQ(text(work), row.preprocessed);
    }

    // All the enclosing pairs go first, and the leading minus then becomes a factor of -1.
    CString negated("((-(x+1)))");
    MExpression::finalProcessing(negated);
    EXPECT_EQ(text(negated), "-1*(x+1)");
    // Only the leading minus turns into -1*; the one in the exponent stays, because it belongs to
    // the exponent.
    CString call("-sin(x)^-sin(x)");
    MExpression::finalProcessing(call);
    EXPECT_EQ(text(call), "-1*sin(x)^-sin(x)");
    // The first and last characters are parentheses but do not match each other, so stripping them
    // would leave the broken text a)+(b.
    CString separate("(a)+(b)");
    MExpression::finalProcessing(separate);
    EXPECT_EQ(text(separate), "(a)+(b)");
}

TEST(MExpressionParse, FunctionWords)
{
    EXPECT_TRUE(MExpression::beginsAFunctionCall("ArcSin(x)"));
    EXPECT_TRUE(MExpression::beginsAFunctionCall("int(x)"));
    // A function word counts as a call only when the parenthesis follows it directly, and the
    // whole word has to match: sinh( is refused although it begins with sin. Case is ignored and
    // null gives false.
    EXPECT_FALSE(MExpression::beginsAFunctionCall("sin x"));
    EXPECT_FALSE(MExpression::beginsAFunctionCall("sinh(x)"));
    EXPECT_FALSE(MExpression::beginsAFunctionCall(nullptr));
    // Here the word stands alone, without a parenthesis.
    EXPECT_TRUE(MExpression::isNameOfFunction("MAGNITUDE"));
    EXPECT_TRUE(MExpression::isNameOfFunction("det"));
    EXPECT_FALSE(MExpression::isNameOfFunction("sinh"));
    EXPECT_FALSE(MExpression::isNameOfFunction(""));
}

TEST(MExpressionParse, SubscriptsAndQuotedText)
{
    const MExpression subscripted("x2");
    ASSERT_EQ(subscripted.getType(), ETTERM);
    // Asserted, not just expected, since at(0) below needs an element to read.
    ASSERT_EQ(subscripted.term.getVariables().count(), 1);
    EXPECT_NE(subscripted.term.getVariables().at(0).getSubscript(), nullptr);

    // The minus inside the quotes must not split the text: the sum comes from the plus after the
    // closing quote, and the label keeps its a-b.
    const MExpression e("x_\"a-b\"+1");
    ASSERT_EQ(e.getType(), ETSUM);
    ASSERT_EQ(e.children[0]->getType(), ETTERM);
    EXPECT_NE(text(e.children[0]->term.print()).find("a-b"), std::string::npos);
}

TEST(MExpressionParse, ParsingAPrintedTreeGivesItBack)
{
    for (const char* typed : {"2x^2+3x-5", "a/b/c", "(x+1)(x-1)", "sqrt(x)+root(3, y)", "log(2, x)-3",
                              "x^(2y)", "sin(x)cos(x)", "-x^2+y", "comb(5, 2)*perm(4, 1)"}) {
        SCOPED_TRACE(typed);
        const MExpression e(typed);
        const CString printed = e.print();
        // Shapes are compared and not texts, because printing may write the same tree differently
        // from how it was typed.
        EXPECT_EQ(parsedShape(printed), shape(e)) << text(printed);
    }
}

TEST(MExpressionParse, LongTextsGrowTheirBuffers)
{
    // Far more rewrites at one level than a fixed slack would hold.
    const MExpression differences(repeated("x-", 5000).append("x").c_str());
    ASSERT_EQ(differences.getType(), ETSUM);
    // The 5000 minus signs separate 5001 letters, and each one grows by a character when it
    // becomes +-. The result has to be one flat sum, with the last child at index 5000.
    EXPECT_EQ(differences.children.count(), 5001);
    EXPECT_EQ(shape(*differences.children[5000]), "-x");

    // Each 2(x) gives two factors, hence 6000, and joining them takes 5999 inserted stars: 3000
    // inside the pieces and 2999 between them.
    const MExpression products(repeated("2(x)", 3000).c_str());
    ASSERT_EQ(products.getType(), ETPRODUCT);
    EXPECT_EQ(products.children.count(), 6000);

    // Matched pairs around the whole text are stripped without counting as nesting, so 100000 of
    // them still read, while 2000 nested calls in DeepNestingGivesTheIllegalNode are refused.
    const MExpression wrapped((repeated("(", 100000) + "x+1" + repeated(")", 100000)).c_str());
    EXPECT_EQ(shape(wrapped), "sum(x,1)");
}

TEST(MExpressionParse, DeepNestingGivesTheIllegalNode)
{
    EXPECT_FALSE(MExpression(repeated("(", 100000).c_str()).isValid());
    EXPECT_FALSE(MExpression((repeated("sin(", 2000) + "x" + repeated(")", 2000)).c_str()).isValid());
    // An illegal part leaves its parents built, so the refusal shows deep inside.
    const MExpression sums((repeated("(x+", 2000) + "1" + repeated(")", 2000)).c_str());
    // The root is an ordinary node here, so the check that looks through the whole tree is the one
    // that must report the refusal.
    EXPECT_TRUE(wellFormed(sums));
    EXPECT_FALSE(sums.isCompletelyValid());
    const MExpression quotients((repeated("x/", 2000) + "x").c_str());
    EXPECT_TRUE(wellFormed(quotients));
    EXPECT_FALSE(quotients.isCompletelyValid());
    // For nested subscripts only the form of the tree is required, not whether it is valid.
    EXPECT_TRUE(wellFormed(MExpression((repeated("x_[", 2000) + "y" + repeated("]", 2000)).c_str())));

    // Moderate nesting still reads.
    const MExpression moderate((repeated("sin(x+", 30) + "1" + repeated(")", 30)).c_str());
    EXPECT_TRUE(moderate.isValid());
    EXPECT_EQ(moderate.getType(), ETSIN);
}

TEST(MExpressionParse, ThreadsParseIndependently)
{
    std::vector<std::thread> threads;
    // Sized before the threads start, so the vector never reallocates while they write, and each
    // thread writes only its own element.
    std::vector<std::string> shapes(4);
    for (int t = 0; t < 4; ++t) {
        // The index is captured by value because the loop variable changes, and is gone, while the
        // threads still run.
        threads.emplace_back([t, &shapes] {
            for (int i = 0; i < 50; ++i)
                shapes[static_cast<size_t>(t)] =
                    parsedShape((repeated("(x+", 40) + "1" + repeated(")", 40)).c_str());
        });
    }
    // All threads must have ended before their strings are read below.
    for (std::thread& thread : threads)
        thread.join();
    // The threads have to agree with each other; no particular shape is demanded.
    for (const std::string& s : shapes)
        EXPECT_EQ(s, shapes[0]);
}

TEST(MExpressionParse, FuzzedTextGivesTreesOrTheIllegalNode)
{
    // Function letters, brackets, operators and two bytes outside ASCII are mixed. There is no
    // null character among them, so c_str() passes on the whole text.
    const std::string alphabet = "0123456789xyzabpie ()()[]\"*+,-./<=>^_|{}sincoqrtlgvf\x80\xff";
    // The fixed seed gives the same 3000 texts on each run, so a failure can be repeated. Lengths
    // run from 0 to 39, which includes the empty text.
    std::mt19937 random(20261216);
    for (int round = 0; round < 3000; ++round) {
        std::string typed;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i)
            typed += alphabet[random() % alphabet.size()];
        SCOPED_TRACE(typed);
        const MExpression e(typed.c_str());
        EXPECT_TRUE(wellFormed(e));
        // A copy must have the same tree as its source, also for broken input.
        const MExpression copy(e);
        EXPECT_EQ(shape(copy), shape(e));
        (void)e.print();
    }
}

TEST(MExpressionParse, TruncatedTextGivesTreesOrTheIllegalNode)
{
    const char* samples[] = {
        "2x^2+3x-5",
        "lim(as [x] approaches [0] of [sin(x)/x] from the right)",
        "sqrt(x^2+1)/(x-1)*abs(-3)",
        "compose(sin(x), ln(x), root(3, x))",
        "x_\"label\"+y_[2n]-3.25pi",
        "[[1, 2], [3, 4]]+det([[1, 0], [0, 1]])",
        "eval(x^2, 1, 2)+integral(x, x, 0, 1)+vector(1, 2, 3)",
    };
    for (const char* sample : samples) {
        const std::string whole(sample);
        // The bound is inclusive: cut 0 gives an empty head and the full text as tail, and the
        // last cut the reverse. Between them the cuts fall inside words, numbers, quotes and open
        // brackets, for example sq and rt(x^2+1).
        for (size_t cut = 0; cut <= whole.size(); ++cut) {
            const std::string head = whole.substr(0, cut);
            const std::string tail = whole.substr(cut);
            SCOPED_TRACE(head);
            EXPECT_TRUE(wellFormed(MExpression(head.c_str())));
            EXPECT_TRUE(wellFormed(MExpression(tail.c_str())));
        }
    }
}
