#include "topics/parallel-polygon-angles/MParallelLinesGenerator.h"
#include "topics/parallel-polygon-angles/MParallelLinesOptions.h"
#include "topics/parallel-polygon-angles/MParallelLinesPresets.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MShape.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include "SeedBaseSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

using ParallelLinesGeneratorOptions = MParallelLinesGenerator::Options;

// The relationship of two angle numbers, recomputed from where they sit: the crossing (4 angles each), and
// above or below, left or right of it. -1 for a pair of no named relationship.
int relationshipOf(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    const int ca = (a - 1) / 4;
    const int cb = (b - 1) / 4;
    const int pa = (a - 1) % 4;
    const int pb = (b - 1) % 4;
    const bool upperA = pa < 2;
    const bool upperB = pb < 2;
    const bool leftA = pa % 2 == 0;
    const bool leftB = pb % 2 == 0;
    if (ca == cb) {
        if (upperA != upperB && leftA != leftB)
            return 4;
        return 5;
    }
    if (pa == pb)
        return 0;
    // Between the lines: below the upper crossing, above the lower.
    const bool interior = !upperA && upperB;
    const bool exterior = upperA && !upperB;
    if (interior && leftA != leftB)
        return 1;
    if (exterior && leftA != leftB)
        return 2;
    if (interior && leftA == leftB)
        return 3;
    return -1;
}

void collectParallelLinesLabels(const MShape& shape, std::vector<MLabel*>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        MRidorevaElement* element = shape.getElement(i);
        if (auto* inner = dynamic_cast<MShape*>(element))
            collectParallelLinesLabels(*inner, out);
        else if (auto* label = dynamic_cast<MLabel*>(element))
            out.push_back(label);
    }
}

struct ParallelLinesSampleRow
{
    const char* name;
    ParallelLinesGeneratorOptions options;
};

// Each row's questions at three seed starts from the environment's seed base; `visit` sees each with its row.
void sampleParallelLinesRows(MParallelLinesGenerator& set, const std::vector<ParallelLinesSampleRow>& rows,
                             int questions, unsigned offset,
                             const std::function<void(const ParallelLinesSampleRow&, MExpQuestion&)>& visit,
                             const std::function<void(const ParallelLinesSampleRow&)>& rowDone)
{
    const unsigned base = vnSeedBaseNumber();
    for (const ParallelLinesSampleRow& row : rows) {
        set.m_options = row.options;
        set.transferOptionsToDialog();
        for (const unsigned start : {base + offset, base + 7919u * 1000u, base + 104729u * 1000u}) {
            for (int n = 0; n < questions; ++n) {
                vnSrand(start + unsigned(n) * 2654435761u);
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                SCOPED_TRACE(testing::Message() << row.name << " seed base " << start << " question " << n);
                ASSERT_NE(q, nullptr);
                visit(row, *q);
                if (testing::Test::HasFatalFailure())
                    return;
            }
        }
        rowDone(row);
    }
}

} // namespace

