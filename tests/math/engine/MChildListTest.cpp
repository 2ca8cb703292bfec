/*
 * Follows one child list through growth, copying, reordering, moving, null slots and deletion,
 * with the raw node pointers kept beside it to check identity and order. The copies share their
 * nodes with the first list, so they are emptied and the nodes are deleted once, through the
 * original.
 */
#include "math/engine/MChildList.h"

#include "EngineTestSupport.h"
#include "math/engine/MExpression.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MChildList, GrowthAndOrder)
{
    MChildList list;
    std::vector<MExpression*> nodes;
    // Two slots at first, then four more whenever the list is full: the third append gives 6, the
    // seventh 10.
    const int capacities[] = {2, 2, 6, 6, 6, 6, 10};
    for (int i = 0; i < 7; ++i) {
        nodes.push_back(new MExpression(static_cast<long>(i)));
        list.append(nodes.back());
        EXPECT_EQ(list.capacity(), capacities[i]);
    }
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(list[i], nodes[static_cast<std::size_t>(i)]);
    MChildList copy(list);
    EXPECT_EQ(copy.capacity(), 7);
    list.promoteToHead(3);
    EXPECT_EQ(list[0], nodes[3]);
    EXPECT_EQ(list[1], nodes[0]);
    // Already at the head, and the next index is out of range: neither call moves a node.
    list.promoteToHead(0);
    list.promoteToHead(7);
    list.demoteToTail(6);
    EXPECT_EQ(list[0], nodes[3]);
    list.demoteToTail(0);
    EXPECT_EQ(list[6], nodes[3]);
    EXPECT_EQ(list.replace(7, nullptr), nullptr);
    EXPECT_FALSE(list.remove(-1));
    MExpression outsider;
    list.deleteAt(&outsider); // not in the list: left alone
    EXPECT_EQ(list.count(), 7);
    MChildList moved(std::move(copy));
    EXPECT_EQ(copy.count(), 0);
    EXPECT_EQ(copy.capacity(), 2);
    copy.append(nodes[0]);
    EXPECT_EQ(copy.count(), 1);
    moved.emptyList();
    copy.emptyList();
    // makeChildNull clears the slot without deleting the node, so the pointer is kept for the
    // delete below.
    MExpression* nulled = list[2];
    list.makeChildNull(2);
    EXPECT_EQ(list.count(), 7);
    list.removeAllNullChildren();
    EXPECT_EQ(list.count(), 6);
    // The order was 0, 1, 2, 4, 5, 6, 3; without node 2, node 4 moves to index 2.
    EXPECT_EQ(list[2], nodes[4]);
    list.deleteAll();
    delete nulled;
    EXPECT_EQ(list.count(), 0);

    MChildList small;
    auto* a = new MExpression(1L);
    auto* b = new MExpression(2L);
    small.append(a);
    small.append(b);
    MChildList smallCopy(small);
    EXPECT_EQ(smallCopy.capacity(), 2);
    smallCopy.emptyList();
    small.deleteAll();
}

} // namespace
