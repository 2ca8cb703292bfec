/*
 * Builds expression trees from a hand-written table and from seeded random generation, and writes
 * each one as TeX, and as AsciiMath where the tree allows it, under every pairing of output
 * options and notation preferences. The texts gather in one JSON corpus, which goes through a
 * temporary file to a single node process. That process answers on standard output with the texts
 * its renderers refused, and each becomes a test failure. Apart from the renderers, each tree's
 * edit text is parsed again and compared with a freshly built tree. Special-character text blocks
 * join the corpus after the trees, before the file is written.
 */
#include "math/engine/MExpression.h"

#include "math/objects/MMatrix.h"

#include "TestSupport.h"
#include "math/typeset/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

// The TeX and AsciiMath of a corpus of trees checked with real renderers (KaTeX and MathJax, run once with
// node over the whole corpus by tests/oracle/render-check.js), and the edit text of each tree read back.
namespace {

using namespace draw;

// A named recipe rather than a finished tree. The test sets output options on what it builds, so
// it calls build again for every combination and once more for the edit text. The caller owns the
// returned pointer.
struct Tree
{
    std::string name;
    std::function<MExpression*()> build;
};

// A negative n stays a negative number inside a sum: oracleXPlus(-1) is x + (-1), not a
// subtraction node, so the writers have to turn the sign into a minus themselves.
MExpression* oracleXPlus(long n)
{
    return sum({var('x'), num(n)});
}

// The hand-written part of the corpus. Names appear in the trace and in refusal messages, so a new
// row needs a name that identifies its tree. Child order matters in the node() rows: index before
// radicand for roots, base before argument for logarithms, order before function for derivatives.
std::vector<Tree> kindTrees()
{
    std::vector<Tree> trees = {
        {"x + (-3)",
         [] {
             return sum({var('x'), num(-3)});
         }},
        {"negative fraction first",
         [] {
             return sum({quotient(num(-3), num(4)), var('x')});
         }},
        {"2x",
         [] {
             return product({num(2), var('x')});
         }},
        {"-1 x",
         [] {
             return product({num(-1), var('x')});
         }},
        {"1 (x + 1)",
         [] {
             return product({num(1), oracleXPlus(1)});
         }},
        {"2 (x + 1)(x - 1)",
         [] {
             return product({num(2), oracleXPlus(1), oracleXPlus(-1)});
         }},
        {"2 * 3 * 4",
         [] {
             return product({num(2), num(3), num(4)});
         }},
        {"-2 sin x",
         [] {
             return product({num(-2), unary(ETSIN, var('x'))});
         }},
        {"1/2", [] { return quotient(num(1), num(2)); }},
        {"-x/2", [] { return quotient(term("-x"), num(2)); }},
        {"(x + 1)/(x - 1)", [] { return quotient(oracleXPlus(1), oracleXPlus(-1)); }},
        {"(1/2)/(3/4)", [] { return quotient(quotient(num(1), num(2)), quotient(num(3), num(4))); }},
        {"(-1/2)/(-3/4)", [] { return quotient(quotient(num(-1), num(2)), quotient(num(-3), num(4))); }},
        {"2x / 3y", [] { return quotient(term("2x"), term("3y")); }},
        {"x^10", [] { return power(var('x'), num(10)); }},
        {"x^(n+1)",
         [] {
             return power(var('x'), sum({var('n'), num(1)}));
         }},
        {"(x + 1)^2", [] { return power(oracleXPlus(1), num(2)); }},
        {"(-2)^3", [] { return power(num(-2), num(3)); }},
        {"x^(1/2)", [] { return power(var('x'), quotient(num(1), num(2))); }},
        {"e^(x^2)", [] { return power(new MExpression(g_ExpVar_e), power(var('x'), num(2))); }},
        {"-3", [] { return num(-3); }},
        {"3i", [] { return term("3i"); }},
        {"pi r^2", [] { return term("pir^2"); }},
        {"|x|", [] { return unary(ETABS, var('x')); }},
        {"|x + 1|", [] { return unary(ETABS, oracleXPlus(1)); }},
        {"||x| - 1|",
         [] {
             return unary(ETABS, sum({unary(ETABS, var('x')), num(-1)}));
         }},
        {"norm", [] { return unary(ETNORM, oracleXPlus(2)); }},
        {"sqrt x",
         [] {
             return node(ETROOT, {num(2), var('x')});
         }},
        {"cube root of x + 1",
         [] {
             return node(ETROOT, {num(3), oracleXPlus(1)});
         }},
        {"root of a root",
         [] {
             return node(ETROOT, {num(2), node(ETROOT, {num(3), var('x')})});
         }},
        {"n-th root of x/2",
         [] {
             return node(ETROOT, {var('n'), quotient(var('x'), num(2))});
         }},
        {"log x",
         [] {
             return node(ETLOG, {num(10), var('x')});
         }},
        {"ln x",
         [] {
             return node(ETLOG, {new MExpression(g_ExpVar_e), var('x')});
         }},
        {"log_2 x",
         [] {
             return node(ETLOG, {num(2), var('x')});
         }},
        {"log_(n+1) (x + 1)",
         [] {
             return node(ETLOG, {sum({var('n'), num(1)}), oracleXPlus(1)});
         }},
        {"log of x/2",
         [] {
             return node(ETLOG, {num(3), quotient(var('x'), num(2))});
         }},
        {"sin^2 x", [] { return power(unary(ETSIN, var('x')), num(2)); }},
        {"(sin x)^(1/2)", [] { return power(unary(ETSIN, var('x')), quotient(num(1), num(2))); }},
        {"sin of x/2", [] { return unary(ETSIN, quotient(var('x'), num(2))); }},
        {"sin of 2x",
         [] {
             return unary(ETSIN, product({num(2), var('x')}));
         }},
        {"sin cos x", [] { return unary(ETSIN, unary(ETCOS, var('x'))); }},
        {"two-sided limit",
         [] {
             return node(ETLIMIT, {var('x'), num(0), var('f')});
         }},
        {"limit from the left",
         [] {
             // The optional fourth child of a limit gives the side: -1 from the left, 1 from the
             // right. The row above leaves it out for the two-sided form.
             return node(ETLIMIT, {var('x'), num(0), var('f'), num(-1)});
         }},
        {"limit from the right",
         [] {
             return node(ETLIMIT, {var('x'), num(0), var('f'), num(1)});
         }},
        {"limit to x^2 from the right",
         [] {
             // The approach point is itself a power here, so the side mark has to be attached to
             // something that already carries an exponent.
             return node(ETLIMIT, {var('h'), power(var('x'), num(2)), var('f'), num(1)});
         }},
        {"limit to 1/2 from the left",
         [] {
             return node(ETLIMIT, {var('x'), quotient(num(1), num(2)), oracleXPlus(1), num(-1)});
         }},
        {"limit of a quotient",
         [] {
             return node(ETLIMIT, {var('x'), num(1), quotient(oracleXPlus(1), oracleXPlus(-1))});
         }},
        {"f o g",
         [] {
             return node(ETCOMPOSE, {var('f'), var('g')});
         }},
        {"f o g o (x + 1)",
         [] {
             return node(ETCOMPOSE, {var('f'), power(var('g'), num(2)), oracleXPlus(1)});
         }},
        {"f'",
         [] {
             return node(ETLAGRANGE, {num(1), var('f')});
         }},
        {"f''",
         [] {
             return node(ETLAGRANGE, {num(2), var('f')});
         }},
        {"f'''",
         [] {
             return node(ETLAGRANGE, {num(3), var('f')});
         }},
        {"f^(4)",
         [] {
             // Orders 1 to 3 are written with primes and order 4 as a parenthesised superscript,
             // so the rows around this one cover both forms as well as a symbolic order.
             return node(ETLAGRANGE, {num(4), var('f')});
         }},
        {"f^(n)",
         [] {
             return node(ETLAGRANGE, {var('n'), var('f')});
         }},
        {"(x + 1)'",
         [] {
             return node(ETLAGRANGE, {num(1), oracleXPlus(1)});
         }},
        {"dy/dx",
         [] {
             return node(ETLEIBNIZ, {num(1), var('y'), var('x')});
         }},
        {"d^2y/dx^2",
         [] {
             return node(ETLEIBNIZ, {num(2), var('y'), var('x')});
         }},
        {"d^n y/dx^n",
         [] {
             return node(ETLEIBNIZ, {var('n'), var('y'), var('x')});
         }},
        {"d/dx sin x",
         [] {
             return node(ETLEIBNIZ, {num(1), unary(ETSIN, var('x')), var('x')});
         }},
        {"d^2/dt^2 (t + 1)",
         [] {
             return node(ETLEIBNIZ, {num(2), sum({var('t'), num(1)}), var('t')});
         }},
        {"greatest integer of x", [] { return unary(ETGREATESTINTEGER, var('x')); }},
        {"greatest integer of x/2", [] { return unary(ETGREATESTINTEGER, quotient(var('x'), num(2))); }},
        {"n!", [] { return unary(ETFACTORIAL, var('n')); }},
        {"(n + 1)!",
         [] {
             return unary(ETFACTORIAL, sum({var('n'), num(1)}));
         }},
        {"5P3",
         [] {
             return node(ETPERMUTATION, {num(5), num(3)});
         }},
        {"(n+1)C(r/2)",
         [] {
             return node(ETCOMBINATION, {sum({var('n'), num(1)}), quotient(var('r'), num(2))});
         }},
        {"10C2",
         [] {
             return node(ETCOMBINATION, {num(10), num(2)});
         }},
    };
    // Value-object leaves write their own text.
    const char* const typedLeaves[] = {"[[1, 2], [3, 4]]",
                                       "[[x^2, 1/2], [sqrt(x), -3]]",
                                       "det([[a, b], [c, d]])",
                                       "[[5]]",
                                       "[sum from [n = 1] to [10] of [2n + 1]]",
                                       "[sum from [k = 0] to [n + 1] of [k^2/2]]",
                                       "[sum from [i = 1] to [pi] of [i]]",
                                       "eval(x^2, 1, 3)",
                                       "eval(x^2 + 1, 2)",
                                       "[eval [x^3] from [[x = a + 1]] to [[b]]]",
                                       "[eval [x + 1] from [[a]]]",
                                       "integral(x^2)",
                                       "integral(x^2, 0, 1)",
                                       "integral(xy, y, 0, 2)",
                                       "integral(t + 1, t)",
                                       "[integral of [x] from [[a + 1]] to [[b^2]]]"};
    // The lambda copies the pointer, not the text. It points to a string literal, which lives for
    // the whole program, so build still works after this function and its array are gone.
    for (const char* typed : typedLeaves)
        trees.push_back({std::string("leaf ") + typed, [typed] { return new MExpression(typed); }});
    // The flag is set on the matrix object before the expression is made from it, so these two
    // trees are built in code instead of joining the typed list above.
    trees.push_back({"augmented matrix", [] {
                         MMatrix m("[[1, 2, 5], [3, 4, 6]]");
                         m.setAugmented(true);
                         return new MExpression(m);
                     }});
    trees.push_back({"augmented determinant", [] {
                         MMatrix m("[[1, 2], [3, 4]]");
                         m.setAugmented(true);
                         m.setDeterminant(true);
                         return new MExpression(m);
                     }});
    const int trigKinds[] = {ETSIN,  ETCOS,  ETTAN,  ETSEC,  ETCSC,  ETCOT,
                             ETASIN, ETACOS, ETATAN, ETASEC, ETACSC, ETACOT};
    // Adds two trees per kind, 24 in total: a bare x, which can follow the function name directly,
    // and x + 1, which needs parentheses. The kind is captured by value because build runs long
    // after the loop has ended.
    for (int kind : trigKinds) {
        trees.push_back(
            {"trig kind " + std::to_string(kind) + " of x", [kind] { return unary(kind, var('x')); }});
        trees.push_back(
            {"trig kind " + std::to_string(kind) + " of x + 1", [kind] { return unary(kind, oracleXPlus(1)); }});
    }
    return trees;
}

// Random trees over every kind but the leaves, from a fixed seed.
class RandomTrees
{
public:
    // The seed alone sets the generator's starting state. The test makes a new generator inside
    // each build call, so repeated builds of one seed give equal trees, which the edit text
    // comparison relies on.
    explicit RandomTrees(unsigned seed)
        : m_random(seed)
    {
    }

