#include "core/VnClassMemo.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

struct MemoBase
{
    virtual ~MemoBase() = default;
    virtual int kind() const = 0;
};

template <int K>
struct MemoKind : MemoBase
{
    int kind() const override { return K; }
};

// More classes than the memo keeps at hand, met in an order that keeps pushing each out: every object is
// answered for its own class, and each class is worked out once per thread.
TEST(VnClassMemo, AnswersEachClassOnceWhateverTheOrderOfMeeting)
{
    std::vector<std::unique_ptr<MemoBase>> objects;
    for (int round = 0; round < 3; ++round) {
        objects.push_back(std::make_unique<MemoKind<1>>());
        objects.push_back(std::make_unique<MemoKind<2>>());
        objects.push_back(std::make_unique<MemoKind<3>>());
        objects.push_back(std::make_unique<MemoKind<4>>());
        objects.push_back(std::make_unique<MemoKind<5>>());
        objects.push_back(std::make_unique<MemoKind<6>>());
        objects.push_back(std::make_unique<MemoKind<1>>());
    }
    const auto walk = [&objects](int& computed) {
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& object : objects) {
                const int answer = vnClassMemo<struct MemoTestTag>(*object, [&] {
                    ++computed;
                    return object->kind() * 10;
                });
                EXPECT_EQ(answer, object->kind() * 10);
            }
        }
    };
    // Each walk on a fresh thread, whose memo is empty however often the test runs in one process.
    int computed = 0;
    std::thread([&] { walk(computed); }).join();
    EXPECT_EQ(computed, 6);
    int onWorker = 0;
    std::thread([&] { walk(onWorker); }).join();
    EXPECT_EQ(onWorker, 6);
}

} // namespace
