/*
 * Builds expression nodes by constructor, parser, operator and hand-made child lists, then checks
 * their kind, status, leaf objects and printed text. The small helpers append heap copies of their
 * arguments, so a caller's own expressions stay untouched. Trees are mostly compared as printed
 * text; raw pointers are compared where a move or a reuse must be told apart from a copy. The
 * threaded test depends on its order: reference texts first, workers joined before their trees are
 * read, and the reader joined before the data it refers to goes out of scope.
 */
#include "ExpressionTestSupport.h"

#include "math/engine/MIntegerPolynomial.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

MExpression treeX()
{
    return MExpression("x");
}

// The children are ordered variable, approached point, function and, for a one-sided limit, the
// side. Side 1 prints as "from the right" and -1 as "from the left"; 0 appends no fourth child,
// which is the two-sided form.
MExpression limitOf(const MExpression& function, int side)
{
    MExpression limit(ETLIMIT, new MExpression(treeX()), new MExpression(0));
    limit.children.append(new MExpression(function));
    if (side != 0)
        limit.children.append(new MExpression(side));
    return limit;
}

// Gives a node type any child list directly, without the parser or the operators. An empty list is
// allowed and yields a childless node, as the unparsed row below uses.
MExpression nodeWith(int type, std::initializer_list<MExpression> children)
{
    MExpression node(type, nullptr);
    // Emptied first so that the node ends up with exactly the children passed, whatever the
    // constructor does with the null child.
    node.children.emptyList();
    // The elements of an initializer_list are const and last only as long as the call, so each one
    // is copied to the heap for the list.
    for (const MExpression& child : children)
        node.children.append(new MExpression(child));
    return node;
}

} // namespace

TEST(MExpressionTree, Constructors)
{
    // Status depends on the constructor, not on the value: 3 given as an int counts as simplified,
    // while the same 3 wrapped in an MTerm or MNumber does not.
    EXPECT_EQ(MExpression().status, ESSIMPLIFIED);
    EXPECT_EQ(MExpression(0.5).status, ESSIMPLIFIED);
    EXPECT_EQ(printed(MExpression(0.5)), "0.5");
    // The division gives floating-point infinity, which must produce an invalid node rather than a
    // number.
    EXPECT_FALSE(MExpression(1.0 / 0.0).isValid());
    EXPECT_EQ(MExpression(MTerm(3L)).status, ESUNSIMPLIFIED);
    EXPECT_EQ(MExpression(MNumber(3L, 0)).status, ESUNSIMPLIFIED);
    EXPECT_EQ(MExpression(3).status, ESSIMPLIFIED);

    const MExpression matrix(MMatrix("[[1, 2], [3, 4]]"));
    EXPECT_EQ(matrix.getType(), ETMATRIX);
    EXPECT_EQ(matrix.status, ESUNSIMPLIFIED);
    ASSERT_NE(matrix.matrix, nullptr);
    // Only the pointer that belongs to the node's kind is filled; code that tests the other leaf
    // pointers relies on them being null.
    EXPECT_EQ(matrix.summation, nullptr);
    EXPECT_EQ(MExpression(MSummation()).getType(), ETSUMMATION);
    EXPECT_EQ(MExpression(MEvaluation()).getType(), ETEVALUATION);
    EXPECT_EQ(MExpression(MIntegral()).getType(), ETINTEGRAL);
    EXPECT_EQ(MExpression(MVectorVar("v")).getType(), ETVECTORVAR);
    EXPECT_EQ(MExpression(MExpVector2D()).getType(), ETVECTOR2D);
    EXPECT_EQ(MExpression(MExpVector3D()).getType(), ETVECTOR3D);
}

TEST(MExpressionTree, FromIntegerPolynomial)
{
    // Coefficients run from the highest degree down, so these are 5x^3 + 0x^2 + 2x + 0. Zero
    // coefficients yield no term, and the last constructor argument picks descending (0) or
    // ascending (1) order.
    const MIntegerPolynomial sparse(5L, 0L, 2L, 0L);
    EXPECT_EQ(printed(MExpression(sparse, 'x', 0)), "5xxx + 2x");
    EXPECT_EQ(printed(MExpression(sparse, 'x', 1)), "2x + 5xxx");
    const MExpression descending(sparse, 'x', 0);
    EXPECT_EQ(descending.getType(), ETSUM);
    EXPECT_EQ(descending.status, ESSIMPLIFIED);
    EXPECT_EQ(descending.children[0]->status, ESSIMPLIFIED);

    // With a single non-zero coefficient the result is the bare term, not a sum with one child: 7,
    // 0, 0 becomes 7xx.
    const MExpression single(MIntegerPolynomial(7L, 0L, 0L), 'x', 0);
    EXPECT_EQ(single.getType(), ETTERM);
    EXPECT_EQ(printed(single), "7xx");
    const MExpression constant(MIntegerPolynomial(0L, -4L), 'y', 1);
    EXPECT_EQ(printed(constant), "-4");
    // When every coefficient is zero there is still a term node, holding 0, so callers never meet
    // an empty sum here.
    const MExpression zero(MIntegerPolynomial(0L, 0L), 'x', 1);
    EXPECT_TRUE(zero.term.isValueUnsimplified(0));
    EXPECT_EQ(MExpression(MIntegerPolynomial(), 'x', 1).getType(), ETTERM);
}