    // Recursion stops at depth 0, and at any greater depth one call in four also returns a leaf,
    // so trees vary in shape and a whole tree can be a single leaf. Every recursive call passes
    // depth - 1, which bounds the height. Adding, removing or reordering a draw changes the trees
    // that the existing seeds produce.
    MExpression* make(int depth)
    {
        if (depth == 0 || pick(4) == 0)
            return leaf();
        static const int unaryKinds[] = {ETABS,      ETNORM, ETSIN,  ETCOS,  ETTAN,
                                         ETSEC,      ETCSC,  ETCOT,  ETASIN, ETACOS,
                                         ETATAN,     ETASEC, ETACSC, ETACOT, ETGREATESTINTEGER,
                                         ETFACTORIAL};
        // The draw is 0 to 11. Cases 0 to 9 take one value each and the default takes 10 and 11,
        // so one-argument kinds come up twice as often as any single case. A new case 10 would
        // halve that share.
        switch (pick(12)) {
        case 0:
            return sum({make(depth - 1), make(depth - 1), leaf()});
        case 1:
            return product({make(depth - 1), make(depth - 1)});
        case 2:
            return quotient(make(depth - 1), make(depth - 1));
        case 3:
            // Half of the exponents are plain numbers from 2 to 6 (pick(5) gives 0 to 4, plus 2),
            // the other half are subtrees.
            return power(make(depth - 1), pick(2) ? num(pick(5) + 2) : make(depth - 1));
        case 4:
            // The index is 2, 3 or 4, which covers both the square root, written without an index,
            // and roots that show one.
            return node(ETROOT, {num(pick(3) + 2), make(depth - 1)});
        case 5:
            // Base 10 gets half of the draws because it is written without a base; the others run
            // from 2 to 6.
            return node(ETLOG, {pick(2) ? num(10) : num(pick(5) + 2), make(depth - 1)});
        case 6:
            // The side child is always present here and is -1, 0 or 1. The approach point is a
            // leaf, so depth is spent on the function alone.
            return node(ETLIMIT, {var('x'), leaf(), make(depth - 1), num(pick(3) - 1)});
        case 7:
            return node(ETCOMPOSE, {var('f'), make(depth - 1)});
        case 8:
            // Lagrange orders run from 1 to 5 and so cross from primes to the parenthesised form;
            // Leibniz orders run from 1 to 3.
            return pick(2) ? node(ETLAGRANGE, {num(pick(5) + 1), make(depth - 1)})
                           : node(ETLEIBNIZ, {num(pick(3) + 1), make(depth - 1), var('x')});
        case 9:
            return node(pick(2) ? ETPERMUTATION : ETCOMBINATION, {make(depth - 1), make(depth - 1)});
        default:
            return unary(unaryKinds[pick(int(std::size(unaryKinds)))], make(depth - 1));
        }
    }

private:
    // Returns 0 to n - 1. The distribution includes both ends, hence the - 1, and n must be at
    // least 1 or the range is empty.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    MExpression* leaf()
    {
        // The mix includes negative, multi-letter, imaginary and already raised terms, so that as
        // operands they bring up questions of sign and parentheses that a plain x would not.
        static const char* const terms[] = {"x", "y", "2x", "-3y", "n", "-1", "7", "3i", "pi", "x^2", "-2ab"};
        return term(terms[pick(int(std::size(terms)))]);
    }