TEST(MParallelLinesGenerator, ArchiveBytesAndPresets)
{
    MParallelLinesGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 44).toHex(), "01000000"
                                                     "00000000"
                                                     "00000000"
                                                     "010000000100000001000000010000000100000001000000"
                                                     "01000000"
                                                     "02000000");
    const struct
    {
        const char* name;
        const char* bytes;
    } presets[] = {
        {"MCoInteriorAnglesGenerator",
         "0100000000000000020000000000000000000000000000000100000000000000000000000100000002000000"},
        {"MProveParallelGenerator",
         "0100000000000000000000000100000001000000010000000100000000000000000000000100000004000000"},
    };
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.name);
        CRuntimeClass* record = globalObjectMapLookup(preset.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), "MParallelLinesGenerator");
        std::unique_ptr<CObject> made(record->Create());
        auto* made_set = dynamic_cast<MParallelLinesGenerator*>(made.get());
        ASSERT_NE(made_set, nullptr);
        EXPECT_EQ(trailingArchiveBytes(*made_set, 44).toHex(), preset.bytes);
        std::unique_ptr<CObject> back(copyObject(made_set));
        EXPECT_EQ(back->GetRuntimeClass()->className(), preset.name);
    }
    for (const char* name :
         {"MCorrespondingAnglesGenerator", "MAltInteriorAnglesGenerator", "MAltExteriorAnglesGenerator",
          "MConsecutiveInteriorAnglesGenerator", "MSameSideInteriorAnglesGenerator"})
        EXPECT_NE(globalObjectMapLookup(name), nullptr) << name;

    // Loaded options obey the dialog's rules.
    set.m_options = ParallelLinesGeneratorOptions{0, 0, 0, 0, 0, 0, 1, 1, 1, 4};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.m_options.useVertical, 0);
    EXPECT_EQ(set.m_options.useAdjacent, 0);
    EXPECT_EQ(set.m_options.useCorresponding, 1);
    set.m_options = ParallelLinesGeneratorOptions{0, 9, 0, 0, 0, 0, 1, 0, 1, 0};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.m_options.useCorresponding, 1);
    EXPECT_EQ(set.m_options.useAlternateInterior, 0);
    set.m_options = ParallelLinesGeneratorOptions{0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.m_options.useCorresponding + set.m_options.useAlternateInterior, 2);

    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    bytes[bytes.size() - 44] = 2;
    MParallelLinesGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.complexity, 2);
}

TEST(MParallelLinesGenerator, DirectionsNameTheRelationships)
{
    MParallelLinesGenerator set;
    set.m_options = ParallelLinesGeneratorOptions{0, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    set.transferOptionsToDialog();
    set.setDirectionsAndDescription(nullptr);
    EXPECT_EQ(
        QString(set.m_directions),
        "Identify each pair of angles as corresponding, alternate interior, alternate exterior, same-side "
        "interior, vertical, or adjacent.");
    set.m_options = ParallelLinesGeneratorOptions{0, 0, 1, 0, 1, 0, 0, 0, 1, 0};
    set.transferOptionsToDialog();
    set.setDirectionsAndDescription(nullptr);
    EXPECT_EQ(QString(set.m_directions),
              "Identify each pair of angles as corresponding or alternate exterior.");
    set.m_options.complexity = 5;
    set.transferOptionsToDialog();
    set.setDirectionsAndDescription(nullptr);
    EXPECT_EQ(QString(set.m_directions), "Find the value of [x] that makes lines u and v parallel.");
}

// A wrong value of x that gives a labelled angle a measure of 0° or below is no answer a student would
// keep; beside a negative answer the wrong values are negative too.
TEST(MParallelLinesGenerator, NoValueOfXMakesALabelledAngleNegative)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    for (const int complexity : {2, 5}) {
        set.m_options = ParallelLinesGeneratorOptions{1, 0, 1, 1, 1, 1, 0, 0, 1, complexity};
        set.transferOptionsToDialog();
        int negativeAnswers = 0;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            vnSrand(seed * 389 + unsigned(complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            double answer = 0;
            ASSERT_TRUE(set.m_xValue.asDecimal(answer, 0, 0));
            negativeAnswers += answer < 0 ? 1 : 0;
            int signs = 0;
            for (const MMathList& choice : shownChoices(*q, q->getNumChoices())) {
                const double x = listText(choice).toDouble();
                signs += (x < 0) == (answer < 0) ? 1 : 0;
                for (const MExpression* part : {&set.m_partA, &set.m_partB}) {
                    double measure = 0;
                    ASSERT_TRUE(part->asDecimal(measure, 'x', x));
                    EXPECT_GT(measure, 0) << "complexity " << complexity << " seed " << seed << " x " << x;
                }
            }
            if (answer < 0)
                EXPECT_GE(signs, 2) << "complexity " << complexity << " seed " << seed;
        }
        EXPECT_GT(negativeAnswers, 3) << "complexity " << complexity;
    }
}

TEST(MParallelLinesGenerator, Population)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    const ParallelLinesGeneratorOptions sets[] = {
        {0, 1, 1, 1, 1, 1, 1, 1, 1, 0}, {1, 0, 1, 0, 0, 1, 0, 0, 0, 0},  {0, 0, 1, 1, 1, 1, 1, 1, 0, 1},
        {1, 2, 1, 1, 1, 1, 1, 1, 1, 2}, {0, 0, 1, 1, 1, 1, 1, 1, 0, 3},  {1, 0, 1, 1, 1, 1, 0, 0, 0, 4},
        {0, 0, 1, 1, 1, 1, 0, 0, 1, 5}, {5, 7, 0, 0, 0, 0, 0, 0, 3, -2},
    };
    for (const ParallelLinesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const ParallelLinesGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            vnSrand(seed * 211 + unsigned(o.complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << o.complexity << " simple "
                                            << o.simpleDiagramsOnly);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 441);
            EXPECT_EQ(id[1], set.m_lineCount);
            EXPECT_EQ(id[2], set.m_transversalAngle);
            EXPECT_EQ(id[3], o.complexity);
            EXPECT_EQ(id[4], 1000 * set.m_angleA + set.m_angleB);
            EXPECT_FALSE(q->containsIllegalExpression());
            // Measures keep a visible gap from the lines, as "9x + 13" once nearly touched the transversal.
            const MMathList drawing = q->getQuestion();
            MShape* drawn = listShape(drawing);
            ASSERT_NE(drawn, nullptr);
            EXPECT_FALSE(labelsPoorlyPlacedWithClearance(*drawn, 20, 0, visibleInkClearance));

            // The pair's relationship, recomputed from the angle numbers, is the asked one and enabled.
            const int relationship = relationshipOf(set.m_angleA, set.m_angleB);
            EXPECT_EQ(relationship, set.m_relationship) << set.m_angleA << " " << set.m_angleB;
            EXPECT_TRUE(o.flags()[set.m_relationship]);
            if (o.complexity >= 4) {
                EXPECT_LT(set.m_relationship, 4);
            }

            MMathList answer;
            q->getAnswer(answer);
            const QString text = listText(answer);
            const int t = set.m_transversalAngle;
            switch (o.complexity) {
            case 0:
                EXPECT_EQ(text, QString(set.nameRelationship(set.m_relationship)));
                EXPECT_LE(q->getMaxNumChoices(), 5);
                break;
            case 2:
            case 5: {
                double x = 0;
                ASSERT_TRUE(set.m_xValue.asDecimal(x, 0, 0));
                EXPECT_EQ(text.toDouble(), x);
                break;
            }
            default: {
                QString number = text;
                number.remove(QChar(0x00B0));
                const double v = number.toDouble();
                EXPECT_TRUE(std::fabs(v - t) < 0.5 || std::fabs(v - (180 - t)) < 0.5) << v << " " << t;
                break;
            }
            }
            const auto choices = shownChoices(*q, q->getMaxNumChoices());
            for (size_t i = 0; i < choices.size(); ++i) {
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
            }
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }
        }
    }
}

