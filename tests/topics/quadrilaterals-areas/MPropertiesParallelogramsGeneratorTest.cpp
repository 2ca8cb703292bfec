#include "topics/quadrilaterals-areas/MPropertiesParallelogramsGenerator.h"
#include "topics/quadrilaterals-areas/MPropertiesParallelogramsOptions.h"
#include "VnUi_MPropertiesParallelogramsOptions.h"
#include "ui_MPropertiesParallelogramsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Options = MPropertiesParallelogramsGenerator::Options;

// What a drawn question shows, read back from its figure and lines alone.
struct ShownParallelogram
{
    MShape* figure = nullptr;
    std::vector<MPoint> vertices;
    std::vector<MLineSegment*> segments;
    MMathList askedName;
    std::vector<MMathList> givenLines;
};

ShownParallelogram readQuestion(const MMathList& question)
{
    ShownParallelogram shown;
    auto takeLines = [&](MVerticalList* lines, bool allButLast) {
        const int count = lines->count() - (allButLast ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            const MMathList& line = *(*lines)[i];
            const QString text = listText(line);
            if (text.startsWith("Find ")) {
                for (int j = 1; j < line.count(); ++j)
                    shown.askedName.append(*line[j]);
            } else if (text.trimmed().size() > 0) {
                shown.givenLines.push_back(line);
            }
        }
    };
    if (question.count() == 3) {
        takeLines(question[0]->getVerticalList(), false);
        shown.figure = dynamic_cast<MShape*>(question[2]->getFigure());
    } else if (question.count() == 1 && question[0]->getVerticalList()) {
        MVerticalList* lines = question[0]->getVerticalList();
        takeLines(lines, true);
        shown.figure = listShape(*(*lines)[lines->count() - 1]);
    }
    if (!shown.figure)
        return shown;
    for (int i = 0; i < shown.figure->count(); ++i) {
        if (auto* segment = dynamic_cast<MLineSegment*>(shown.figure->getElement(i))) {
            shown.segments.push_back(segment);
            if (shown.vertices.size() < 4)
                shown.vertices.push_back(segment->getPoint1());
        }
    }
    return shown;
}

double distance(MPoint a, MPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double direction(MPoint from, MPoint to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

// Every angle the drawn segments make at a vertex, measured on the figure.
std::vector<double> drawnWedges(const ShownParallelogram& shown)
{
    std::vector<double> wedges;
    for (MPoint vertex : shown.vertices) {
        std::vector<MPoint> rays;
        for (MLineSegment* segment : shown.segments) {
            if (distance(segment->getPoint1(), vertex) < 1)
                rays.push_back(segment->getPoint2());
            else if (distance(segment->getPoint2(), vertex) < 1)
                rays.push_back(segment->getPoint1());
        }
        for (size_t i = 0; i < rays.size(); ++i)
            for (size_t j = i + 1; j < rays.size(); ++j)
                wedges.push_back(angleAtVertex(vertex, rays[i], rays[j]));
    }
    return wedges;
}

// How far the value is from the nearest drawn angle.
double offDrawnAngles(const ShownParallelogram& shown, double value)
{
    double best = 400;
    for (double wedge : drawnWedges(shown))
        best = std::min(best, std::fabs(wedge - value));
    return best;
}

double valueAt(const MMathList& list, double x)
{
    // The first object that evaluates: a degree sign after a measure evaluates too.
    for (int i = 0; i < list.count(); ++i) {
        const MExpression e = list[i]->extractExpression();
        double d = std::nan("");
        if (e.asDecimal(d, 'x', x))
            return d;
    }
    return std::nan("");
}

// The value after the equals sign of a given line.
double givenValueAt(const MMathList& line, double x)
{
    for (int i = line.count() - 1; i >= 0; --i) {
        const MExpression e = line[i]->extractExpression();
        double d = std::nan("");
        if (e.asDecimal(d, 'x', x))
            return d;
    }
    return std::nan("");
}

// The point a diagram letter stands for: a vertex, or E where the diagonals cross.
MPoint letterPoint(const ShownParallelogram& shown, const CString& letters, QChar letter)
{
    const int index = QString(letters).indexOf(letter);
    if (index >= 0 && index < 4)
        return shown.vertices[size_t(index)];
    const MPoint a = shown.vertices[0];
    const MPoint c = shown.vertices[2];
    return MPoint((a.x + c.x) / 2, (a.y + c.y) / 2);
}

// The measure on the drawn figure of the angle the kit's name stands for: one letter names the
// parallelogram's angle there, three an angle at the middle letter; NaN when no name of the letters matches.
double namedAngle(const ShownParallelogram& shown, const CString& letters, const MMathList& name)
{
    const QString all(letters);
    for (int i = 0; i < 4; ++i) {
        if (formatAngleName(all[i].toLatin1(), 1) == name)
            return angleAtVertex(shown.vertices[size_t(i)], shown.vertices[size_t((i + 3) % 4)],
                                 shown.vertices[size_t((i + 1) % 4)]);
    }
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            for (int c = 0; c < 5; ++c) {
                if (a == b || b == c || a == c)
                    continue;
                const QString three = QString(all[a]) + all[b] + all[c];
                if (formatAngleName(CString(three.toLatin1().constData()), 1) == name)
                    return angleAtVertex(letterPoint(shown, letters, all[b]), letterPoint(shown, letters, all[a]),
                                         letterPoint(shown, letters, all[c]));
            }
    return std::nan("");
}

// A segment's length in half diagonals (or sides): a name with the crossing letter is a half.
double inHalves(const CString& letters, const QString& name, double value)
{
    return name.contains(QChar(letters[4])) ? value : value / 2;
}

QString lettersOf(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c.isUpper())
            out += c;
    }
    return out;
}

