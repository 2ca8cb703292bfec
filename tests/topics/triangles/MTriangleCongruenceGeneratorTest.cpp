#include "topics/triangles/MTriangleCongruenceGenerator.h"
#include "topics/triangles/MTriangleCongruenceOptions.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

TEST(MTriangleCongruenceGenerator, Smoke)
{
    MTriangleCongruenceGenerator set;
    for (int mode = 0; mode <= 1; ++mode) {
        set.m_options.problemMode = mode;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 100; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(set.generate());
            ASSERT_NE(q, nullptr) << seed;
        }
    }
}