TEST(MExpressionTree, LeafCopiesAreIndependent)
{
    MExpression source(MMatrix("[[1, 2], [3, 4]]"));
    MExpression copy(source);
    // The copy must own a matrix of its own; with a shared one, the entry set to 9 below would
    // show up in the source too.
    ASSERT_NE(copy.matrix, source.matrix);
    copy.matrix->setEntry(0, 0, MExpression(9));
    EXPECT_EQ(printed(source), "[[1, 2], [3, 4]]");
    EXPECT_EQ(printed(copy), "[[9, 2], [3, 4]]");

    // copySelf reuses a leaf object the destination already has.
    MExpression target(MMatrix("[[5]]"));
    MMatrix* kept = target.matrix;
    // The matrix object has to survive this call, because the pointer noted above is expected to
    // be the one that copySelf fills.
    target.destroyTree();
    source.copySelf(&target);
    EXPECT_EQ(target.matrix, kept);
    EXPECT_EQ(printed(target), "[[1, 2], [3, 4]]");

    MExpression assigned(MSummation("[sum from [n = 1] to [3] of [n]]"));
    // Assignment across kinds: the summation node has to turn into a matrix node, not just take
    // over a value.
    assigned = source;
    EXPECT_EQ(assigned.getType(), ETMATRIX);
    // Self-assignment must keep the contents; clearing the destination before copying would
    // destroy the source as well.
    assigned = assigned;
    EXPECT_EQ(printed(assigned), "[[1, 2], [3, 4]]");
}

TEST(MExpressionTree, MovesTakeLeavesAndChildren)
{
    // Braces are needed here: with parentheses the line would declare a function taking a
    // parameter named treeX, not a variable.
    MExpression source{MIntegral(treeX())};
    MIntegral* leaf = source.integral;
    MExpression moved(std::move(source));
    // The same address proves that the integral was handed over and not copied. The source pointer
    // must then be null, or two nodes would own one object.
    EXPECT_EQ(moved.integral, leaf);
    EXPECT_EQ(source.integral, nullptr);

    MExpression target(MMatrix("[[1]]"));
    target = std::move(moved);
    EXPECT_EQ(target.getType(), ETINTEGRAL);
    EXPECT_EQ(target.integral, leaf);
    EXPECT_EQ(target.matrix, nullptr) << "the old leaf object is released";
    EXPECT_EQ(moved.integral, nullptr);

    MExpression shell(MMatrix("[[2]]"));
    MExpression replacement{MIntegral(treeX())};
    shell.becomeExpression(&replacement);
    EXPECT_EQ(shell.getType(), ETINTEGRAL);
    EXPECT_EQ(shell.matrix, nullptr) << "becoming another kind releases the former leaf object";

    MExpression sum = treeX() + MExpression(2);
    // Noted before the move, so that the check can show the child node itself changed hands. The
    // source list must end up empty for the same reason as a moved leaf pointer.
    MExpression* firstChild = sum.children[0];
    MExpression takenOver(std::move(sum));
    EXPECT_EQ(takenOver.children[0], firstChild);
    EXPECT_EQ(sum.children.count(), 0);
}