// The capitals a list shows, read inside the small figures the kit writes names with.
QString shownLetters(const MMathList& list)
{
    QString out;
    for (int i = 0; i < list.count(); ++i) {
        if (auto* shape = dynamic_cast<MShape*>(list[i]->getFigure())) {
            for (MLabel* label : shape->findElementsByType<MLabel>())
                out += shownLetters(label->m_content);
            continue;
        }
        out += lettersOf(QString(list[i]->print()));
    }
    return out;
}

} // namespace

TEST(MPropertiesParallelogramsGenerator, RecordVersionsTypeAndTexts)
{
    MPropertiesParallelogramsGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "010000000000000000000000000000000000000001000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 5));
    CRuntimeClass* record = globalObjectMapLookup("MPropertiesParallelogramsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MPropertiesParallelogramsGenerator*>(made.get()), nullptr);

    // Damaged values are clamped on loading; a version word with the top bit set is refused.
    set.m_options = Options{1, 7, -3, 9, 2};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    auto copy = reloadedCopy(set);
    EXPECT_EQ(trailingArchiveBytes(*copy, 20).toHex(), "0100000001000000000000000200000002000000");
    bytes[bytes.size() - 21] = char(0x80);
    MPropertiesParallelogramsGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.questionMode, 1);

    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);

    const struct
    {
        Options options;
        const char* directions;
        const char* description;
    } rows[] = {
        {{0, 0, 0, 0, 0}, "Find the measurement indicated in each parallelogram.",
         "Properties of Parallelograms: Find angle, numeric"},
        {{0, 1, 0, 1, 1}, "Solve for [x].  Each figure is a parallelogram.",
         "Properties of Parallelograms: Find segment, solve for x"},
        {{0, 1, 0, 2, 2}, "Find the measurement indicated in each parallelogram.",
         "Properties of Parallelograms: Find angle or segment, find measure after solving for x"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        vnSrand(5);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set.m_directions), row.directions);
        EXPECT_EQ(QString(set.m_description), row.description);
        EXPECT_EQ(QString(q->m_directions), QString(row.directions).chopped(1) + ": ");
    }
}

