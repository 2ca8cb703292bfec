#include "core/CPtrList.h"

#include "core/CString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Small integers stand in for the elements; the list never looks at what they point to.
void* item(std::uintptr_t n)
{
    return reinterpret_cast<void*>(n);
}

std::vector<std::uintptr_t> forward(const CPtrList& list)
{
    std::vector<std::uintptr_t> out;
    for (CPtrList::Position pos = list.headPosition(); pos;)
        out.push_back(reinterpret_cast<std::uintptr_t>(list.GetNext(pos)));
    return out;
}

std::vector<std::uintptr_t> backward(const CPtrList& list)
{
    std::vector<std::uintptr_t> out;
    for (CPtrList::Position pos = list.tailPosition(); pos;)
        out.insert(out.begin(), reinterpret_cast<std::uintptr_t>(list.GetPrev(pos)));
    return out;
}

// Both directions and the count must agree after every change.
void expectList(const CPtrList& list, const std::vector<std::uintptr_t>& expected)
{
    EXPECT_EQ(forward(list), expected);
    EXPECT_EQ(backward(list), expected);
    EXPECT_EQ(list.count(), static_cast<int>(expected.size()));
    EXPECT_EQ(list.isEmpty(), expected.empty());
    EXPECT_EQ(list.headPosition() == nullptr, expected.empty());
    EXPECT_EQ(list.tailPosition() == nullptr, expected.empty());
}

void fill(CPtrList& list, std::initializer_list<std::uintptr_t> values)
{
    for (const std::uintptr_t v : values)
        list.AddTail(item(v));
}

TEST(CPtrList, AddAndRemoveAtTheEnds)
{
    CPtrList list;
    expectList(list, {});
    EXPECT_EQ(list.RemoveHead(), nullptr);
    EXPECT_EQ(list.RemoveTail(), nullptr);
    expectList(list, {});

    list.AddTail(item(2));
    list.AddHead(item(1));
    list.AddTail(item(3));
    list.AddTail(nullptr);
    expectList(list, {1, 2, 3, 0});
    EXPECT_EQ(list.GetHead(), item(1));
    EXPECT_EQ(list.GetTail(), nullptr);
    list.GetHead() = item(7);
    list.GetTail() = item(8);
    expectList(list, {7, 2, 3, 8});

    EXPECT_EQ(list.RemoveHead(), item(7));
    EXPECT_EQ(list.RemoveTail(), item(8));
    expectList(list, {2, 3});
    list.RemoveAll();
    expectList(list, {});
}

