/*
 * Checks the child list operations that look into the expressions they hold: removing units and
 * exponents of one, building a product, changing the sign and printing a dump. The tests fill an
 * OwnedList with heap copies, run an operation and compare the printed children or the node
 * pointers. Ownership matters here, because a constructed product may share its nodes with the
 * list.
 */
#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A list owning parsed children; deletes what is left at the end.
struct OwnedList
{
    MChildList list;
    OwnedList(std::initializer_list<MExpression> children)
    {
        for (const MExpression& child : children)
            list.append(new MExpression(child));
    }
    ~OwnedList() { list.deleteAll(); }
    std::string printedChildren() const
    {
        std::string joined;
        for (int i = 0; i < list.count(); ++i)
            joined += (i ? "; " : "") + printed(*list[i]);
        return joined;
    }
};

} // namespace

TEST(MChildListExpressions, DeleteUnitChildren)
{
    OwnedList owned{MExpression(1), MExpression("x"), MExpression("x") ^ MExpression(0),
                    MExpression(0) ^ MExpression(0)};
    // x ^ 0 counts as a unit and goes along with the 1, but 0 ^ 0 stays.
    EXPECT_TRUE(owned.list.deleteUnitChildren());
    EXPECT_EQ(owned.printedChildren(), "x; 0 ^ 0");
    EXPECT_FALSE(owned.list.deleteUnitChildren());
    OwnedList decimalOne{MExpression(1.0), MExpression("y")};
    // Either outcome passes for a decimal 1.0: deleted, or kept with both children present.
    EXPECT_TRUE(decimalOne.list.deleteUnitChildren() || decimalOne.list.count() == 2);
}

TEST(MChildListExpressions, DeleteExponentsOfOne)
{
    OwnedList owned{MExpression("x") ^ MExpression(1), MExpression("y") ^ MExpression(2)};
    MExpression* first = owned.list[0];
    EXPECT_TRUE(owned.list.deleteExponentsOfOne());
    EXPECT_EQ(owned.list[0], first) << "the child changes in place";
    EXPECT_EQ(owned.printedChildren(), "x; (y) ^ 2");
    EXPECT_FALSE(owned.list.deleteExponentsOfOne());
}

TEST(MChildListExpressions, ConstructProduct)
{
    MChildList empty;
    // An empty list gives a new node of value one, which the caller must delete.
    std::unique_ptr<MExpression> one(empty.constructProduct());
    EXPECT_TRUE(one->term.isValueUnsimplified(1));

    OwnedList single{MExpression("x")};
    // A single child is returned itself, not copied, so the list still owns it.
    EXPECT_EQ(single.list.constructProduct(), single.list[0]);

    OwnedList several{MExpression(2), MExpression("x"), MExpression("y")};
    std::unique_ptr<MExpression> product(several.list.constructProduct());
    EXPECT_EQ(product->getType(), ETPRODUCT);
    EXPECT_EQ(product->status, ESUNSIMPLIFIED);
    EXPECT_EQ(product->children[1], several.list[1]);
    EXPECT_EQ(printed(*product), "2 * x * y");
    // The product holds the list's own pointers. Without this its destructor and the list would
    // both delete them.
    product->children.emptyList();
}

TEST(MChildListExpressions, ChangeSign)
{
    OwnedList withTerm{sin(MExpression("x")), MExpression(3), MExpression("y")};
    // The sign goes into the first term, 3, and passes over sin(x).
    EXPECT_TRUE(withTerm.list.changeSign());
    EXPECT_EQ(withTerm.printedChildren(), "sin(x); -3; y");

    OwnedList withoutTerm{sin(MExpression("x")), MExpression("x") + MExpression(1)};
    // With no term to negate, a -1 is put in front.
    EXPECT_TRUE(withoutTerm.list.changeSign());
    EXPECT_EQ(withoutTerm.printedChildren(), "-1; sin(x); x + 1");
}

TEST(MChildListExpressions, DebugText)
{
    OwnedList owned{MExpression("x")};
    const std::string dump = text(owned.list.print());
    // Only the text up to the address is compared, since the address changes between runs.
    EXPECT_EQ(dump.rfind("ChildList: 1 / 2 allocated (Init):\n   (0x", 0), 0u);
    EXPECT_NE(dump.find(") = x\n"), std::string::npos);
    OwnedList many{MExpression(1), MExpression(2), MExpression(3)};
    EXPECT_NE(text(many.list.print()).find("3 / 6 allocated (Ext)"), std::string::npos);
}