TEST(MPropertiesParallelogramsGenerator, Population)
{
    MeasurementKitScope kit;
    MPropertiesParallelogramsGenerator set;
    std::vector<Options> sets;
    for (int type = 0; type <= 1; ++type)
        for (int diagonals = 0; diagonals <= 1; ++diagonals)
            for (int kind = 0; kind <= 2; ++kind)
                for (int mode = 0; mode <= 2; ++mode)
                    sets.push_back(Options{type, diagonals, 0, kind, mode});
    sets.push_back(Options{5, -2, 4, 8, -9});
    int questions = 0;
    for (const Options& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const Options o = set.m_options;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            const unsigned used = seed * 7919 + unsigned(o.questionMode * 31 + o.measureKind * 7 +
                                                         o.involveDiagonals * 3 + o.questionType);
            vnSrand(used);
            SCOPED_TRACE(testing::Message() << "seed " << used << " options " << o.questionType << ' '
                                            << o.involveDiagonals << ' ' << o.measureKind << ' ' << o.questionMode);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            ++questions;
            const int* id = q->getID();
            EXPECT_EQ(id[0], 462);
            EXPECT_FALSE(q->containsIllegalExpression());
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            EXPECT_EQ(q->getSpaceTrailing(), o.questionType == 1 ? 400 : 480);

            const MMathList questionText = q->getQuestion();
            const ShownParallelogram shown = readQuestion(questionText);
            ASSERT_NE(shown.figure, nullptr);
            ASSERT_EQ(shown.vertices.size(), 4u);
            EXPECT_FALSE(shown.figure->labelsPoorlyPlaced(20, 0));
            // Angles in tenths at V1 and V2, smaller first, supplementary.
            EXPECT_LE(id[5], id[6]);
            EXPECT_NEAR(id[5] + id[6], 1800, 1);
            const int angleKind = id[2];
            const int mode = id[1];
            const CString& letters = set.m_letters;
            EXPECT_EQ(QString(letters).size(), 5);
            EXPECT_FALSE(QString(letters).contains('O') || QString(letters).contains('I'));

            const double answerValue = valueAt(answer, 0);
            const double x = o.questionMode == 1 ? answerValue : set.m_xValue;
            if (o.questionMode == 1) {
                EXPECT_TRUE(answerValue >= 0 && answerValue <= 12) << answerValue;
                EXPECT_EQ(shown.askedName.count(), 0);
            }
            if (o.questionMode != 1) {
                EXPECT_EQ(id[2 + 1], roundToInt(100 * answerValue));
            }
            if (o.questionMode != 1 && mode == 2) {
                EXPECT_GT(shown.askedName.count(), 0);
            }

            // Every label in the figure, with x at its value, equals the measure it stands for.
            std::vector<double> values;
            double unknown = std::nan("");
            for (MLabel* label : shown.figure->findElementsByType<MLabel>()) {
                const QString text = listText(label->m_content);
                if (label->getName().Find("Point") >= 0 || lettersOf(text).size() == 1)
                    continue;
                if (text.contains('?')) {
                    unknown = 0;
                    continue;
                }
                const double value = valueAt(label->m_content, x);
                ASSERT_FALSE(std::isnan(value)) << text.toStdString();
                values.push_back(value);
                if (angleKind == 0) {
                    EXPECT_LT(offDrawnAngles(shown, value), 1.5) << text.toStdString();
                }
            }
            if (angleKind == 0) {
                EXPECT_TRUE(listText(answer).endsWith(QChar(0x00B0)) || o.questionMode == 1);
                if (!std::isnan(unknown) && o.questionMode == 0) {
                    EXPECT_LT(offDrawnAngles(shown, answerValue), 1.5);
                }
                if (shown.askedName.count() > 0) {
                    EXPECT_NEAR(answerValue, namedAngle(shown, letters, shown.askedName), 1.5);
                }
                // The relation the labels were written for holds exactly.
                if (mode != 0 && values.size() == 2 && !o.involveDiagonals) {
                    EXPECT_TRUE(values[0] == values[1] || values[0] + values[1] == 180);
                }
                if (mode != 0 && values.size() == 3) {
                    EXPECT_EQ(values[0] + values[1] + values[2], 180);
                }
            } else if (!o.involveDiagonals) {
                // Opposite sides: every side label and the answer are one length.
                for (double v : values)
                    EXPECT_DOUBLE_EQ(v, values[0]);
                if (o.questionMode != 1) {
                    EXPECT_DOUBLE_EQ(answerValue, values[0]);
                }
            } else {
                // Half diagonals: the given lines and the asked length measure one half.
                ASSERT_GE(shown.givenLines.size(), 1u);
                const double half = inHalves(letters, shownLetters(shown.givenLines[0]),
                                             givenValueAt(shown.givenLines[0], x));
                for (const MMathList& line : shown.givenLines)
                    EXPECT_NEAR(inHalves(letters, shownLetters(line), givenValueAt(line, x)), half, 1e-9);
                if (o.questionMode != 1) {
                    EXPECT_NEAR(inHalves(letters, shownLetters(shown.askedName), answerValue), half, 1e-9);
                }
            }
        }
    }
    EXPECT_EQ(questions, int(sets.size()) * 12);
}

