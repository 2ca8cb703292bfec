/*
 * Checks the similar polygons generator and its options dialog: archived bytes, ranges, the two
 * drawn figures with their side labels, the answer choices and the form. A test sets m_options,
 * calls transferOptionsToDialog and generates from a seed; the helpers then find the diagram
 * inside the question and read the figures' labels. The question's id supplies the scale factor n
 * : d, and for the problems that ask for a number it supplies that number too. Complexity picks
 * the problem: 0 asks whether the figures are similar, 1 asks for the scale factor, 2 for a
 * missing side and 3 for x.
 */
#include "topics/similarity/MSimilarPolygonsGenerator.h"
#include "topics/similarity/MSimilarPolygonsOptions.h"
#include "ui_MSimilarPolygonsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

namespace {

using SimilarPolygonsGeneratorOptions = MSimilarPolygonsGenerator::Options;

// The diagram of a question: alone, or the first line above the stated scale factor.
MShape* diagramOf(const MMathList& question)
{
    // A stated scale factor turns the question into one vertical list whose first line is the
    // diagram. An empty list gives null, so callers have to test the result.
    if (question.count() == 1 && question[0]->getVerticalList()) {
        MVerticalList* lines = question[0]->getVerticalList();
        return lines->count() > 0 ? listShape(*(*lines)[0]) : nullptr;
    }
    return listShape(question);
}

// Pairs what a label says with how long its side is drawn. In a figure drawn to scale, value /
// drawn is the same for each side, up to rounding.
struct LabelledSide
{
    double value;
    double drawn;
};

// The numeric side labels of one figure, each with the drawn length of the side it stands beside; the
// asked label ("?" or an expression in x) counts as `asked`.
std::vector<LabelledSide> labelledSides(const MShape& figure, double asked, double x)
{
    std::vector<MSimpleLineSegment*> sides;
    for (MSimpleLineSegment* s : figure.findElementsByType<MSimpleLineSegment>())
        sides.push_back(s);
    std::vector<LabelledSide> out;
    for (MLabel* label : figure.findElementsByType<MLabel>()) {
        // Angle labels carry the degree sign, and A and B are the figures' names; none of these
        // measures a side, so they are skipped.
        const QString text = listText(label->m_content);
        if (text.contains(QChar(0x00B0)) || text == "A" || text == "B")
            continue;
        // Stays NaN when the label is not a single item, so an unreadable label fails the later
        // comparisons instead of counting as 0.
        double value = std::nan("");
        if (text == "?")
            value = asked;
        else if (label->m_content.count() == 1)
            label->m_content[0]->extractExpression().asDecimal(value, 'x', x);
        // No link from a label to its side is used: the label goes with the segment whose midpoint
        // lies nearest to its anchor. A figure without segments would leave drawn at 0.
        double best = 1e300;
        double drawn = 0;
        for (MSimpleLineSegment* s : sides) {
            const double d = dist(s->getMidpoint(), label->m_anchor);
            if (d < best) {
                best = d;
                drawn = s->getLength();
            }
        }
        out.push_back({value, drawn});
    }
    return out;
}

// The degree measure a figure shows, or NaN.
double angleLabel(const MShape& figure)
{
    for (MLabel* label : figure.findElementsByType<MLabel>()) {
        // A copy of the text, because remove edits it in place. The first label with a degree sign
        // decides the result.
        QString text = listText(label->m_content);
        if (text.contains(QChar(0x00B0)))
            return text.remove(QChar(0x00B0)).trimmed().toDouble();
    }
    return std::nan("");
}

// True when every side the question writes in x is above 0 at the value.
bool sidesInXPositive(const MMathList& question, long x)
{
    MShape* diagram = diagramOf(question);
    if (!diagram)
        return false;
    for (MLabel* label : diagram->findElementsByType<MLabel>()) {
        double side = 0;
        // Labels without x are passed over, and so is one that cannot be turned into a number. A
        // side written x - 3 would be -1 at x = 2, which makes the result false.
        if (label->m_content.count() == 1 && listText(label->m_content).contains('x') &&
            label->m_content[0]->extractExpression().asDecimal(side, 'x', double(x)) && side <= 0)
            return false;
    }
    return true;
}

// The seed is set immediately before generating, so equal options and seeds repeat a question. The
// caller owns what comes back and has to check it for null.
std::unique_ptr<MExpQuestion> questionFrom(MSimilarPolygonsGenerator& set, unsigned seed)
{
    vnSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.generate()));
}

} // namespace