    // Every pick advances this state, so the result of one draw depends on how many came before
    // it.
    std::mt19937 m_random;
};

// Options set on the root of a built tree. An empty list makes no calls and leaves the tree as it
// was built.
struct Options
{
    const char* name;
    std::vector<int> values;
};

const Options kOptions[] = {
    {"defaults", {}},
    {"division sign, cross, negative parentheses", {DSDIVIDESIGN, MSCROSS, NPPARENS, IPPARENS}},
    {"mixed division, no sign", {DSMIXED, MSNONE}},
};

// Notation comes from preferences rather than from the tree, so it is applied through a
// PreferencesScope while the text is produced.
struct Notation
{
    const char* name;
    MGreatestIntStyle::Type greatInt;
    MCombinatoricsStyle::Type combinatorics;
};

const Notation kNotations[] = {
    {"floor, subscript", MGreatestIntStyle::floorBrackets, MCombinatoricsStyle::subscriptNotation},
    {"hollow, function", MGreatestIntStyle::hollowBracket, MCombinatoricsStyle::functionNotation},
    {"single bracket, subscript", MGreatestIntStyle::singleBracket, MCombinatoricsStyle::subscriptNotation},
};

// Decodes as UTF-8 because the texts are not limited to ASCII: a third derivative in AsciiMath,
// for example, uses the single character U+2034.
QString qs(const CString& text)
{
    return QString::fromUtf8(static_cast<const char*>(text));
}

} // namespace

