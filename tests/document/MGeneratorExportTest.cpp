/*
 * Checks the values a question set hands over for export: from an empty set, from one with a
 * question and custom directions, and from one whose directions have no TeX form. The tests build
 * a TestTopicGenerator, change it through its setters or fields and compare what getExportValues
 * returns. The last one also reads back the log file.
 */
#include "document/MGenerator.h"
#include "document/MGeneratorExportValues.h"

#include "core/MLogFileTestSupport.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"

#include "VnTestTopics.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <memory>

namespace {

TEST(MGeneratorExport, ValuesOfATopicSet)
{
    std::unique_ptr<TestTopicGenerator> empty(
        TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    MGeneratorExportValues values = empty->getExportValues();
    EXPECT_EQ(values.className, "TestTopicGenerator");
    EXPECT_EQ(values.numChoices, 0);
    EXPECT_EQ(values.units, 2);
    EXPECT_EQ(values.noneOfThese, 0);
    EXPECT_FALSE(values.greatestIntegerUsed || values.combinatoricsUsed || values.vectorNotationUsed);
    EXPECT_FALSE(values.modifiedByUser);
    EXPECT_TRUE(values.productId.IsEmpty());
    // The settings are the bytes of stripDownSerialize, so a change there changes the export too.
    EXPECT_EQ(values.settings, empty->stripDownSerialize());
    EXPECT_EQ(values.directionsTeX, "Answer each question.");

    std::unique_ptr<TestTopicGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    auto* question = static_cast<MExpQuestion*>(makeTestQuestion(1, 3));
    question->setQuestion(MMathList(MMathObject(MExpression("nCr(5,2)"), 0)));
    question->m_unitPreference = 1;
    // From here the set owns the question, so the raw pointer is not deleted in this test.
    set->addQuestion(question);
    set->setDirections("Simplify [x^2].");
    values = set->getExportValues();
    EXPECT_EQ(values.numChoices, 4);
    EXPECT_EQ(values.units, 1);
    EXPECT_TRUE(values.modifiedByUser);
    // Only the bracketed part becomes inline math; the words around it stay as typed.
    EXPECT_EQ(values.directionsTeX, "Simplify \\(x^2\\).");

    // Custom directions equal to the standard ones are not the user's change.
    set->m_useCustomDirections = 1;
    set->m_customDirections = set->m_directions;
    EXPECT_FALSE(set->getExportValues().modifiedByUser);
}

TEST(MGeneratorExport, DirectionsThatCannotBeTeXAreLeftOutWithAWarning)
{
    // Declared before the log, so it is destroyed after it and the folder outlives the log object.
    QTemporaryDir folder;
    MLogFile log(CString(folder.filePath(QStringLiteral("debug.log"))), MLogInfo, 0, 0);
    PluggedLog plugged(log);
    std::unique_ptr<TestTopicGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    set->setDirections("Evaluate [[1,2],[3,4]].");
    const MGeneratorExportValues values = set->getExportValues();
    // The whole text is dropped, "Evaluate" included, not just the matrix.
    EXPECT_TRUE(values.directionsTeX.IsEmpty());
    const QByteArray text = readLogFile(folder.filePath(QStringLiteral("debug.log")));
    EXPECT_TRUE(
        text.contains("TestTopicGenerator - Can't convert to directions to MathJax: 'Evaluate [[1,2],[3,4]].'"))
        << text.constData();
}

} // namespace