TEST(MSimilarPolygonsGenerator, ArchiveBytesVersionsAndRanges)
{
    MSimilarPolygonsGenerator set;
    // The last 24 bytes are six little-endian integers: version 1, then questionType 0, numberSize
    // 3, sameOrientation 1, provideScaleFactor 0 and complexity 2.
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "010000000000000003000000010000000000000002000000");
    CRuntimeClass* record = globalObjectMapLookup("MSimilarPolygonsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MSimilarPolygonsGenerator*>(made.get()), nullptr);

    // A stated scale factor does not survive a problem type that asks for it or cannot use it.
    set.m_options = SimilarPolygonsGeneratorOptions{1, 15, 3, 1, 1};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MSimilarPolygonsGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    // From 1, 15, 3, 1, 1 the size index 15 is kept, sameOrientation 3 becomes 1, and the scale
    // factor flag drops to 0 because complexity 1 asks for that very factor.
    EXPECT_EQ(trailingArchiveBytes(copy, 20).toHex(), "010000000f000000010000000000000001000000");
    EXPECT_EQ(copy.getRange(), 13);

    // Six integers of four bytes put the version 24 bytes from the end; its low byte becomes 2, a
    // version newer than the 1 written above.
    bytes[bytes.size() - 24] = 2;
    MSimilarPolygonsGenerator refused;
    // 3 is not the default of 2, so it shows whether the refused load touched the options.
    refused.m_options.complexity = 3;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.complexity, 3);
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 0);
    refused.setType(8);
    EXPECT_EQ(refused.getDialog()->m_options.questionType, 1);

    const int ranges[] = {6, 8, 10, 12, 14, 16, 20, 50, 75, 100};
    // Indices outside the ten entries, here -1 and 10 to 12, have to answer 13, and the table is
    // read only after the index has been tested.
    for (int index = -1; index <= 12; ++index) {
        set.m_options.numberSize = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 9 ? ranges[index] : 13) << index;
    }
}

// R = 6: scale factors 1 : 2, 1 : 3 or 2 : 3; x from 3 to 6 and wrong x from 2 to 7.
TEST(MSimilarPolygonsGenerator, SmallestSizeKeepsItsRanges)
{
    MSimilarPolygonsGenerator set;
    set.m_options = SimilarPolygonsGeneratorOptions{1, 0, 1, 0, 3};
    set.transferOptionsToDialog();
    // Slots 1 and 2 of the id hold the two numbers of the scale factor. The set gathers the
    // different pairs over all the seeds, and they are judged after the loop.
    std::set<std::pair<int, int>> ratios;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::unique_ptr<MExpQuestion> q = questionFrom(set, seed);
        ASSERT_NE(q, nullptr);
        const int* id = q->getID();
        ratios.insert({id[1], id[2]});
        EXPECT_TRUE(id[5] >= 3 && id[5] <= 6) << id[5];
        // Above 7 only where too few values of 2 to 7 leave the sides written in x positive.
        long answer = 0;
        MMathList key;
        q->getAnswer(key);
        // isInteger also writes the number into answer, so the counting below depends on this
        // assertion having run.
        ASSERT_TRUE(key.count() > 0 && key[0]->extractExpression().isInteger(answer));
        // Counts the values from 2 to 7, other than the answer, that keep the sides written in x
        // above 0.
        int room = 0;
        for (long v = 2; v <= 7; ++v)
            room += v != answer && sidesInXPositive(q->getQuestion(), v) ? 1 : 0;
        const std::vector<MMathList> choices = shownChoices(*q, 5);
        for (const MMathList& choice : choices) {
            long value = 0;
            ASSERT_TRUE(choice[0]->extractExpression().isInteger(value));
            // A value above 7 is allowed only when room is smaller than the number of wrong
            // choices. With four choices shown three wrong ones are needed, so a room of 2 lets
            // one of them go past 7, while a room of 3 does not.
            EXPECT_TRUE(value >= 2 && (value <= 7 || room < int(choices.size()) - 1)) << value;
            EXPECT_TRUE(sidesInXPositive(q->getQuestion(), value)) << value;
        }
    }
    // Half of the range 6 is 3, which limits the larger number of the factor and leaves just these
    // three reduced pairs.
    for (const auto& ratio : ratios)
        EXPECT_TRUE(ratio == std::make_pair(1, 2) || ratio == std::make_pair(1, 3) ||
                    ratio == std::make_pair(2, 3))
            << ratio.first << ":" << ratio.second;
    EXPECT_EQ(QString(set.m_description), "Similar Polygons:  Solve for x");
}