TEST(MExpressionRenderOracle, RenderersAcceptEveryTextAndEditTextReadsBack)
{
    MMathJax::initMathJaxData();
    std::vector<Tree> trees = kindTrees();
    // Depth 3 allows at most three levels of operators above the leaves. The seed is captured by
    // value, so the lambda rebuilds the same tree on each call.
    for (unsigned seed = 1; seed <= 60; ++seed)
        trees.push_back(
            {"random tree, seed " + std::to_string(seed), [seed] { return RandomTrees(seed).make(3); }});

    QJsonArray corpus;
    // Captures the corpus by reference and appends to it, so the entries keep the order in which
    // the texts were written.
    auto add = [&corpus](const std::string& name, const char* syntax, const CString& text) {
        corpus.append(
            QJsonObject{{"name", QString::fromStdString(name)}, {"syntax", syntax}, {"text", qs(text)}});
    };
    int asciiRefused = 0;
    for (const Tree& tree : trees) {
        for (const Options& options : kOptions) {
            for (const Notation& notation : kNotations) {
                // Must stay alive through both canGetForMathJax and printToMathJax, since the
                // preferences in force at the time of the call decide the brackets and whether
                // AsciiMath is refused.
                PreferencesScope preferences(notation.greatInt, notation.combinatorics);
                // A fresh tree for each of the nine combinations keeps the options of one from
                // leaking into the next.
                std::unique_ptr<MExpression> e(tree.build());
                for (int value : options.values)
                    e->setOutputOption(value, 0);
                const std::string name = tree.name + " / " + options.name + " / " + notation.name;
                SCOPED_TRACE(name);
                // TeX has to be available for every tree and combination. A refusal ends the test
                // here, before node is started.
                ASSERT_TRUE(e->canGetForMathJax(MMathJax::TeX));
                add(name, "tex", e->printToMathJax(MMathJax::TeX, 0, 0, 0, 0, 0));
                // AsciiMath may be refused, in which case nothing is added for it. The count later
                // proves that the refusing branch was reached.
                if (e->canGetForMathJax(MMathJax::AsciiMath))
                    add(name, "ascii", e->printToMathJax(MMathJax::AsciiMath, 0, 0, 0, 0, 0));
                else
                    ++asciiRefused;
            }
        }
        // The edit text is checked once per tree, outside the option and notation loops, on a tree
        // with no options set.
        SCOPED_TRACE(tree.name);
        std::unique_ptr<MExpression> e(tree.build());
        const CString edit = e->getManualEditFormat(0, 0);
        // Parses the edit text through the string constructor. Equality with the source tree
        // catches lost parentheses or signs that a renderer would accept without complaint.
        const MExpression readBack(static_cast<const char*>(edit));
        EXPECT_TRUE(readBack == *e) << "edit text \"" << edit << "\" reads back as \"" << readBack.print()
                                    << "\"";
    }
    // The hollow-bracket notation refuses AsciiMath for every greatest integer.
    EXPECT_GT(asciiRefused, 0);

    // Text blocks with TeX's special characters show exactly those characters; none acts as TeX.
    const char* const hostile[] = {"a\\b",
                                   "a{b",
                                   "a}b",
                                   "a#b",
                                   "a$b",
                                   "a%b",
                                   "a^b",
                                   "a_b",
                                   "a&b",
                                   "a~b",
                                   "a}\\def\\x{1}\\text{b",
                                   "\\(x\\)",
                                   "}",
                                   "<b> & c  d"};
    // Each text enters the corpus twice, once as a text block and once as italic text. The raw
    // characters go along under "chars", which the tree entries do not have.
    for (const char* text : hostile) {
        QJsonObject item{{"name", QStringLiteral("text block")},
                         {"syntax", "tex"},
                         {"text", qs(MMathJax::formatTextBlock(MMathJax::TeX, text))},
                         {"chars", QString::fromUtf8(text)}};
        corpus.append(item);
        // The array holds its own copy of the first entry, so replacing the text here changes only
        // what is appended next.
        item["text"] = qs(MMathJax::formatItalicText(MMathJax::TeX, text));
        corpus.append(item);
    }
    // These are the messages the writers put out for malformed trees, so their AsciiMath form has
    // to render too.
    for (const char* text : {"Invalid Limit", "Illegal Expression"})
        add("text block", "ascii", MMathJax::formatTextBlock(MMathJax::AsciiMath, text));

    const QString script = vnSourceDir() + QStringLiteral("/tests/oracle/render-check.js");
    ASSERT_TRUE(QFile::exists(script)) << script.toStdString();
    // The folder is removed when this object goes out of scope, so it has to outlive the node
    // process that reads from it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString corpusFile = folder.filePath(QStringLiteral("corpus.json"));
    QFile file(corpusFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(corpus).toJson(QJsonDocument::Compact));
    // Closing flushes the buffered JSON; node opens the file by name and would otherwise risk
    // reading a truncated corpus.
    file.close();

    // From here to the end of the test this variable hides the node() tree builder.
    QProcess node;
    node.start(QStringLiteral("node"), {script, corpusFile});
    ASSERT_TRUE(node.waitForStarted(vnWaitLimitMs)) << "node is missing: run scripts/install-deps.sh";
    // Finishing gets twice the starting limit, as this one run has to render the whole corpus.
    ASSERT_TRUE(node.waitForFinished(2 * vnWaitLimitMs)) << "the renderers did not finish";
    const QByteArray errors = node.readAllStandardError();
    // Refused texts are reported on standard output with exit code 0. Any other code counts as a
    // broken run, and the error stream is shown to explain it.
    ASSERT_EQ(node.exitCode(), 0) << errors.toStdString();
    const QJsonArray failures = QJsonDocument::fromJson(node.readAllStandardOutput()).array();
    for (const QJsonValue& failure : failures) {
        const QJsonObject f = failure.toObject();
        // A non-fatal failure per refused text, so one run lists them all instead of stopping at
        // the first.
        ADD_FAILURE() << f["renderer"].toString().toStdString() << " refuses \""
                      << f["text"].toString().toStdString() << "\" (" << f["name"].toString().toStdString()
                      << "): " << f["message"].toString().toStdString();
    }
}
