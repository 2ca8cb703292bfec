// No coordinate plane any topic prints has a scale number struck through: as each plane is drawn, a number
// that a curve, line, segment, dot or letter runs through stands across its axis or is gone. So in the
// question, the answer, each choice, the work figure and the answer laid over it.
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr unsigned planeNumbersSeeds = 12;

// The planes printed of one question, each with where it stands, as the page lays them out.
std::vector<std::pair<std::string, std::unique_ptr<MRidorevaGraph>>> planeNumbersPrinted(const MExpQuestion& q)
{
    std::vector<std::pair<std::string, std::unique_ptr<MRidorevaGraph>>> out;
    const auto keep = [&out](const std::string& where, const MMathFigure* figure) {
        if (const auto* plane = dynamic_cast<const MRidorevaGraph*>(figure))
            out.emplace_back(where, std::make_unique<MRidorevaGraph>(*plane));
    };
    forEachFigureInTheLists(q, keep);
    keep("choice figure", q.getMultipleChoiceShape());
    const auto* work = dynamic_cast<const MRidorevaGraph*>(q.getWorkShape());
    keep("work figure", work);
    if (work && q.getAnswerShape()) {
        // The answer in red over a copy of the work plane.
        auto joint = std::make_unique<MRidorevaGraph>(*work);
        MMathFigure* key = q.getAnswerShape()->cloneFigure();
        key->changeToRed();
        joint->addFigure(key);
        out.emplace_back("answer figure", std::move(joint));
    }
    return out;
}

} // namespace

TEST(PlaneScaleNumbersInk, NoTopicPrintsAScaleNumberStruckThrough)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MeasurementKitScope kit;
    std::map<std::string, int> struck;
    int planes = 0;
    forEachTopicAtDefaultsAndHard([&](const std::string& name, bool hard, MGenerator& set) {
        for (const int type : {8, 9}) {
            set.setType(type);
            for (unsigned seed = 1; seed <= planeNumbersSeeds; ++seed) {
                vnSrand(catalogueSeed(seed * 7919u + unsigned(type)));
                std::unique_ptr<MQuestion> question(set.safeGenerate());
                auto* q = dynamic_cast<MExpQuestion*>(question.get());
                if (!q)
                    continue;
                for (auto& [where, plane] : planeNumbersPrinted(*q)) {
                    ++planes;
                    const std::unique_ptr<MRidorevaGraph> drawn = plane->drawnCopy();
                    const MRidorevaGraph& shown = drawn ? *drawn : *plane;
                    for (const MLabel* number : tickNumbersUnderInk(shown, shown)) {
                        ++struck[name];
                        ADD_FAILURE() << name << (hard ? " (Hard)" : "") << " type " << type << " seed " << seed
                                      << ": in the " << where << ", the scale number "
                                      << std::string(number->getName()) << " is struck through";
                    }
                }
            }
        }
    });
    EXPECT_GT(planes, 200) << "the catalogue prints planes";
    for (const auto& [name, count] : struck)
        std::printf("%s: %d scale numbers struck through\n", name.c_str(), count);
}