TEST(MExpressionTree, InPlaceEdits)
{
    MExpression sum = treeX() + (MExpression(2) * treeX());
    // Callers may hold a pointer to the node being rewritten, so becomeChild has to change the
    // node at its own address: x + 2 * x turns into its child 1, the product.
    MExpression* root = &sum;
    sum.becomeChild(1);
    EXPECT_EQ(root->getType(), ETPRODUCT);
    EXPECT_EQ(printed(*root), "2 * x");
    // The product has only children 0 and 1, so index 7 is out of range and must leave the
    // expression as it was.
    sum.becomeChild(7);
    EXPECT_EQ(printed(sum), "2 * x");

    MExpression vectorNode(MExpVector2D(MExpression(1), MExpression(2)));
    MExpression holder = MExpression(3) * vectorNode;
    // The chosen child carries a leaf object, which must come along when the child replaces its
    // parent.
    holder.becomeChild(1);
    EXPECT_EQ(holder.getType(), ETVECTOR2D);
    ASSERT_NE(holder.vector2D, nullptr);
    EXPECT_EQ(printed(holder), "<1, 2>");

    MExpression first = treeX() + MExpression(1);
    // Set by hand so that the fall back to unsimplified after the merge can be seen.
    first.status = ESSIMPLIFIED;
    first.inheritChildren(new MExpression(MExpression(2) + MExpression(3)));
    // Two children of its own plus the two of the inherited sum make four; they are not nested as
    // one child.
    EXPECT_EQ(first.children.count(), 4);
    EXPECT_EQ(first.status, ESUNSIMPLIFIED);

    MExpression withLeaf(MMatrix("[[1]]"));
    withLeaf.resetLeafPointers();
    EXPECT_EQ(withLeaf.matrix, nullptr);
    // A matrix node without its matrix prints the fallback text, so the printer has to cope with
    // the null pointer.
    EXPECT_EQ(printed(withLeaf), "UNKNOWN TYPE OF NODE.  E6656.");

    MExpression tree = treeX() + MExpression(1);
    EXPECT_TRUE(tree.destroyTree());
    // A destroyed node remains usable as an object: it has the illegal kind and no children, and
    // can still be printed.
    EXPECT_EQ(tree.getType(), ETILLEGAL);
    EXPECT_EQ(tree.children.count(), 0);
    EXPECT_EQ(printed(tree), "Illegal expression 62.7");
}

TEST(MExpressionTree, DebugText)
{
    struct Row
    {
        const char* name;
        MExpression e;
        const char* printed;
    };
    // The power rows pin down the parentheses: a base of x or -2 gets them, a base of 2 does not,
    // and a power used as an exponent gets two pairs around it. In the first row the sign of -2y
    // replaces the plus.
    const Row rows[] = {
        {"x + -2y", nodeWith(ETSUM, {treeX(), MExpression("-2y")}), "x - 2y"},
        {"x squared", treeX() ^ MExpression(2), "(x) ^ 2"},
        {"two to the x", MExpression(2) ^ treeX(), "2 ^ x"},
        {"negative base", MExpression(-2) ^ treeX(), "(-2) ^ x"},
        {"power exponent", MExpression(2) ^ (treeX() ^ MExpression(2)), "2 ^ (((x) ^ 2))"},
        {"abs", fn(ETABS, treeX()), "|x|"},
        {"root", fn(ETROOT, MExpression(3), treeX()), "root(3, x)"},
        {"log", fn(ETLOG, MExpression(10), treeX()), "log(10, x)"},
        {"sine", fn(ETSIN, treeX()), "sin(x)"},
        {"secant", fn(ETSEC, treeX()), "sec(x)"},
        {"cosecant", fn(ETCSC, treeX()), "csc(x)"},
        {"inverse secant", fn(ETASEC, treeX()), "asec(x)"},
        {"inverse cosecant", fn(ETACSC, treeX()), "acsc(x)"},
        {"arctangent", fn(ETATAN, treeX()), "atan(x)"},
        {"limit from the right", limitOf(treeX() ^ MExpression(2), 1),
         "lim(x --> 0 from the right of ((x) ^ 2))"},
        {"limit from the left", limitOf(treeX(), -1), "lim(x --> 0 from the left of x)"},
        {"two-sided limit", limitOf(treeX(), 0), "lim(x --> 0 of x)"},
        {"compose", nodeWith(ETCOMPOSE, {MExpression("f"), MExpression("g")}), "compose(f, g)"},
        {"lagrange", nodeWith(ETLAGRANGE, {MExpression(2), MExpression("f")}), "lagrange(2, f)"},
        {"leibniz", nodeWith(ETLEIBNIZ, {MExpression(1), MExpression("y"), treeX()}), "leibniz(1, y, x)"},
        {"greatest integer", fn(ETGREATESTINTEGER, treeX()), "int(x)"},
        {"factorial", fn(ETFACTORIAL, MExpression(5)), "factorial(5)"},
        {"permutation", fn(ETPERMUTATION, MExpression(5), MExpression(2)), "perm(5, 2)"},
        {"combination", fn(ETCOMBINATION, MExpression(5), MExpression(2)), "comb(5, 2)"},
        {"norm", fn(ETNORM, MExpression("v")), "norm(v)"},
        {"matrix", MExpression(MMatrix("[[1, 2]]")), "[[1, 2]]"},
        {"vector", MExpression(MExpVector3D(MExpression(1), treeX(), MExpression(3))), "<1, x, 3>"},
        {"vector variable", MExpression(MVectorVar("v")), "v"},
        {"unparsed", nodeWith(ETUNPARSED, {}), "UNKNOWN TYPE OF NODE.  E6656."},
    };
    for (const Row& row : rows) {
        // All rows share one check, so the trace is what tells which row failed.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(printed(row.e), row.printed);
    }
}