// "85°" once stood about a third taller than "9x + 13" in the same figure.
TEST(MParallelLinesGenerator, LabelsShareOneSize)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    for (int complexity = 0; complexity <= 5; ++complexity) {
        set.m_options = ParallelLinesGeneratorOptions{0, 0, 1, 1, 1, 1, 1, 1, 0, complexity};
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 25; ++seed) {
            vnSrand(seed * 313 + unsigned(complexity));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << complexity);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const MMathList text = q->getQuestion();
            MShape* figure = listShape(text);
            ASSERT_NE(figure, nullptr);
            std::vector<MLabel*> labels;
            collectParallelLinesLabels(*figure, labels);
            ASSERT_FALSE(labels.empty());
            VnPainter painter(VnPainter::MeasureTag{});
            long tallest = 0;
            long lowest = 0;
            QString tallText, lowText;
            for (MLabel* label : labels) {
                // The measures and the expressions: their numbers, measured alone, have the height of
                // their size, whatever the letters (line letters and "?" are text runs of their own).
                const MMathList& content = label->m_content;
                if (content.count() == 0 || content[0]->getType() != MMathObject::expressionType)
                    continue;
                MMathList number;
                number.append(*content[0]);
                const long height = number.getSize(&painter).height();
                if (tallest == 0 || height > tallest)
                    tallest = height, tallText = listText(content);
                if (lowest == 0 || height < lowest)
                    lowest = height, lowText = listText(content);
            }
            EXPECT_EQ(tallest, lowest) << tallText.toStdString() << " beside " << lowText.toStdString();
        }
    }
}

