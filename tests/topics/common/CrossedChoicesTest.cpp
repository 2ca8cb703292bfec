// A choice of two parts (a lateral area and a surface area, a centre and a radius) whose wrong choices lean
// on one part's value would let the value most choices hold at each part pick the answer out.
#include "core/CString.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "topics/common/MTopicSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <map>

TEST(CrossedChoices, EachPartsValuesAreEquallyCommonAmongFourChoices)
{
    MExpQuestion question;
    MMathList answer;
    answer = CString("0;0");
    question.setChoice(0, answer, 1);
    int next = 1;
    addCrossedChoices(&question, next, [](int i, int j) {
        MMathList choice;
        choice = CString(QStringLiteral("%1;%2").arg(i).arg(j).toUtf8().constData());
        return choice;
    });
    ASSERT_EQ(next, 5);
    std::map<QString, int> firstParts, secondParts;
    for (int slot = 0; slot < 4; ++slot) {
        MMathList choice;
        ASSERT_TRUE(question.getChoice(slot, choice));
        const QStringList parts = listText(choice).split(QLatin1Char(';'));
        ASSERT_EQ(parts.size(), 2) << listText(choice).toStdString();
        ++firstParts[parts[0]];
        ++secondParts[parts[1]];
    }
    for (const auto* parts : {&firstParts, &secondParts}) {
        ASSERT_EQ(parts->size(), 2u);
        for (const auto& [value, times] : *parts)
            EXPECT_EQ(times, 2) << "value " << value.toStdString();
    }
}