TEST(MExpressionTree, SizesAndCounts)
{
    const MExpression sum = MExpression("2x") + MExpression("3y");
    EXPECT_EQ(MExpression("2x").size(), MExpression("2x").term.size());
    // A sum counts one for itself plus the sizes of its children. A matrix has no such count and
    // reports -1.
    EXPECT_EQ(sum.size(), 1 + MExpression("2x").size() + MExpression("3y").size());
    EXPECT_EQ(MExpression(MMatrix("[[1]]")).size(), -1);
    // The letter e is what separates the two calls: it is counted when the first argument is 0 and
    // left out when it is 1, giving 3 and 2.
    EXPECT_EQ((MExpression("x") + MExpression("y") + MExpression("e")).countVars(0, 0), 3);
    EXPECT_EQ((MExpression("x") + MExpression("y") + MExpression("e")).countVars(1, 0), 2);
}

TEST(MExpressionTree, OutputOptionsReachMatricesAndChildren)
{
    MExpression sines = sin(treeX()) + sin(MExpression("2x"));
    // With 0 as second argument the option goes down the whole tree, here as far as the argument
    // inside the second sine. With 1, used further down, only the node itself changes and its
    // children keep their style.
    sines.setOutputOption(TURADIANS, 0);
    EXPECT_EQ(sines.trigUnits, TURADIANS);
    EXPECT_EQ(sines.children[1]->trigUnits, TURADIANS);
    EXPECT_EQ(sines.children[1]->children[0]->trigUnits, TURADIANS);
    sines.setOutputOption(500, 0);
    EXPECT_EQ(sines.divisionStyle, DSFRACTIONBAR);
    sines.setOutputOption(DSDIVIDESIGN, 1);
    EXPECT_EQ(sines.divisionStyle, DSDIVIDESIGN);
    EXPECT_EQ(sines.children[0]->divisionStyle, DSFRACTIONBAR);

    MExpression matrix(MMatrix("[[x, 1]]"));
    matrix.setOutputOption(MSCROSS, 0);
    // The entries are expressions inside the matrix object, so the option has to be passed on to
    // them as well.
    EXPECT_EQ(matrix.matrix->getEntry(0, 0)->multiplicationSign, MSCROSS);
}

// Nodes made on one thread and deleted on another: a freed block joins the deleting thread's list, and
// blocks taken from a list again must never be handed out twice while in use.
TEST(MExpressionTree, NodesOutliveAndCrossTheirThreads)
{
    const char* const texts[] = {"(x+1)^3/(x-1)", "2sin(x)+3sin(x)-abs(y)", "sqrt(8x^2)/(2x)"};
    // Worked out on this thread before any worker starts, with the same simplification the workers
    // use, so a differing text later means that a tree was damaged.
    std::vector<std::string> expected;
    for (const char* text : texts) {
        MExpression e(text);
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        expected.push_back(printed(e));
    }
    constexpr int perThread = 200;
    // Sized once, before the threads start. Each worker appends only to its own inner vector, so
    // no lock is needed.
    std::vector<std::vector<std::unique_ptr<MExpression>>> made(4);
    std::vector<std::thread> workers;
    for (std::size_t w = 0; w < made.size(); ++w) {
        // The index is captured by value because the loop goes on changing it; the arrays are
        // captured by reference and outlive the workers, which are joined below.
        workers.emplace_back([&made, &texts, w] {
            for (int i = 0; i < perThread; ++i) {
                auto e = std::make_unique<MExpression>(texts[i % 3]);
                e->simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
                made[w].push_back(std::move(e));
                // Garbage of this thread's own, so that its list fills and empties meanwhile.
                MExpression scratch(texts[(i + 1) % 3]);
                scratch.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
            }
        });
    }
    // Joining makes the workers' writes visible here and is required before the thread objects are
    // destroyed.
    for (std::thread& worker : workers)
        worker.join();
    // The workers are gone; their trees are read and deleted here, and new ones made from the freed blocks.
    for (std::size_t w = 0; w < made.size(); ++w) {
        for (int i = 0; i < perThread; ++i) {
            SCOPED_TRACE(texts[i % 3]);
            ASSERT_EQ(printed(*made[w][static_cast<std::size_t>(i)]),
                      expected[static_cast<std::size_t>(i % 3)]);
        }
        // Deletes 200 trees on this thread that were allocated on another one.
        made[w].clear();
    }
    // No capacity is reserved, so growth also relocates finished expressions while blocks are
    // being reused.
    std::vector<MExpression> again;
    for (int i = 0; i < perThread; ++i) {
        again.emplace_back(texts[i % 3]);
        again.back().simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    }
    // The opposite direction: these trees were made on the main thread and are read and deleted on
    // another. The main thread leaves the vector alone until the join.
    std::thread reader([&again, &expected] {
        for (std::size_t i = 0; i < again.size(); ++i)
            EXPECT_EQ(printed(again[i]), expected[i % 3]);
        again.clear();
    });
    reader.join();
}