TEST(MParallelLinesOptions, RulesAndPresets)
{
    MParallelLinesOptions dialog;
    dialog.m_quantity = 6;
    dialog.setOptions({1, 0, 0, 0, 0, 0, 1, 1, 1, 0});
    dialog.openHeadless();
    auto* vertical = dialog.findChild<QCheckBox*>("IDC_VERTICAL");
    auto* corresponding = dialog.findChild<QCheckBox*>("IDC_CORRESPONDING");
    auto* fourth = dialog.findChild<QCheckBox*>("IDC_CONSECINT");
    ASSERT_TRUE(vertical && corresponding && fourth);
    dialog.findChild<QRadioButton*>("IDC_RADIO15")->click();
    EXPECT_FALSE(vertical->isChecked());
    EXPECT_FALSE(vertical->isEnabled());
    EXPECT_TRUE(corresponding->isChecked());
    dialog.findChild<QRadioButton*>("IDC_COINTERIOR")->click();
    EXPECT_EQ(fourth->text(), "Co-interior");

    const struct
    {
        const char* name;
        void (MParallelLinesOptions::*click)();
        int vertical;
        int simple;
        int complexity;
    } rows[] = {
        {"easy", &MParallelLinesOptions::onEasyClicked, 0, 1, 0},
        {"medium", &MParallelLinesOptions::onMediumClicked, 1, 1, 2},
        {"hard", &MParallelLinesOptions::onHardClicked, 1, 0, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_options.useVertical, row.vertical);
        EXPECT_EQ(dialog.m_options.simpleDiagramsOnly, row.simple);
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_EQ(dialog.m_quantity, 6);
    }
}

TEST(MParallelLinesGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    set.m_options = ParallelLinesGeneratorOptions{1, 0, 1, 1, 1, 1, 1, 1, 0, 3};
    set.transferOptionsToDialog();
    std::unique_ptr<MParallelLinesGenerator> copy(static_cast<MParallelLinesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int complexity = 0; complexity <= 5; ++complexity) {
        auto* sheet = new MParallelLinesGenerator;
        sheet->m_options = ParallelLinesGeneratorOptions{0, 0, 1, 1, 1, 1, 1, 1, complexity % 2, complexity};
        sheet->setType(9);
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 61, 6, QStringLiteral("parallel-lines-%1-key").arg(complexity))
                .isNull());
    }
}

// Every wrong value of x gives each labelled angle a measure the figure can have (above 0 and below 180
// degrees), shares the answer's sign as every answer's value does, and lies where the answer is no more
// often the k-th smallest than a blind pick, at any seed base (VN_CATALOGUE_SEED_BASE moves them all).
TEST(MParallelLinesGenerator, WrongValuesOfXKeepTheAnglesAndNoRankFindsTheKey)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    int ranks[5] = {}, counted = 0;
    sampleParallelLinesRows(
        set,
        {{"value of x", {1, 0, 1, 1, 1, 1, 1, 1, 1, 2}},
         {"value of x, busy diagrams", {1, 0, 1, 1, 1, 1, 1, 1, 0, 2}},
         {"x that makes lines parallel", {1, 0, 1, 1, 1, 1, 0, 0, 1, 5}}},
        300, 5u,
        [&](const ParallelLinesSampleRow&, MExpQuestion& q) {
            double answer = 0;
            ASSERT_TRUE(set.m_xValue.asDecimal(answer, 0, 0));
            const auto choices = shownChoices(q, 5);
            ASSERT_EQ(choices.size(), 5u);
            std::vector<double> xs;
            for (const MMathList& choice : choices) {
                bool read = false;
                const double x = listText(choice).replace(QChar(0x2212), QLatin1Char('-')).toDouble(&read);
                ASSERT_TRUE(read) << listText(choice).toStdString();
                xs.push_back(x);
                EXPECT_EQ(x < 0, answer < 0) << x;
                EXPECT_GE(std::fabs(x), 2) << x;
                for (const MExpression* part : {&set.m_partA, &set.m_partB}) {
                    double measure = 0;
                    ASSERT_TRUE(part->asDecimal(measure, 'x', x));
                    EXPECT_GT(measure, 0) << "x " << x;
                    EXPECT_LT(measure, 180) << "x " << x;
                }
            }
            int below = 0;
            for (const double x : xs)
                below += x < answer ? 1 : 0;
            ++ranks[below];
            ++counted;
        },
        [&](const ParallelLinesSampleRow& row) {
            // A blind pick is the k-th smallest in a fifth of the questions. Wrong values once lay round
            // the answer within what fitted the labels, which left it the largest in about 30 %.
            for (int r = 0; r < 5; ++r) {
                EXPECT_LT(ranks[r], 0.25 * counted) << row.name << " rank " << r;
                EXPECT_GT(ranks[r], 0.15 * counted) << row.name << " rank " << r;
            }
            std::fill(std::begin(ranks), std::end(ranks), 0);
            counted = 0;
        });
}

