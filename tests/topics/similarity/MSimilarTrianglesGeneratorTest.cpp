#include "topics/similarity/MSimilarTrianglesGenerator.h"
#include "topics/similarity/MSimilarTrianglesOptions.h"
#include "ui_MSimilarTrianglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>

namespace {

using SimilarTrianglesGeneratorOptions = MSimilarTrianglesGenerator::Options;

// The figure of a question: alone, or a line of a vertical list.
MShape* figureOf(const MMathList& question)
{
    if (question.count() == 1 && question[0]->getVerticalList()) {
        MVerticalList* lines = question[0]->getVerticalList();
        // Triangle names are small figures too: the diagram is the widest.
        MShape* widest = nullptr;
        for (int i = 0; i < lines->count(); ++i) {
            MShape* shape = listShape(*(*lines)[i]);
            if (shape && (!widest || shape->getSize().cx > widest->getSize().cx))
                widest = shape;
        }
        return widest;
    }
    return listShape(question);
}

bool nestedVariant(int reason, int variant, int similar)
{
    if (reason == 0)
        return similar ? variant == 5 : variant == 4;
    return variant == 2;
}

std::uint32_t packed(const long long* sides)
{
    return std::uint32_t(sides[0]) * 1000000u + std::uint32_t(sides[1]) * 1000u + std::uint32_t(sides[2]);
}

std::unique_ptr<MExpQuestion> questionFrom(MSimilarTrianglesGenerator& set, unsigned seed)
{
    vnSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.generate()));
}

} // namespace

TEST(MSimilarTrianglesGenerator, ArchiveBytesVersionsRangesAndReasons)
{
    MSimilarTrianglesGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 32).toHex(),
              "0100000000000000040000000100000000000000010000000100000000000000");
    CRuntimeClass* record = globalObjectMapLookup("MSimilarTrianglesGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MSimilarTrianglesGenerator*>(made.get()), nullptr);

    set.m_options = SimilarTrianglesGeneratorOptions{1, 11, 2, 5, -1, 1, 1};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MSimilarTrianglesGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(trailingArchiveBytes(copy, 28).toHex(), "010000000b00000001000000020000000000000001000000"
                                                      "01000000");
    EXPECT_EQ(copy.getRange(), 13);
    bytes[bytes.size() - 32] = 2;
    MSimilarTrianglesGenerator refused;
    refused.m_options.problemType = 2;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.problemType, 2);
    refused.setType(4);
    EXPECT_EQ(refused.m_options.questionType, 0);
    refused.setType(8);
    EXPECT_EQ(refused.getDialog()->m_options.questionType, 1);

    const int ranges[] = {6, 8, 10, 12, 14, 16, 18, 20, 50, 100};
    for (int index = -1; index <= 12; ++index) {
        set.m_options.sizeIndex = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 9 ? ranges[index] : 13) << index;
    }

    const struct
    {
        int kind;
        int variant;
        const char* reason;
    } reasons[] = {{0, 1, "AA similarity"},  {1, 1, "SSS similarity"}, {1, 2, "SSS and SAS similarity"},
                   {2, 2, "SAS similarity"}, {5, 1, "Error 21378"}};
    for (const auto& row : reasons) {
        set.m_diagramVariant = row.variant;
        EXPECT_EQ(QString(set.getSimilarityReason(row.kind)), row.reason);
    }
}

// With the reason and no statement, an AA answer stands beside "not similar" and the other two reasons.
TEST(MSimilarTrianglesGenerator, ReasonWithoutStatementOffersFourChoices)
{
    MSimilarTrianglesGenerator set;
    set.m_options = SimilarTrianglesGeneratorOptions{1, 4, 1, 0, 1, 0, 0};
    set.transferOptionsToDialog();
    int seen = 0;
    for (unsigned seed = 1; seed <= 60 && seen < 5; ++seed) {
        std::unique_ptr<MExpQuestion> q = questionFrom(set, seed);
        ASSERT_NE(q, nullptr);
        if (!set.m_drawnSimilar || set.m_drawnReason != 0)
            continue;
        ++seen;
        SCOPED_TRACE(seed);
        MMathList answer;
        q->getAnswer(answer);
        EXPECT_EQ(listText(answer), "similar; AA similarity");
        EXPECT_EQ(q->getNumChoices(), 4);
        std::set<QString> texts;
        for (const MMathList& c : shownChoices(*q, 4))
            texts.insert(listText(c));
        EXPECT_EQ(texts.size(), 4u);
        EXPECT_TRUE(texts.count("not similar"));
    }
    EXPECT_GT(seen, 0);

    // Neither reason nor statement: the answer and its opposite.
    set.m_options = SimilarTrianglesGeneratorOptions{1, 4, 1, 0, 0, 0, 0};
    set.transferOptionsToDialog();
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::unique_ptr<MExpQuestion> q = questionFrom(set, seed);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->getNumChoices(), 2) << seed;
    }
}