TEST(MSimilarPolygonsGenerator, Population)
{
    MSimilarPolygonsGenerator set;
    // The rows cover the four complexities with and without a stated scale factor; the last one is
    // out of range in four of its five fields.
    const SimilarPolygonsGeneratorOptions sets[] = {
        {0, 1, 1, 0, 0}, {1, 3, 0, 0, 0}, {1, 3, 1, 0, 1}, {0, 6, 0, 0, 1}, {0, 3, 1, 0, 2},
        {1, 6, 0, 1, 2}, {1, 6, 0, 1, 3}, {0, 9, 1, 0, 3}, {0, 7, 1, 0, 2}, {4, -3, 5, 1, 8}};
    for (const SimilarPolygonsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Taken after the transfer, because the branches below depend on the complexity the set
        // then holds and not on the 8 written in the last row.
        const SimilarPolygonsGeneratorOptions o = set.m_options;
        int similar = 0;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            // Masking turns the index -3 into 13, so the seed stays small.
            const unsigned s = seed * 557 + unsigned(o.complexity) * 17 + unsigned(o.numberSize & 15);
            SCOPED_TRACE(testing::Message()
                         << "seed " << s << " size " << o.numberSize << " same " << o.sameOrientation
                         << " scale " << o.provideScaleFactor << " complexity " << o.complexity);
            std::unique_ptr<MExpQuestion> q = questionFrom(set, s);
            ASSERT_NE(q, nullptr);
            EXPECT_FALSE(q->containsIllegalExpression());
            const int* id = q->getID();
            EXPECT_EQ(id[0], 469);
            const int n = id[1];
            const int d = id[2];
            EXPECT_TRUE(n >= 1 && n < d) << n << ":" << d;
            // The factor is given in lowest terms with the smaller number first: 2 : 3 passes,
            // while 4 : 6 and 3 : 2 do not.
            EXPECT_EQ(std::gcd(n, d), 1);

            const MMathList shown = q->getQuestion();
            MShape* diagram = diagramOf(shown);
            ASSERT_NE(diagram, nullptr);
            EXPECT_FALSE(diagram->labelsPoorlyPlaced(0, 0));
            const CSize size = diagram->getSize();
            EXPECT_LT(size.cx, 7000);
            EXPECT_LT(size.cy, 7000);
            // The diagram holds exactly two shapes, figure A first and figure B second. The ratio
            // n : d is read in that order.
            ASSERT_EQ(diagram->count(), 2);
            auto* figureA = dynamic_cast<MShape*>(diagram->getElement(0));
            auto* figureB = dynamic_cast<MShape*>(diagram->getElement(1));
            ASSERT_TRUE(figureA && figureB);

            MMathList answer;
            q->getAnswer(answer);
            const QString answerText = listText(answer);
            const auto choices = shownChoices(*q, q->getNumChoices());
            std::set<QString> texts;
            for (int i = 0; i < int(choices.size()); ++i) {
                texts.insert(listText(choices[i]));
                // The answer's index is the one place where a choice may equal the answer.
                // Distinct texts, checked after the loop, also keep two wrong choices from reading
                // the same.
                EXPECT_EQ(choices[i] == answer, i == q->getAnswerIndex()) << i;
            }
            EXPECT_EQ(texts.size(), choices.size());

            if (o.complexity == 0) {
                EXPECT_EQ(texts, (std::set<QString>{"similar", "not similar"}));
                EXPECT_EQ(q->getNumChoices(), 2);
                // Similar exactly when every side label of A stands to B's as n : d.
                const auto a = labelledSides(*figureA, 0, 0);
                const auto b = labelledSides(*figureB, 0, 0);
                ASSERT_EQ(a.size(), b.size());
                // The labels are paired by the order in which each figure yields them, so both
                // figures have to list matching sides in the same order. Cross multiplying avoids
                // a division: at 2 : 3, sides 4 and 6 give 4 * 3 = 6 * 2.
                bool proportional = true;
                for (std::size_t i = 0; i < a.size(); ++i)
                    proportional = proportional && std::fabs(a[i].value * d - b[i].value * n) < 1e-6;
                // A parallelogram also shows an angle of each; B's may be the other angle of the pair.
                const double angleA = angleLabel(*figureA);
                const double angleB = angleLabel(*figureB);
                // Angles of 70 and 110 add up to 180 and can belong to equal parallelograms, so
                // they count as a match. If just one figure shows an angle, both comparisons with
                // NaN are false and the figures count as not similar.
                if (!std::isnan(angleA) || !std::isnan(angleB))
                    proportional = proportional && (angleA == angleB || angleA + angleB == 180);
                // The expected answer is worked out from the labels the student sees, not from a
                // flag in the generator.
                EXPECT_EQ(answerText, proportional ? "similar" : "not similar");
                similar += proportional;
                // The answer here is a word, so the checks below, which read a number from it, do
                // not apply.
                continue;
            }
            EXPECT_EQ(choices.size(), 4u);
            if (o.complexity == 1) {
                EXPECT_EQ(answerText, QString("%1 : %2").arg(n).arg(d));
                for (const MMathList& c : choices) {
                    const QStringList parts = listText(c).split(" : ");
                    ASSERT_EQ(parts.size(), 2);
                    // Wrong factors are also written with the smaller number first; otherwise a
                    // reversed pair could be ruled out at sight.
                    EXPECT_LT(parts[0].toInt(), parts[1].toInt());
                }
                continue;
            }
            // Each figure's labels stand to its drawn sides in one ratio, the asked one included (labels
            // round to tenths of a unit).
            long value = 0;
            ASSERT_TRUE(answer[0]->extractExpression().isInteger(value));
            if (o.complexity == 3) {
                // x lies in the upper half of the range: at index 6 the range is 20, so x runs
                // from 10 to 20.
                EXPECT_TRUE(value >= set.getRange() / 2 && value <= set.getRange()) << value;
                EXPECT_EQ(id[5], value);
                // No value of x offered makes a side written in x 0 or negative.
                for (const MMathList& c : choices) {
                    long offered = 0;
                    ASSERT_TRUE(c[0]->extractExpression().isInteger(offered));
                    EXPECT_TRUE(sidesInXPositive(shown, offered)) << "x = " << offered;
                }
            } else {
                // A missing side is recorded in slot 4 of the id, where x goes into slot 5.
                EXPECT_EQ(id[4], value);
            }
            int asked = 0;
            for (MShape* figure : {figureA, figureB}) {
                // The answer is passed both as the asked side and as x. A label of "?" takes the
                // first, a label in x is evaluated with the second, and a plain number uses
                // neither.
                const auto sides = labelledSides(*figure, double(value), double(value));
                for (MLabel* label : figure->findElementsByType<MLabel>())
                    asked += listText(label->m_content) == "?" || listText(label->m_content).contains('x');
                // Each side is held to the ratio of the figure's first one, within 3 percent. With
                // no labels the loop does not run, so sides[0] is not read from an empty list.
                for (const LabelledSide& side : sides)
                    EXPECT_NEAR(side.value / side.drawn, sides[0].value / sides[0].drawn,
                                0.03 * sides[0].value / sides[0].drawn);
            }
            // Counted over both figures together: one label is asked for, and the rest are given.
            EXPECT_EQ(asked, 1);
        }
        if (o.complexity == 0) {
            // With 30 questions a row, both answers have to occur reasonably often: from 4 to 26
            // of them may be similar.
            EXPECT_GT(similar, 3);
            EXPECT_LT(similar, 27);
        }
    }
}