// The angle found after solving for x in busy diagrams takes each rank among the shown angles as often as
// a blind pick: it is drawn evenly from 45° to 135°, and wrong angles drawn evenly on a growing scale left it
// the smallest of four a sixth of the time.
TEST(MParallelLinesGenerator, AnglesAfterXTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    set.m_options = ParallelLinesGeneratorOptions{1, 0, 1, 1, 1, 1, 1, 1, 0, 3};
    set.transferOptionsToDialog();
    expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 1000, 1), 950);
}

// Supplementary pairs are where a cut would fall: labels whose slopes follow the measures left an acute
// angle in bold few wrong measures (its x soon takes the obtuse one to 180), and wrong measures kept below
// that cut left the key the smallest of four in an eighth of the questions.
TEST(MParallelLinesGenerator, AnglesAfterXOfSupplementaryPairsTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    const std::vector<ParallelLinesSampleRow> rows = {
        {"co-interior angles, busy diagrams", {1, 0, 0, 0, 0, 1, 0, 0, 0, 3}},
        {"co-interior and adjacent angles", {1, 0, 0, 0, 0, 1, 0, 1, 1, 3}},
    };
    expectKeyRanksAsBlindPicksForRows<MParallelLinesGenerator>(rows, 500, 480, 20);
}

// After solving for x, a wrong measure of the angle in bold, read as a label worth the answer, gives x a
// value at which both labelled angles are angles (above 0° and below 180°): a wrong 125° beside x + 62
// (the answer 55°) and x + 132 made the other 195°, and only the answer was left.
TEST(MParallelLinesGenerator, EveryWrongAngleAfterXKeepsBothLabelsAngles)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    int questions = 0;
    sampleParallelLinesRows(
        set,
        {{"angle in x, busy diagrams", {1, 0, 1, 1, 1, 1, 1, 1, 0, 3}},
         {"co-interior angle in x", {1, 0, 0, 0, 0, 1, 0, 0, 1, 3}},
         {"adjacent angle in x, busy diagrams", {1, 0, 0, 0, 0, 0, 0, 1, 0, 3}}},
        60, 29u,
        [&](const ParallelLinesSampleRow&, MExpQuestion& q) {
            double answer = 0, x = 0;
            ASSERT_TRUE(set.m_answerMeasure.asDecimal(answer, 0, 0));
            ASSERT_TRUE(set.m_xValue.asDecimal(x, 0, 0));
            const auto at = [](const MExpression& part, double value) {
                double measure = 0;
                EXPECT_TRUE(part.asDecimal(measure, 'x', value));
                return measure;
            };
            const auto angles = [&](double value) {
                const double a = at(set.m_partA, value), b = at(set.m_partB, value);
                return a > 0 && a < 180 && b > 0 && b < 180;
            };
            for (const MMathList& choice : shownChoices(q, q.getNumChoices())) {
                bool read = false;
                const double measure = listText(choice).remove(QChar(0x00B0)).toDouble(&read);
                ASSERT_TRUE(read) << listText(choice).toStdString();
                bool possible = false;
                for (const MExpression* part : {&set.m_partA, &set.m_partB}) {
                    const double slope = at(*part, x + 1) - at(*part, x);
                    if (std::fabs(at(*part, x) - answer) < 1e-9 && slope != 0)
                        possible = possible || angles(x + (measure - answer) / slope);
                }
                EXPECT_TRUE(possible)
                    << measure << "\u00B0 beside " << QString(set.m_partA.print()).toStdString() << " and "
                    << QString(set.m_partB.print()).toStdString() << ", answer " << answer;
            }
            ++questions;
        },
        [](const ParallelLinesSampleRow&) {});
    EXPECT_EQ(questions, 3 * 3 * 60);
}