TEST(CPtrList, InsertAroundPositions)
{
    struct Row
    {
        const char* name;
        int index;
        bool before;
        std::vector<std::uintptr_t> expected;
        bool newHead;
        bool newTail;
    };
    const Row rows[] = {
        {"before the head", 0, true, {9, 1, 2, 3}, true, false},
        {"after the head", 0, false, {1, 9, 2, 3}, false, false},
        {"before the tail", 2, true, {1, 2, 9, 3}, false, false},
        {"after the tail", 2, false, {1, 2, 3, 9}, false, true},
        {"before a null position", -1, true, {9, 1, 2, 3}, true, false},
        {"after a null position", -1, false, {1, 2, 3, 9}, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPtrList list;
        fill(list, {1, 2, 3});
        const CPtrList::Position at = list.FindIndex(row.index);
        const CPtrList::Position added =
            row.before ? list.InsertBefore(at, item(9)) : list.InsertAfter(at, item(9));
        expectList(list, row.expected);
        EXPECT_EQ(list.GetAt(added), item(9));
        EXPECT_EQ(list.headPosition() == added, row.newHead);
        EXPECT_EQ(list.tailPosition() == added, row.newTail);
    }
}

TEST(CPtrList, RemoveAtKeepsOtherPositionsValid)
{
    CPtrList list;
    fill(list, {1, 2, 3, 4});
    const CPtrList::Position second = list.FindIndex(1);
    const CPtrList::Position fourth = list.FindIndex(3);
    list.RemoveAt(list.FindIndex(2));
    list.RemoveAt(list.headPosition());
    expectList(list, {2, 4});
    EXPECT_EQ(list.GetAt(second), item(2));
    EXPECT_EQ(list.GetAt(fourth), item(4));
    list.InsertAfter(second, item(3));
    expectList(list, {2, 3, 4});
    list.RemoveAt(fourth);
    list.RemoveAt(second);
    expectList(list, {3});
    list.RemoveAt(list.headPosition());
    expectList(list, {});
    // A null position removes nothing.
    list.RemoveAt(nullptr);
    expectList(list, {});
}

TEST(CPtrList, FindIndexFromEitherEnd)
{
    for (int count = 0; count <= 6; ++count) {
        SCOPED_TRACE(count);
        CPtrList list;
        for (int i = 0; i < count; ++i)
            list.AddTail(item(static_cast<std::uintptr_t>(i + 10)));
        EXPECT_EQ(list.FindIndex(-1), nullptr);
        EXPECT_EQ(list.FindIndex(count), nullptr);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(list.GetAt(list.FindIndex(i)), item(static_cast<std::uintptr_t>(i + 10)));
    }
}

TEST(CPtrList, Find)
{
    CPtrList list;
    fill(list, {5, 6, 5, 7});
    const CPtrList::Position first = list.Find(item(5));
    EXPECT_EQ(first, list.headPosition());
    const CPtrList::Position second = list.Find(item(5), first);
    EXPECT_EQ(second, list.FindIndex(2));
    EXPECT_EQ(list.Find(item(5), second), nullptr);
    // Never the start position itself.
    EXPECT_EQ(list.Find(item(7), list.tailPosition()), nullptr);
    EXPECT_EQ(list.Find(item(8)), nullptr);
    EXPECT_EQ(list.Find(nullptr), nullptr);
    list.AddTail(nullptr);
    EXPECT_EQ(list.Find(nullptr), list.tailPosition());
}

TEST(CPtrList, WalkingAndSetting)
{
    CPtrList list;
    fill(list, {1, 2, 3});
    for (CPtrList::Position pos = list.headPosition(); pos;) {
        void*& element = list.GetNext(pos);
        element = item(reinterpret_cast<std::uintptr_t>(element) * 10);
    }
    expectList(list, {10, 20, 30});
    CPtrList::Position pos = list.tailPosition();
    list.GetPrev(pos) = item(31);
    list.SetAt(pos, item(21));
    expectList(list, {10, 21, 31});
    list.GetAt(list.headPosition()) = item(11);
    expectList(list, {11, 21, 31});
}

TEST(CPtrList, MissingNodesAnswerNull)
{
    CPtrList list;
    CPtrList::Position pos = nullptr;
    EXPECT_EQ(list.GetNext(pos), nullptr);
    EXPECT_EQ(list.GetPrev(pos), nullptr);
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(list.GetAt(nullptr), nullptr);
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
    // Writing through the element of a missing node changes no list.
    list.GetHead() = item(3);
    list.GetAt(nullptr) = item(3);
    list.SetAt(nullptr, item(3));
    expectList(list, {});
    EXPECT_EQ(list.GetHead(), nullptr);
}

TEST(CPtrList, AddingLists)
{
    struct Row
    {
        const char* name;
        std::initializer_list<std::uintptr_t> target;
        std::initializer_list<std::uintptr_t> other;
        bool atHead;
        std::vector<std::uintptr_t> expected;
    };
    const Row rows[] = {
        {"head", {3}, {1, 2}, true, {1, 2, 3}},           {"tail", {3}, {1, 2}, false, {3, 1, 2}},
        {"empty other at the head", {3}, {}, true, {3}},  {"empty other at the tail", {3}, {}, false, {3}},
        {"onto an empty list", {}, {1, 2}, true, {1, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPtrList target;
        CPtrList other;
        fill(target, row.target);
        fill(other, row.other);
        if (row.atHead)
            target.AddHead(&other);
        else
            target.AddTail(&other);
        expectList(target, row.expected);
        expectList(other, std::vector<std::uintptr_t>(row.other));
    }

    CPtrList self;
    fill(self, {1, 2});
    self.AddTail(&self);
    expectList(self, {1, 2, 1, 2});
    self.AddHead(&self);
    expectList(self, {1, 2, 1, 2, 1, 2, 1, 2});
    const CPtrList& constant = self;
    CPtrList copy;
    copy.AddTailConst(&constant);
    expectList(copy, {1, 2, 1, 2, 1, 2, 1, 2});
    copy.AddTail(static_cast<CPtrList*>(nullptr));
    copy.AddHead(static_cast<CPtrList*>(nullptr));
    EXPECT_EQ(copy.count(), 8);
}

TEST(CPtrList, Print)
{
    CPtrList list;
    EXPECT_EQ(list.print(), "");
    fill(list, {16});
    EXPECT_EQ(list.print(), "16");
    fill(list, {32, 0});
    EXPECT_EQ(list.print(), "16,  32,  0");
}

// Random operations against a std::vector model, under the sanitizers: no node may leak or be reused.
TEST(CPtrList, RandomOperationsAgreeWithAVector)
{
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        CPtrList list;
        std::vector<std::uintptr_t> model;
        for (int step = 0; step < 300; ++step) {
            const std::uintptr_t value = static_cast<std::uintptr_t>(pick(50));
            const int size = static_cast<int>(model.size());
            const int at = pick(size + 1);
            switch (pick(6)) {
            case 0:
                list.AddHead(item(value));
                model.insert(model.begin(), value);
                break;
            case 1:
                list.AddTail(item(value));
                model.push_back(value);
                break;
            case 2:
                if (at < size) {
                    list.InsertBefore(list.FindIndex(at), item(value));
                    model.insert(model.begin() + at, value);
                }
                break;
            case 3:
                if (at < size) {
                    list.InsertAfter(list.FindIndex(at), item(value));
                    model.insert(model.begin() + at + 1, value);
                }
                break;
            case 4:
                if (at < size) {
                    list.RemoveAt(list.FindIndex(at));
                    model.erase(model.begin() + at);
                }
                break;
            default: {
                const CPtrList::Position found = list.Find(item(value));
                int index = -1;
                for (int i = 0; i < size && index < 0; ++i)
                    index = model[static_cast<size_t>(i)] == value ? i : -1;
                EXPECT_EQ(found, index < 0 ? nullptr : list.FindIndex(index));
                break;
            }
            }
            ASSERT_EQ(forward(list), model);
            ASSERT_EQ(backward(list), model);
        }
    }
}

} // namespace