TEST(MSimilarPolygonsOptions, ScaleFactorFollowsTheProblemTypeAndPresets)
{
    MSimilarPolygonsGenerator set;
    MSimilarPolygonsOptions& dialog = *set.getDialog();
    // Set before the form opens, to show that the presets leave the quantity alone.
    dialog.m_quantity = 3;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* rangeLabel = dialog.findChild<QLabel*>("rangeLabel");
    auto* slider = dialog.findChild<QSlider*>("numRange");
    auto* giveScale = dialog.findChild<QCheckBox*>("IDC_GIVESCALE");
    ASSERT_TRUE(rangeLabel && slider && giveScale);
    EXPECT_EQ(rangeLabel->text(), "12");
    EXPECT_TRUE(giveScale->isEnabled());
    // The box is ticked first so that the change of problem type below has a tick to clear.
    giveScale->click();
    EXPECT_EQ(dialog.m_options.provideScaleFactor, 1);
    // The tick and the stored option both have to go, not just the box's enabled state. Moving on
    // to IDC_RADIO4 enables the box again but does not bring the old tick back.
    dialog.findChild<QRadioButton*>("IDC_RADIO2")->click();
    EXPECT_FALSE(giveScale->isChecked());
    EXPECT_FALSE(giveScale->isEnabled());
    EXPECT_EQ(dialog.m_options.provideScaleFactor, 0);
    dialog.findChild<QRadioButton*>("IDC_RADIO4")->click();
    EXPECT_TRUE(giveScale->isEnabled());
    EXPECT_FALSE(giveScale->isChecked());
    // Both ends of the slider are tried, 100 at index 9 and 6 at index 0. The call to
    // optionsChanged brings the label up to date before it is compared.
    for (const auto& row : {std::make_pair(9, "100"), std::make_pair(0, "6")}) {
        slider->setValue(row.first);
        dialog.optionsChanged();
        EXPECT_EQ(rangeLabel->text(), row.second);
    }

    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    // Hard comes first and ticks the scale factor, so medium and easy have to clear it. Easy also
    // has to disable the box, as its yes or no question has no use for a factor.
    const struct
    {
        const char* name;
        void (MSimilarPolygonsOptions::*click)();
        SimilarPolygonsGeneratorOptions expected;
        bool enabled;
    } rows[] = {
        {"hard", &MSimilarPolygonsOptions::onHardClicked, {1, 6, 0, 1, 3}, true},
        {"medium", &MSimilarPolygonsOptions::onMediumClicked, {1, 3, 1, 0, 2}, true},
        {"easy", &MSimilarPolygonsOptions::onEasyClicked, {1, 1, 1, 0, 0}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const SimilarPolygonsGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.numberSize, row.expected.numberSize);
        EXPECT_EQ(o.sameOrientation, row.expected.sameOrientation);
        EXPECT_EQ(o.provideScaleFactor, row.expected.provideScaleFactor);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(giveScale->isChecked(), row.expected.provideScaleFactor == 1);
        EXPECT_EQ(giveScale->isEnabled(), row.enabled);
        EXPECT_EQ(dialog.m_quantity, 3);
    }

    vn::topicform::expectForm<Ui_MSimilarPolygonsOptions>(
        "MSimilarPolygonsOptions", "Similar Polygons",
        vn::topicform::topRows + QStringList{"groupBox_Options", "label_2", "rangeLabel", "numRange",
                                             "IDC_SAME", "IDC_GIVESCALE", "groupBox_Complexity", "IDC_RADIO1",
                                             "IDC_RADIO2", "IDC_RADIO3", "IDC_RADIO4", "directions"},
        [] { return new MSimilarPolygonsOptions; });
}