// The labels once took slopes near the figure's angle over x, so that "9x + 10" beside an answer of 9 or
// 10 named it among the choices (a fifth of the answers, an eighth of the wrong values).
TEST(MParallelLinesGenerator, NoValueOfXShownRepeatsANumberOfTheLabels)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    int questions = 0;
    sampleParallelLinesRows(
        set,
        {{"value of x", {1, 0, 1, 1, 1, 1, 1, 1, 1, 2}},
         {"alternate interior", {1, 0, 0, 1, 0, 0, 0, 0, 1, 2}},
         {"consecutive interior, busy diagrams", {1, 0, 0, 0, 0, 1, 0, 0, 0, 2}},
         {"x that makes lines parallel", {1, 0, 1, 1, 1, 1, 0, 0, 1, 5}}},
        100, 3u,
        [&](const ParallelLinesSampleRow&, MExpQuestion& q) {
            std::set<int> numbers;
            static const QRegularExpression digits(QStringLiteral("\\d+"));
            for (const MExpression* part : {&set.m_partA, &set.m_partB}) {
                for (auto it = digits.globalMatch(QString(part->print())); it.hasNext();)
                    numbers.insert(it.next().captured().toInt());
            }
            for (const MMathList& choice : shownChoices(q, 5)) {
                const int x = std::abs(listText(choice).replace(QChar(0x2212), QLatin1Char('-')).toInt());
                EXPECT_EQ(numbers.count(x), 0u)
                    << "x " << x << " beside " << QString(set.m_partA.print()).toStdString() << " and "
                    << QString(set.m_partB.print()).toStdString();
            }
            ++questions;
        },
        [](const ParallelLinesSampleRow&) {});
    EXPECT_EQ(questions, 4 * 3 * 100);
}

// An angle written in x once took wrong measures drawn round its own (a few round its supplement), which
// left the answer the choice nearest the mean of the choices in two questions of three.
TEST(MParallelLinesGenerator, AMeasureInXIsNoNearerTheMeanThanAWrongOne)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    KeyTrickTally tally;
    sampleParallelLinesRows(
        set,
        {{"angle in x", {1, 0, 1, 1, 1, 1, 1, 1, 1, 3}},
         {"alternate exterior angle in x", {1, 0, 0, 0, 1, 0, 0, 0, 1, 3}},
         {"co-interior angle in x, busy diagrams", {1, 0, 0, 0, 0, 1, 0, 0, 0, 3}}},
        120, 13u,
        [&](const ParallelLinesSampleRow&, MExpQuestion& q) {
            std::vector<double> values;
            for (const MMathList& choice : shownChoices(q, std::clamp(q.getNumChoices(), 2, 5))) {
                bool read = false;
                values.push_back(listText(choice).remove(QChar(0x00B0)).toDouble(&read));
                ASSERT_TRUE(read) << listText(choice).toStdString();
                EXPECT_GT(values.back(), 0);
                EXPECT_LT(values.back(), 180);
            }
            double mean = 0;
            for (const double v : values)
                mean += v / double(values.size());
            int nearest = -1;
            bool tied = false;
            for (size_t i = 0; i < values.size(); ++i) {
                const double from = std::fabs(values[i] - mean);
                if (nearest >= 0 && std::fabs(from - std::fabs(values[size_t(nearest)] - mean)) < 1e-9)
                    tied = true;
                else if (nearest < 0 || from < std::fabs(values[size_t(nearest)] - mean)) {
                    nearest = int(i);
                    tied = false;
                }
            }
            if (tied || nearest < 0)
                return;
            ++tally.picks;
            tally.hits += nearest == q.getAnswerIndex() ? 1 : 0;
            tally.blind += 1.0 / double(values.size());
        },
        [&](const ParallelLinesSampleRow& row) {
            EXPECT_GT(tally.picks, 200) << row.name;
            EXPECT_FALSE(keyTrickBeatsChance(tally)) << row.name << ": " << keyTrickReport(tally);
            tally = KeyTrickTally();
        });
}