TEST(MSimilarTrianglesGenerator, Population)
{
    MSimilarTrianglesGenerator set;
    const SimilarTrianglesGeneratorOptions sets[] = {{0, 4, 1, 0, 1, 1, 0}, {1, 2, 0, 0, 0, 0, 0}, {1, 4, 1, 0, 1, 0, 0},
                            {0, 0, 1, 1, 1, 1, 0}, {1, 4, 1, 1, 1, 1, 1}, {0, 4, 0, 1, 0, 0, 1},
                            {1, 8, 1, 2, 0, 0, 1}, {0, 9, 1, 2, 1, 1, 0}, {1, 0, 0, 2, 0, 0, 0},
                            {3, 20, 4, 7, 2, -2, 9}};
    std::set<int> reasons;
    for (const SimilarTrianglesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const SimilarTrianglesGeneratorOptions o = set.m_options;
        const int r = set.getRange();
        for (unsigned seed = 1; seed <= 30; ++seed) {
            const unsigned s = seed * 811 + unsigned(o.problemType) * 19 + unsigned(o.sizeIndex & 15);
            SCOPED_TRACE(testing::Message() << "seed " << s << " size " << o.sizeIndex << " overlap "
                                            << o.allowOverlap << " problem " << o.problemType << " reason "
                                            << o.stateReason << " statement " << o.completeStatement
                                            << " harder " << o.unknownInTwoPlaces);
            std::unique_ptr<MExpQuestion> q = questionFrom(set, s);
            ASSERT_NE(q, nullptr);
            EXPECT_FALSE(q->containsIllegalExpression());
            reasons.insert(set.m_drawnReason);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 470);
            EXPECT_EQ(std::uint32_t(id[1]), packed(set.m_largeSides));
            EXPECT_EQ(std::uint32_t(id[2]), packed(set.m_smallSides));
            EXPECT_EQ(id[5], set.m_drawnVariant);
            if (!o.allowOverlap) {
                EXPECT_FALSE(nestedVariant(set.m_drawnReason, set.m_drawnVariant, set.m_drawnSimilar));
            }
            if (o.problemType > 0) {
                EXPECT_NE(set.m_drawnReason, 0);
            }

            // Similar exactly when the labelled sides are in proportion.
            const long long* sm = set.m_smallSides;
            const long long* lg = set.m_largeSides;
            const bool proportional = sm[0] * lg[1] == lg[0] * sm[1] && sm[1] * lg[2] == lg[1] * sm[2];
            EXPECT_EQ(id[3], proportional ? 1 : 0);
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(sm[i], 1);
                EXPECT_LT(sm[i], lg[i]);
            }

            const MMathList shown = q->getQuestion();
            MShape* figure = figureOf(shown);
            ASSERT_NE(figure, nullptr);
            EXPECT_FALSE(figure->labelsPoorlyPlaced(0, 0));
            const CSize size = figure->getSize();
            EXPECT_LT(size.cx, 7000);
            EXPECT_LT(size.cy, 7000);

            MMathList answer;
            q->getAnswer(answer);
            const QString answerText = listText(answer);
            // The lengths an unknown can stand for: a side of either triangle or a remainder.
            std::set<long long> lengths;
            for (int i = 0; i < 3; ++i)
                lengths.insert({sm[i], lg[i], lg[i] - sm[i]});
            int unknowns = 0;
            for (MLabel* label : figure->findElementsByType<MLabel>()) {
                const QString text = listText(label->m_content);
                if (text == "?") {
                    ++unknowns;
                } else if (text.contains('x') && label->m_content.count() == 1) {
                    ++unknowns;
                    double value = 0;
                    EXPECT_TRUE(label->m_content[0]->extractExpression().asDecimal(value, 'x', answerText.toDouble()));
                    EXPECT_TRUE(lengths.count(std::llround(value))) << value;
                }
            }
            EXPECT_EQ(unknowns, o.problemType == 0 ? 0 : 1);

            if (o.problemType == 0) {
                EXPECT_EQ(answerText.startsWith("similar"), proportional) << answerText.toStdString();
            } else if (o.problemType == 1) {
                EXPECT_TRUE(lengths.count(answerText.toLongLong())) << answerText.toStdString();
                EXPECT_EQ(id[4], answerText.toInt());
            } else {
                EXPECT_EQ(id[4], answerText.toInt());
            }
            // Shared vertices share their letter, and triangles drawn apart share none.
            if (o.problemType > 0) {
                const QString small = QString(set.m_smallLetters);
                const QString large = QString(set.m_largeLetters);
                if (set.m_drawnVariant == 1) {
                    for (QChar letter : small)
                        EXPECT_FALSE(large.contains(letter)) << small.toStdString() << " " << large.toStdString();
                } else {
                    EXPECT_EQ(small[0], large[0]);
                }
            }

            const int slots = q->getNumChoices();
            const auto choices = shownChoices(*q, slots);
            ASSERT_EQ(int(choices.size()), slots);
            for (int i = 0; i < slots; ++i) {
                // Triangle names are figures: compare the lists, not their text.
                for (int j = 0; j < i; ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
                EXPECT_EQ(choices[i] == answer, i == q->getAnswerIndex()) << i;
                if (o.problemType == 2) {
                    const int c = listText(choices[i]).toInt();
                    EXPECT_TRUE(c >= r / 4 && c <= r) << c;
                }
            }
        }
    }
    EXPECT_EQ(reasons.size(), 3u);
}