TEST(MPropertiesParallelogramsOptions, DefaultsPresetsAndForm)
{
    MPropertiesParallelogramsGenerator set;
    MPropertiesParallelogramsOptions dialog;
    dialog.setOptions(set.m_options);
    dialog.m_quantity = 7;
    dialog.openHeadless();
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("freeResponse")->isChecked());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("IDC_DIAGONALS")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_ANGLE")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_X")->isChecked());
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    dialog.findChild<QRadioButton*>("IDC_SEGMENT")->click();
    EXPECT_EQ(dialog.m_options.measureKind, 1);
    const struct
    {
        const char* name;
        void (MPropertiesParallelogramsOptions::*click)();
        Options expected;
    } rows[] = {
        {"easy", &MPropertiesParallelogramsOptions::onEasyClicked, {1, 0, 0, 0, 0}},
        {"medium", &MPropertiesParallelogramsOptions::onMediumClicked, {1, 1, 0, 0, 1}},
        {"hard", &MPropertiesParallelogramsOptions::onHardClicked, {1, 1, 0, 2, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const Options& o = dialog.m_options;
        EXPECT_EQ(std::vector<int>({o.questionType, o.involveDiagonals, o.reservedOption, o.measureKind,
                                    o.questionMode}),
                  std::vector<int>({row.expected.questionType, row.expected.involveDiagonals, 0,
                                    row.expected.measureKind, row.expected.questionMode}));
        EXPECT_EQ(dialog.findChild<QRadioButton*>("IDC_EITHER")->isChecked(), row.expected.measureKind == 2);
        EXPECT_EQ(dialog.m_quantity, 7);
    }
    const QStringList nodes =
        vn::topicform::topRows + QStringList{"groupBox_Options", "IDC_DIAGONALS", "groupBox_Complexity",
                                             "IDC_ANGLE", "IDC_SEGMENT", "IDC_EITHER", "line", "IDC_NUMERIC",
                                             "IDC_X", "IDC_TWOSTEP", "directions"};
    EXPECT_EQ(nodes.size(), 23);
    vn::topicform::expectForm<Ui_MPropertiesParallelogramsOptions>(
        "MPropertiesParallelogramsOptions", "Properties of Parallelograms", nodes,
        [] { return new MPropertiesParallelogramsOptions; });
}

TEST(MPropertiesParallelogramsGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MPropertiesParallelogramsGenerator set;
    set.m_options = Options{1, 1, 0, 2, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MPropertiesParallelogramsGenerator> copy(
        static_cast<MPropertiesParallelogramsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int mode = 0; mode <= 2; ++mode) {
        for (int diagonals = 0; diagonals <= 1; ++diagonals) {
            auto* sheet = new MPropertiesParallelogramsGenerator;
            sheet->m_options = Options{mode == 1 ? 1 : 0, diagonals, 0, 2, mode};
            sheet->transferOptionsToDialog();
            EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 23 + unsigned(mode), 8,
                                                QStringLiteral("properties-parallelograms-%1-%2")
                                                    .arg(mode)
                                                    .arg(diagonals))
                             .isNull());
        }
    }
}