// Proving lines parallel, the answer and its supplement are both shown (the given angle and its linear
// pair): the wrong angles gather round the one as often as round the other, or the one nearer them is the
// answer. The same holds for a missing angle whose given measure is its supplement.
TEST(MParallelLinesGenerator, WrongAnglesGatherRoundTheAnswerAndItsShownSupplementAlike)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    int nearAnswer = 0, nearSupplement = 0;
    sampleParallelLinesRows(
        set,
        {{"prove parallel", {1, 0, 1, 1, 1, 1, 0, 0, 1, 4}},
         {"prove parallel, busy diagrams", {1, 0, 1, 1, 1, 1, 0, 0, 0, 4}},
         {"missing angle", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}}},
        150, 11u,
        [&](const ParallelLinesSampleRow&, MExpQuestion& q) {
            double answer = 0;
            ASSERT_TRUE(set.m_answerMeasure.asDecimal(answer, 0, 0));
            std::vector<double> others;
            bool supplementShown = false;
            for (const MMathList& choice : shownChoices(q, 4)) {
                const double v = listText(choice).remove(QChar(0x00B0)).toDouble();
                if (std::fabs(v - answer) < 0.5)
                    continue;
                if (std::fabs(v + answer - 180) < 0.5)
                    supplementShown = true;
                else
                    others.push_back(v);
            }
            for (const double v : supplementShown ? others : std::vector<double>()) {
                const double fromAnswer = std::fabs(v - answer), fromSupplement = std::fabs(v + answer - 180);
                nearAnswer += fromAnswer < fromSupplement ? 1 : 0;
                nearSupplement += fromSupplement < fromAnswer ? 1 : 0;
            }
        },
        [&](const ParallelLinesSampleRow& row) {
            const int counted = nearAnswer + nearSupplement;
            EXPECT_GT(counted, 200) << row.name;
            EXPECT_LT(std::abs(nearAnswer - nearSupplement), 0.12 * counted)
                << row.name << ": " << nearAnswer << " nearer the answer, " << nearSupplement
                << " nearer its supplement";
            nearAnswer = nearSupplement = 0;
        });
}

// Proving lines parallel, the choices holding the figure's numbers were the answer and its linear pair, one
// of two. A second transversal drawn as the first shows another pair, and the four choices are the figure's
// four measures: the answer's pair is the one farther from a right angle as often as the other, and, in
// the simple figures the preset draws, the answer the smaller of its pair as often as the larger.
TEST(MParallelLinesGenerator, ProvingChoicesAreTheFiguresFourMeasuresAlike)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    int counted = 0, withoutSecond = 0, fartherPair = 0, smallerOfPair = 0;
    sampleParallelLinesRows(
        set,
        {{"prove parallel", {1, 0, 1, 1, 1, 1, 0, 0, 1, 4}},
         {"prove parallel, busy diagrams", {1, 0, 1, 1, 1, 1, 0, 0, 0, 4}}},
        200, 13u,
        [&](const ParallelLinesSampleRow&, MExpQuestion& q) {
            ++counted;
            if (set.m_secondMeasure < 0) {
                ++withoutSecond;
                return;
            }
            double answer = 0;
            ASSERT_TRUE(set.m_answerMeasure.asDecimal(answer, 0, 0));
            const double second = set.m_secondMeasure;
            std::vector<double> shown;
            for (const MMathList& choice : shownChoices(q, 4))
                shown.push_back(listText(choice).remove(QChar(0x00B0)).toDouble());
            std::sort(shown.begin(), shown.end());
            std::vector<double> measures = {set.m_givenMeasure, 180 - set.m_givenMeasure, second,
                                            180 - second};
            std::sort(measures.begin(), measures.end());
            EXPECT_EQ(shown, measures);
            EXPECT_TRUE(std::fabs(answer - set.m_givenMeasure) < 0.5 ||
                        std::fabs(answer - set.m_pairMeasure) < 0.5)
                << answer;
            fartherPair += std::fabs(answer - 90) > std::fabs(second - 90) ? 1 : 0;
            smallerOfPair += answer < 90 ? 1 : 0;
        },
        [&](const ParallelLinesSampleRow& row) {
            const int paired = counted - withoutSecond;
            EXPECT_LT(withoutSecond, 0.05 * counted) << row.name;
            EXPECT_NEAR(fartherPair, 0.5 * paired, 0.07 * paired) << row.name;
            if (row.options.simpleDiagramsOnly) {
                EXPECT_NEAR(smallerOfPair, 0.5 * paired, 0.07 * paired) << row.name;
            }
            counted = withoutSecond = fartherPair = smallerOfPair = 0;
        });
}