TEST(MSimilarTrianglesOptions, EnablingRulesAndPresets)
{
    MSimilarTrianglesGenerator set;
    MSimilarTrianglesOptions& dialog = *set.getDialog();
    dialog.m_quantity = 5;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* rangeLabel = dialog.findChild<QLabel*>("rangeLabel");
    auto* overlap = dialog.findChild<QCheckBox*>("IDC_ALLOWOVERLAP");
    auto* harder = dialog.findChild<QCheckBox*>("IDC_HARDER");
    auto* reason = dialog.findChild<QCheckBox*>("IDC_REASON");
    auto* statement = dialog.findChild<QCheckBox*>("IDC_STATEMENT");
    ASSERT_TRUE(rangeLabel && overlap && harder && reason && statement);
    EXPECT_EQ(rangeLabel->text(), "14");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_SIMILAR")->isChecked());
    EXPECT_TRUE(overlap->isChecked() && reason->isChecked() && statement->isChecked());
    EXPECT_FALSE(harder->isEnabled());
    dialog.findChild<QRadioButton*>("IDC_VALUE")->click();
    EXPECT_FALSE(reason->isEnabled());
    EXPECT_FALSE(statement->isEnabled());
    EXPECT_TRUE(harder->isEnabled());
    overlap->click();
    EXPECT_FALSE(harder->isEnabled());
    EXPECT_TRUE(reason->isChecked());

    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    const struct
    {
        const char* name;
        void (MSimilarTrianglesOptions::*click)();
        SimilarTrianglesGeneratorOptions expected;
        const char* range;
    } rows[] = {
        {"easy", &MSimilarTrianglesOptions::onEasyClicked, {1, 2, 0, 0, 0, 0, 0}, "10"},
        {"medium", &MSimilarTrianglesOptions::onMediumClicked, {1, 4, 1, 1, 1, 1, 1}, "14"},
        {"hard", &MSimilarTrianglesOptions::onHardClicked, {1, 8, 1, 2, 0, 0, 1}, "50"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const SimilarTrianglesGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.sizeIndex, row.expected.sizeIndex);
        EXPECT_EQ(o.allowOverlap, row.expected.allowOverlap);
        EXPECT_EQ(o.problemType, row.expected.problemType);
        EXPECT_EQ(o.stateReason, row.expected.stateReason);
        EXPECT_EQ(o.completeStatement, row.expected.completeStatement);
        EXPECT_EQ(o.unknownInTwoPlaces, row.expected.unknownInTwoPlaces);
        EXPECT_EQ(rangeLabel->text(), row.range);
        EXPECT_EQ(dialog.m_quantity, 5);
    }
    // Medium checks the reason boxes although its problem type leaves them disabled.
    (dialog.*rows[1].click)();
    EXPECT_TRUE(reason->isChecked() && !reason->isEnabled());

    vn::topicform::expectForm<Ui_MSimilarTrianglesOptions>(
        "MSimilarTrianglesOptions", "Similar Triangles",
        vn::topicform::topRows + QStringList{"groupBox_Options", "label_3", "rangeLabel", "numRange", "IDC_ALLOWOVERLAP", "IDC_HARDER",
         "groupBox_Complexity", "IDC_SIMILAR", "IDC_REASON", "IDC_STATEMENT", "IDC_VALUE", "IDC_SOLVE",
         "directions"},
        [] { return new MSimilarTrianglesOptions; });
}

TEST(MSimilarTrianglesGenerator, WorkerCopyAndSampleSheets)
{
    MSimilarTrianglesGenerator set;
    set.m_options = SimilarTrianglesGeneratorOptions{1, 4, 1, 1, 1, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MSimilarTrianglesGenerator> copy(static_cast<MSimilarTrianglesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int problem = 0; problem <= 2; ++problem) {
        auto* sheet = new MSimilarTrianglesGenerator;
        sheet->m_options = SimilarTrianglesGeneratorOptions{problem == 1 ? 1 : 0, 4, 1, problem, 1, 1, problem == 2 ? 1 : 0};
        sheet->setType(sheet->m_options.questionType == 0 ? 9 : 8);
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 53, 8, QStringLiteral("similar-triangles-%1-key").arg(problem)).isNull());
    }
}