// Wrong scale factors come from the answer's own draw, so its largest number is the smallest or the largest
// of the choices no more often than any choice's: a quarter of the time at most with four shown.
TEST(MSimilarPolygonsGenerator, WrongScaleFactorsTellNothingByTheirNumbers)
{
    const int questions = 150;
    // These indices have ranges 8, 12 and 100, so the larger number of a factor may be at most 4,
    // 6 and 50.
    for (const int size : {1, 3, 9}) {
        MSimilarPolygonsGenerator set;
        set.m_options = SimilarPolygonsGeneratorOptions{1, size, 1, 0, 1};
        set.transferOptionsToDialog();
        const int half = set.getRange() / 2;
        int smallest = 0;
        int largest = 0;
        for (int n = 0; n < questions; ++n) {
            SCOPED_TRACE(testing::Message() << "size " << size << " question " << n);
            std::unique_ptr<MExpQuestion> q = questionFrom(set, keyTrickSeed(unsigned(n), unsigned(size)));
            ASSERT_NE(q, nullptr);
            const std::vector<MMathList> choices = shownChoices(*q, q->getNumChoices());
            ASSERT_EQ(choices.size(), 4u);
            // Keeps the larger number of each choice in the order shown, so the answer's index
            // finds the key's own number.
            std::vector<int> largestNumbers;
            for (const MMathList& c : choices) {
                const QStringList parts = listText(c).split(" : ");
                ASSERT_EQ(parts.size(), 2);
                EXPECT_LE(parts[1].toInt(), half) << listText(c).toStdString();
                largestNumbers.push_back(parts[1].toInt());
            }
            // At index 1 the larger numbers can only be 2, 3 or 4, so four choices must share some
            // of them. Ties are therefore normal, and the counts below have to deal with them.
            const int key = largestNumbers[size_t(q->getAnswerIndex())];
            const auto below =
                std::count_if(largestNumbers.begin(), largestNumbers.end(), [key](int v) { return v < key; });
            const auto above =
                std::count_if(largestNumbers.begin(), largestNumbers.end(), [key](int v) { return v > key; });
            // The answer counts as smallest or largest only when it stands alone there. With 4, 3,
            // 4, 2 and key 2, three lie above and it counts; with key 4, one choice ties and it
            // does not.
            smallest += below == 0 && above == 3 ? 1 : 0;
            largest += above == 0 && below == 3 ? 1 : 0;
        }
        // The limit is 150 * 2 / 5 = 60 questions, where a blind quarter would be about 37. The
        // gap leaves room for chance in the draws.
        EXPECT_LT(smallest, questions * 2 / 5) << "size " << size;
        EXPECT_LT(largest, questions * 2 / 5) << "size " << size;
    }
}

TEST(MSimilarPolygonsGenerator, WorkerCopyAndSampleSheets)
{
    MSimilarPolygonsGenerator set;
    set.m_options = SimilarPolygonsGeneratorOptions{1, 6, 0, 1, 3};
    set.transferOptionsToDialog();
    std::unique_ptr<MSimilarPolygonsGenerator> copy(
        static_cast<MSimilarPolygonsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal ids from the same seeds show that the copy took over the options: with others, its
    // questions would differ.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int complexity = 0; complexity <= 3; ++complexity) {
        auto* sheet = new MSimilarPolygonsGenerator;
        // Over the four sheets the orientation flag alternates, the scale factor is stated only
        // with complexity 3, and only complexity 1 is multiple choice.
        sheet->m_options = SimilarPolygonsGeneratorOptions{complexity == 1 ? 1 : 0, 3, complexity % 2,
                                                           complexity == 3 ? 1 : 0, complexity};
        // Type 9 stands for questionType 0 and type 8 for 1, so the call keeps the value just set.
        sheet->setType(sheet->m_options.questionType == 0 ? 9 : 8);
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 43, 8, QStringLiteral("similar-polygons-%1-key").arg(complexity))
                .isNull());
    }
}