// Proving lines parallel, the choices are the figure's two supplement pairs, so the key is one of the two
// smallest exactly where the angle asked is acute: the distractors of busy diagrams leave mostly acute angles
// to ask, and with alternate exterior angles the key was one of the two smallest in 58 % of the questions.
TEST(MParallelLinesGenerator, AnglesThatMakeLinesParallelTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    set.m_options = ParallelLinesGeneratorOptions{1, 0, 0, 0, 1, 0, 0, 0, 0, 4};
    set.transferOptionsToDialog();
    expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 1200, 40), 1150, rankLeanChanceAt4p5);
}

// A missing angle is the one measure the figure gives or its supplement: the wrong choices were drawn round
// either, and the one choice that repeated no number of the figure yet made 180 with a shown one was the
// answer. The choices are two pairs of supplements, the answer's and a wrong one, of the answer's kind and
// among the angles the figure can have, the answer's pair the one farther from a right angle as often as
// the other. The figure draws its transversal from 45° to 135°, and one rounded up to 140° draws 40° and
// 140° too: the answer's pair is then the figure's own, the wrong pair still within 45° to 135°.
TEST(MParallelLinesGenerator, AMissingAngleShowsTwoPairsOfSupplementsAlike)
{
    MeasurementKitScope kit;
    MParallelLinesGenerator set;
    int counted = 0, fartherPair = 0;
    sampleParallelLinesRows(
        set,
        {{"missing angle", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
         {"missing angle, busy diagrams", {1, 0, 1, 1, 1, 1, 1, 1, 0, 1}},
         {"missing angle, equal angles only", {1, 0, 1, 1, 1, 0, 1, 0, 1, 1}}},
        120, 17u,
        [&](const ParallelLinesSampleRow&, MExpQuestion& q) {
            double answer = 0;
            ASSERT_TRUE(set.m_answerMeasure.asDecimal(answer, 0, 0));
            if (std::fabs(answer - 90) < 0.5)
                return;
            std::vector<long long> shown;
            for (const MMathList& choice : shownChoices(q, 4))
                shown.push_back(std::llround(listText(choice).remove(QChar(0x00B0)).toDouble()));
            ASSERT_EQ(shown.size(), 4u);
            const long long key = std::llround(answer);
            EXPECT_TRUE(key >= 40 && key <= 140) << key;
            double wrongApart = -1;
            for (const long long v : shown) {
                EXPECT_EQ(std::count(shown.begin(), shown.end(), 180 - v), 1)
                    << v << " stands in no pair of supplements";
                if (v != key && v != 180 - key)
                    EXPECT_TRUE(v >= 45 && v <= 135) << v;
                EXPECT_EQ(v % 5 == 0, key % 5 == 0) << v << " beside " << key;
                if (v != key && v != 180 - key)
                    wrongApart = double(std::llabs(v - 90));
            }
            ++counted;
            fartherPair += double(std::llabs(key - 90)) > wrongApart ? 1 : 0;
        },
        [&](const ParallelLinesSampleRow& row) {
            EXPECT_GT(counted, 300) << row.name;
            EXPECT_NEAR(fartherPair, 0.5 * counted, 0.07 * counted) << row.name;
            counted = fartherPair = 0;
        });
}
