// A solve-for question whose unknown is 0 shows labels such as "y + 108" or "2x + 12 = x + 12", from which a
// student reads the answer off the figure: the circle topics that ask for x (and y) never ask for a 0.
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "topics/common/MTopicOptionFields.h"
#include "topics/common/TopicTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

TEST(CircleUnknowns, ASolveForQuestionNeverAsksForZero)
{
    MeasurementKitScope kit;
    struct Row
    {
        const char* className;
        // Fields by their position in the option table, and the values they take.
        std::vector<std::pair<int, int>> fields;
    };
    const Row rows[] = {
        {"MSysEqInscribedAnglesGenerator", {}},
        {"MInscribedAnglesGenerator", {{1, 1}, {2, 2}}},
        {"MTangentsToCircleGenerator", {{2, 4}}},
        {"MSecantTangentAnglesGenerator", {{8, 1}}},
    };
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        std::unique_ptr<CObject> made(globalObjectMapLookup(row.className)->Create());
        auto* set = dynamic_cast<MGenerator*>(made.get());
        auto* fields = dynamic_cast<MTopicOptionFields*>(made.get());
        ASSERT_TRUE(set && fields);
        for (const auto& [index, value] : row.fields)
            fields->setOptionField(index, value);
        int asked = 0;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            vnSrand(seed * 3331);
            std::unique_ptr<MQuestion> question(set->safeGenerate());
            auto* q = dynamic_cast<MExpQuestion*>(question.get());
            if (!q)
                continue;
            ++asked;
            MMathList answer;
            q->getAnswer(answer);
            const QString text = listText(answer);
            ASSERT_TRUE(text.contains(number)) << text.toStdString();
            for (auto it = number.globalMatch(text); it.hasNext();)
                EXPECT_NE(it.next().captured().toInt(), 0) << text.toStdString();
        }
        EXPECT_GT(asked, 50);
        made.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
