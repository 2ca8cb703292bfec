#pragma once

#include "core/CSize.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MShape.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include "SeedBaseSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

// What the trigonometry and area tests read back from a shown question.
namespace vn::trigtest {

// The figure a question shows: alone, or as a line of a vertical list.
inline MShape* questionFigure(const MMathList& list)
{
    if (MShape* alone = listShape(list))
        return alone;
    if (list.count() == 0 || !list[0]->getVerticalList())
        return nullptr;
    const MVerticalList* lines = list[0]->getVerticalList();
    for (int i = 0; i < lines->count(); ++i) {
        if (MShape* shape = listShape(*(*lines)[i]))
            return shape;
    }
    return nullptr;
}

// The texts of the figure's labels.
inline std::multiset<QString> labelTexts(const MShape& shape)
{
    std::multiset<QString> texts;
    for (MLabel* label : shape.findElementsByType<MLabel>())
        texts.insert(listText(label->m_content));
    return texts;
}

// Labels apart, and the figure small enough for any page.
inline testing::AssertionResult figureWellPlaced(MShape& figure)
{
    if (figure.labelsPoorlyPlaced(0, 0))
        return testing::AssertionFailure() << "labels collide";
    const CSize size = figure.getSize();
    if (size.cx <= 0 || size.cy <= 0 || size.cx > 4000 || size.cy > 4000)
        return testing::AssertionFailure() << "figure " << size.cx << " x " << size.cy;
    return testing::AssertionSuccess();
}

// "%.4f" of the value to ten-thousandths, as a person rounds.
inline QString fourPlaces(double value)
{
    const double rounded = std::floor(std::fabs(value) * 10000 + 0.5) / 10000;
    return QString::asprintf("%.4f", value < 0 && rounded != 0 ? -rounded : rounded);
}

inline double sinDeg(double d) { return std::sin(d * M_PI / 180); }
inline double cosDeg(double d) { return std::cos(d * M_PI / 180); }
inline double tanDeg(double d) { return std::tan(d * M_PI / 180); }

// Over `questions` questions of the set, the key takes each rank among the shown values, and lies among
// the k smallest, as often as a blind pick, within 5 standard deviations of the count (the catalogue
// sweep's test): a key that leans to one end by a tenth of the questions fails.
inline void expectKeyRanksOfBlindPicks(MGenerator& set, int questions)
{
    const auto seedOf = [](unsigned n) { return keyTrickSeed(n, 3); };
    expectKeyRanksAsBlindPicks(tallyKeyRanksAt(set, questions, seedOf), questions * 9 / 10);
}

// The same for a row of named options each.
template <class Set, class Rows>
void expectKeyRanksOfBlindPicksForRows(const Rows& rows, int questions)
{
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        expectKeyRanksOfBlindPicks(set, questions);
    }
}

} // namespace vn::trigtest
