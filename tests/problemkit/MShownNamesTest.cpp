/*
 * Draws wrong answers for questions on shown names, first as single names and then as lists of
 * eight flags. Each time a key goes in, and four wrong answers must come back that differ from the
 * key and from each other. The first test judges each draw outright, while the second gathers
 * counts over thousands of draws, because a key's length can give it away only statistically. Both
 * seed the shared generator once, so one extra draw anywhere shifts what follows it.
 */
#include "problemkit/MShownNames.h"

#include "core/VnRandom.h"

#include "SeedBaseSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

unsigned namesSeed()
{
    return 20261230u + vnSeedBaseNumber();
}

int namesIn(const MNameList& list)
{
    return int(std::count(list.begin(), list.end(), true));
}

} // namespace

TEST(MShownNames, NamesComeFromThePopulationFirst)
{
    vnSrand(namesSeed());
    const struct
    {
        const char* name;
        std::vector<int> population;
        // Wrong names that must come from outside the population.
        int outside;
    } rows[] = {
        {"every name a key's", {0, 1, 2, 3, 4, 5, 6, 7}, 0},
        {"five names a key's", {1, 3, 4, 6, 7}, 0},
        {"two names a key's", {3, 6}, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (int n = 0; n < 50; ++n) {
            // The key walks round the population. With {3, 6} and key 3, the population can offer
            // just 6, so three of the four wrong names must come from outside.
            const int key = row.population[size_t(n) % row.population.size()];
            std::vector<int> wrong = drawShownNames(key, row.population, 8);
            ASSERT_EQ(wrong.size(), 4u);
            EXPECT_EQ(std::count(wrong.begin(), wrong.end(), key), 0);
            int outside = 0;
            for (const int name : wrong) {
                EXPECT_TRUE(name >= 0 && name < 8);
                outside += std::count(row.population.begin(), row.population.end(), name) == 0 ? 1 : 0;
            }
            EXPECT_EQ(outside, row.outside);
            std::sort(wrong.begin(), wrong.end());
            EXPECT_TRUE(std::adjacent_find(wrong.begin(), wrong.end()) == wrong.end());
        }
    }
}

// Over keys of every length, the key is the longest list, and the one the others drop a name from, no more
// often than a wrong list.
TEST(MShownNames, ListsLieRoundAHiddenCentre)
{
    vnSrand(namesSeed());
    const int draws = 6000;
    int keyLongest = 0, wrongLongest = 0, keyDropped = 0, wrongDropped = 0;
    for (int n = 0; n < draws; ++n) {
        MNameList key(8, false);
        // A key that names nothing is drawn again, about once in 256 tries; the guard ends the
        // loop if the generator is stuck.
        for (int guard = 0; guard < 100 && namesIn(key) == 0; ++guard) {
            for (size_t i = 0; i < key.size(); ++i)
                key[i] = vnRand() % 2 == 0;
        }
        const std::vector<MNameList> wrong = drawShownNameLists(key);
        ASSERT_EQ(wrong.size(), 4u);
        std::vector<MNameList> members{key};
        members.insert(members.end(), wrong.begin(), wrong.end());
        for (size_t i = 0; i < members.size(); ++i) {
            EXPECT_GT(namesIn(members[i]), 0);
            int longer = 0, alike = 0, droppers = 0;
            for (size_t j = 0; j < members.size(); ++j) {
                // Strictly longer lists are counted, so lists tied for the greatest length each
                // count as longest.
                longer += namesIn(members[j]) > namesIn(members[i]) ? 1 : 0;
                alike += j != i && members[j] == members[i] ? 1 : 0;
                // List j drops a name from list i when it is one shorter and names nothing that i
                // lacks, as {0, 5} against {0, 2, 5}. A list can't match itself, since its length
                // would have to be one less than itself.
                bool within = namesIn(members[j]) + 1 == namesIn(members[i]);
                for (size_t k = 0; within && k < 8; ++k)
                    within = !members[j][k] || members[i][k];
                droppers += within ? 1 : 0;
            }
            EXPECT_EQ(alike, 0);
            (i == 0 ? keyLongest : wrongLongest) += longer == 0 ? 1 : 0;
            (i == 0 ? keyDropped : wrongDropped) += droppers > 0 ? 1 : 0;
        }
    }
    // A wrong list's share is the mean over the four.
    EXPECT_NEAR(double(keyLongest) / draws, double(wrongLongest) / 4 / draws, 0.03);
    EXPECT_NEAR(double(keyDropped) / draws, double(wrongDropped) / 4 / draws, 0.03);
}
