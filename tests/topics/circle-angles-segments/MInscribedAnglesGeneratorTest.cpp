#include "topics/circle-angles-segments/MInscribedAnglesGenerator.h"
#include "topics/circle-angles-segments/MInscribedAnglesOptions.h"
#include "topics/similarity/MGeoExtensionGenerators.h"

#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MInscribedAnglesOptions.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <memory>
#include <set>

namespace {

using InscribedAnglesGeneratorOptions = MInscribedAnglesGenerator::Options;
using Record = MInscribedAnglesGenerator::LabelRecord;

MShape* inscribedFigure(const MMathList& list)
{
    if (list.count() == 0 || !list[0] || !list[0]->getVerticalList())
        return nullptr;
    MVerticalList* lines = list[0]->getVerticalList();
    return lines->count() > 0 ? listShape(*(*lines)[lines->count() - 1]) : nullptr;
}

int inscribedLineCount(const MMathList& list)
{
    return list.count() > 0 && list[0] && list[0]->getVerticalList() ? list[0]->getVerticalList()->count()
                                                                     : 0;
}

double direction(const MPoint& p)
{
    return std::atan2(p.y, p.x) * 180 / M_PI;
}

// The counter-clockwise arc from p1 to p2 about the centre (0, 0), 0 up to 360.
double arcFrom(const MPoint& p1, const MPoint& p2)
{
    double d = direction(p2) - direction(p1);
    while (d < 0)
        d += 360;
    while (d >= 360)
        d -= 360;
    return d;
}

// Whether the counter-clockwise arc from p1 to p2 passes the point q.
bool arcHolds(const MPoint& p1, const MPoint& p2, const MPoint& q)
{
    return arcFrom(p1, q) < arcFrom(p1, p2);
}

double measureOf(const Record& r)
{
    return r.isArc ? arcFrom(r.p1, r.p2) : angleAtVertex(r.vertex, r.p1, r.p2);
}

double radiusOf(const MPoint& p)
{
    return std::hypot(p.x, p.y);
}

double valueAt(const MExpression& e, double x, double y)
{
    double d = std::nan("");
    const bool inY = e.contains(MExpression("y"));
    if (!e.asDecimal(d, inY ? 'y' : 'x', inY ? y : x))
        return std::nan("");
    return d;
}

// The question shows five choices, no two alike as objects, and the marked one is the answer.
testing::AssertionResult choicesDistinctByValue(const MExpQuestion& question, const MMathList& answer)
{
    const std::vector<MMathList> choices = shownChoices(question, 5);
    if (choices.size() != 5u)
        return testing::AssertionFailure() << choices.size() << " choices";
    for (size_t i = 0; i < choices.size(); ++i)
        for (size_t j = i + 1; j < choices.size(); ++j)
            if (choices[i] == choices[j])
                return testing::AssertionFailure() << "choices " << i << " and " << j << " alike";
    const int index = question.getAnswerIndex();
    if (index < 0 || index >= 5 || !(choices[size_t(index)] == answer))
        return testing::AssertionFailure() << "the marked choice " << index << " is not the answer";
    return testing::AssertionSuccess();
}

double numberIn(const MMathList& list)
{
    QString text = listText(list);
    text.remove(QChar(0x00B0));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::nan("");
}

} // namespace

TEST(MInscribedAnglesGenerator, ArchiveBytesVersionsPresetAndRecord)
{
    MInscribedAnglesGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000300000001000000");
    MSysEqInscribedAnglesGenerator preset;
    EXPECT_EQ(trailingArchiveBytes(preset, 16).toHex(), "01000000000000000300000004000000");
    EXPECT_EQ(preset.getDialog()->m_options.problemKind, 3);
    EXPECT_EQ(preset.getDialog()->m_options.complexity, 4);

    for (const char* name : {"MInscribedAnglesGenerator", "MSysEqInscribedAnglesGenerator"}) {
        SCOPED_TRACE(name);
        CRuntimeClass* record = globalObjectMapLookup(name);
        ASSERT_NE(record, nullptr);
        std::unique_ptr<CObject> made(record->Create());
        EXPECT_NE(dynamic_cast<MInscribedAnglesGenerator*>(made.get()), nullptr);
    }
    std::unique_ptr<CObject> reread(copyObject(&preset));
    EXPECT_NE(dynamic_cast<MSysEqInscribedAnglesGenerator*>(reread.get()), nullptr);

    // Damaged values come back clamped, in the stored copy and in the dialog.
    set.m_options = InscribedAnglesGeneratorOptions{1, 2, 3};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    // Question type 7, problem kind -3, complexity 12.
    const QByteArray damaged = QByteArray::fromHex("07000000fdffffff0c000000");
    bytes.replace(bytes.size() - 12, 12, damaged);
    MInscribedAnglesGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(copy.m_options.questionType, 1);
    EXPECT_EQ(copy.m_options.problemKind, 0);
    EXPECT_EQ(copy.m_options.complexity, 4);
    EXPECT_EQ(copy.getDialog()->m_options.questionType, 1);

    EXPECT_TRUE(newerOptionsVersionRefused(set, 3));
    set.setType(8);
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(4);
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.getDialog()->m_options.questionType, 0);
}

TEST(MInscribedAnglesGenerator, LetterNamesAndSystems)
{
    EXPECT_EQ(CString(pts("KLMPQRSTV", {1, 0, 2})), CString("LKM"));
    EXPECT_EQ(CString(pts("KLMPQRSTV", {0, 12})), CString("K"));
    EXPECT_EQ(CString(pts("KLMPQRSTV", {-1, 8})), CString("V"));
    // x coefficients 2 and 3, y coefficients 4 and 6: no single solution.
    EXPECT_FALSE(MInscribedAnglesGenerator::systemHasEasyElimination(2, 4, 3, 6));
    // x coefficients 2 and 6, y coefficients 3 and 5: 2 divides 6.
    EXPECT_TRUE(MInscribedAnglesGenerator::systemHasEasyElimination(2, 3, 6, 5));
    // One solution, but neither pair divides: no easy elimination.
    EXPECT_FALSE(MInscribedAnglesGenerator::systemHasEasyElimination(2, 3, 3, 5));
}

TEST(MInscribedAnglesGenerator, DirectionsAndDescriptions)
{
    const struct
    {
        int kind;
        int complexity;
        const char* directions;
        const char* description;
    } rows[] = {
        {0, 3,
         "State if each angle is an inscribed angle.  If it is, name the angle and the intercepted arc.",
         "Inscribed Angles: State if Angle is Inscribed"},
        {1, 0, "Find the measure of the arc or angle indicated.", "Inscribed Angles: One-Step Numeric"},
        {2, 1, "Find the measure of the arc or angle indicated.", "Inscribed Angles: Multi-Step Numeric"},
        {3, 2, "Solve for [x].", "Inscribed Angles: Solve for x"},
        {3, 3, "Find the measure of the arc or angle indicated.",
         "Inscribed Angles: Solve for x, Then for Measurement"},
        {1, 4, "Solve for [x] and [y].", "Inscribed Angles: System of Equations"},
    };
    MInscribedAnglesGenerator set;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        set.m_options = InscribedAnglesGeneratorOptions{0, row.kind, row.complexity};
        set.transferOptionsToDialog();
        MExpQuestion question;
        set.setDirectionsAndDescription(&question);
        EXPECT_EQ(CString(set.m_directions), CString(row.directions));
        EXPECT_EQ(CString(set.m_description), CString(row.description));
        EXPECT_EQ(CString(question.m_directions), questionDirectionsFrom(row.directions));
    }
    EXPECT_EQ(questionDirectionsFrom("Solve for [x]."), CString("Solve for [x]: "));
}

// Every question of many seeds and option sets: the measures on the figure are those of the drawn points,
// each inscribed angle is half its arc, the answer is the asked measure (or x, or x and y).
TEST(MInscribedAnglesGenerator, Population)
{
    MeasurementKitScope kit;
    std::vector<InscribedAnglesGeneratorOptions> sets;
    for (int kind = 0; kind <= 3; ++kind)
        for (int complexity = 0; complexity <= 4; ++complexity)
            sets.push_back(InscribedAnglesGeneratorOptions{(kind + complexity) % 2, kind, complexity});
    sets.push_back(InscribedAnglesGeneratorOptions{9, -4, 12});
    std::set<int> codes;
    int yes = 0, no = 0;
    std::unique_ptr<MInscribedAnglesGenerator> preset(new MSysEqInscribedAnglesGenerator);
    MInscribedAnglesGenerator plain;
    for (size_t row = 0; row <= sets.size(); ++row) {
        MInscribedAnglesGenerator& set = row < sets.size() ? plain : *preset;
        if (row < sets.size()) {
            set.m_options = sets[row];
            set.transferOptionsToDialog();
        }
        const InscribedAnglesGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            vnSrand(seed * 7919 + unsigned(row) * 31);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << o.problemKind << " complexity "
                                            << o.complexity << " type " << o.questionType);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 456);
            EXPECT_FALSE(q->containsIllegalExpression());
            const MMathList shown = q->getQuestion();
            MShape* drawn = inscribedFigure(shown);
            ASSERT_NE(drawn, nullptr);
            EXPECT_FALSE(drawn->labelsPoorlyPlaced(0, 0));
            const CRect box = drawn->getOutputRect(CPoint(0, 0));
            EXPECT_LT(std::abs(box.right - box.left), 4000);
            EXPECT_LT(std::abs(box.bottom - box.top), 4000);
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_TRUE(choicesDistinctByValue(*q, answer));
            const QString answerText = listText(answer);

            if (o.problemKind == 0) {
                EXPECT_EQ(id[1], 0);
                codes.insert(id[3]);
                EXPECT_TRUE(id[3] == 1 || id[3] == 3) << id[3];
                EXPECT_TRUE(id[4] >= 1 && id[4] <= 30) << id[4];
                if (o.complexity <= 1)
                    EXPECT_EQ(id[2], 0);
                EXPECT_EQ(inscribedLineCount(shown), 1);
                const MPoint* m = set.m_markedAngle;
                const double radius = 700;
                EXPECT_NEAR(radiusOf(m[1]), radius, 1);
                EXPECT_NEAR(radiusOf(m[2]), radius, 1);
                if (id[3] == 1) {
                    ++yes;
                    // The vertex lies on the circle: "Yes; " with angle BAC and its arc.
                    EXPECT_NEAR(radiusOf(m[0]), radius, 1);
                    EXPECT_TRUE(answerText.startsWith("Yes; ")) << answerText.toStdString();
                    const CString L = set.m_pointLetters;
                    const double arc = 2 * angleAtVertex(m[0], m[1], m[2]);
                    const CString arcName = arc >= 170 - 0.01 ? pts(L, {1, 3, 2}) : pts(L, {1, 2});
                    EXPECT_TRUE(answer == set.formatAnswer(formatAngleName(pts(L, {1, 0, 2}), 1),
                                                           formatArcName(arcName, "")));
                } else {
                    ++no;
                    EXPECT_LT(radiusOf(m[0]), radius - 100);
                    EXPECT_EQ(answerText, "No");
                }
                for (const MMathList& choice : shownChoices(*q, 5)) {
                    const QString text = listText(choice);
                    EXPECT_TRUE(text == "No" || text.startsWith("Yes; ")) << text.toStdString();
                }
                continue;
            }

            EXPECT_EQ(id[4], 0);
            EXPECT_TRUE(id[1] == 1 || id[1] == 2) << id[1];
            EXPECT_TRUE(o.problemKind == 3 || id[1] == o.problemKind);
            codes.insert(id[3]);
            EXPECT_TRUE(o.complexity != 4 || id[3] == 5);
            int asked = 0;
            double askedMeasure = 0;
            for (const Record& r : set.m_labelRecords) {
                EXPECT_NEAR(radiusOf(r.p1), 1000, 1);
                EXPECT_NEAR(radiusOf(r.p2), 1000, 1);
                const double measure = measureOf(r);
                if (!r.isArc) {
                    // An inscribed angle is half the arc between its sides' points that avoids its vertex.
                    EXPECT_NEAR(radiusOf(r.vertex), 1000, 1);
                    const double arc =
                        arcHolds(r.p1, r.p2, r.vertex) ? arcFrom(r.p2, r.p1) : arcFrom(r.p1, r.p2);
                    EXPECT_NEAR(measure, arc / 2, 0.01);
                }
                if (r.asked) {
                    ++asked;
                    askedMeasure = measure;
                    continue;
                }
                EXPECT_NEAR(valueAt(r.value, set.m_xValue, set.m_yValue), measure, 0.01)
                    << listText(MMathList(MMathObject(r.value, 0))).toStdString();
            }
            if (o.complexity == 4) {
                EXPECT_EQ(answerText, QString("x = %1, y = %2").arg(set.m_xValue).arg(set.m_yValue));
                EXPECT_TRUE(set.m_xValue >= 0 && set.m_xValue <= 15 && set.m_yValue >= 0 &&
                            set.m_yValue <= 15);
                ASSERT_EQ(set.m_labelRecords.size(), 4u);
                // Opposite angles of the inscribed quadrilateral make 180.
                EXPECT_NEAR(measureOf(set.m_labelRecords[0]) + measureOf(set.m_labelRecords[2]), 180, 0.01);
                EXPECT_NEAR(measureOf(set.m_labelRecords[1]) + measureOf(set.m_labelRecords[3]), 180, 0.01);
                std::set<char> letters;
                for (const Record& r : set.m_labelRecords)
                    letters.insert(r.value.contains(MExpression("x")) ? 'x' : 'y');
                EXPECT_EQ(letters.size(), 2u);
            } else if (o.complexity == 2) {
                EXPECT_EQ(answerText, QString::number(set.m_xValue));
                // Question form 3 may name a target, but the question asks for x only.
                EXPECT_LE(asked, 1);
                bool inX = false;
                for (const Record& r : set.m_labelRecords)
                    inX = inX || r.value.contains(MExpression("x"));
                EXPECT_TRUE(inX);
                EXPECT_EQ(inscribedLineCount(shown), 1);
            } else {
                ASSERT_EQ(asked, 1);
                EXPECT_EQ(numberIn(answer), std::round(askedMeasure));
                EXPECT_TRUE(answerText.endsWith(QChar(0x00B0)));
                EXPECT_EQ(inscribedLineCount(shown), o.complexity == 3 || set.m_findText.count() > 0 ? 3 : 1);
                if (o.complexity == 1)
                    EXPECT_EQ(inscribedLineCount(shown), 1);
                if (o.complexity == 0 || o.complexity == 1)
                    EXPECT_EQ(id[2], int(std::lround(askedMeasure * 100)));
            }
        }
    }
    EXPECT_GT(yes, 0);
    EXPECT_GT(no, 0);
    for (int code : {1, 2, 3, 5, 6, 21})
        EXPECT_TRUE(codes.count(code)) << code;
}

// The identity of an identification question carries no measure of an earlier question.
TEST(MInscribedAnglesGenerator, IdentityDependsOnTheQuestionAlone)
{
    MInscribedAnglesGenerator set;
    set.m_options = InscribedAnglesGeneratorOptions{0, 1, 0};
    set.transferOptionsToDialog();
    vnSrand(3);
    std::unique_ptr<MQuestion> measure(set.generate());
    ASSERT_NE(measure, nullptr);
    EXPECT_NE(measure->getID()[3], 0);
    set.m_options = InscribedAnglesGeneratorOptions{0, 0, 0};
    set.transferOptionsToDialog();
    vnSrand(5);
    std::unique_ptr<MQuestion> first(set.generate());
    MInscribedAnglesGenerator fresh;
    fresh.m_options = InscribedAnglesGeneratorOptions{0, 0, 0};
    fresh.transferOptionsToDialog();
    vnSrand(5);
    std::unique_ptr<MQuestion> second(fresh.generate());
    ASSERT_TRUE(first && second);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(first->getID()[i], second->getID()[i]) << i;
}

TEST(MInscribedAnglesOptions, EnablingRulePresetsAndForm)
{
    MInscribedAnglesOptions dialog;
    dialog.m_quantity = 7;
    dialog.setOptions({1, 3, 2});
    dialog.openHeadless();
    const char* complexityButtons[] = {"IDC_ONESTEP", "IDC_TWOSTEP", "IDC_SOLVEX", "IDC_XTWOSTEP",
                                       "IDC_SYSTEM"};
    dialog.findChild<QRadioButton*>("IDC_STATE")->click();
    EXPECT_EQ(dialog.m_options.problemKind, 0);
    EXPECT_EQ(dialog.m_options.complexity, 2);
    for (const char* name : complexityButtons)
        EXPECT_FALSE(dialog.findChild<QRadioButton*>(name)->isEnabled()) << name;
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_SOLVEX")->isChecked());
    dialog.findChild<QRadioButton*>("IDC_ARC")->click();
    for (const char* name : complexityButtons)
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(name)->isEnabled()) << name;
    EXPECT_EQ(dialog.m_options.complexity, 2);

    const struct
    {
        const char* name;
        void (MInscribedAnglesOptions::*click)();
        int kind;
        int complexity;
    } rows[] = {
        {"easy", &MInscribedAnglesOptions::onEasyClicked, 0, 0},
        {"medium", &MInscribedAnglesOptions::onMediumClicked, 3, 1},
        {"hard", &MInscribedAnglesOptions::onHardClicked, 3, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.problemKind, row.kind);
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_quantity, 7);
        EXPECT_EQ(dialog.findChild<QRadioButton*>("IDC_SYSTEM")->isEnabled(), row.kind != 0);
    }

    MSysEqInscribedAnglesGenerator preset;
    preset.getDialog()->openHeadless();
    EXPECT_TRUE(preset.getDialog()->findChild<QRadioButton*>("IDC_EITHER")->isChecked());
    EXPECT_TRUE(preset.getDialog()->findChild<QRadioButton*>("IDC_SYSTEM")->isChecked());

    const QStringList nodes = vn::topicform::topRows +
                              QStringList{"groupBox_Complexity", "IDC_STATE",    "IDC_ANGLE",   "IDC_ARC",
                                          "IDC_EITHER",          "line",         "IDC_ONESTEP", "IDC_TWOSTEP",
                                          "IDC_SOLVEX",          "IDC_XTWOSTEP", "IDC_SYSTEM",  "directions"};
    EXPECT_EQ(nodes.size(), 24);
    vn::topicform::expectForm<Ui_MInscribedAnglesOptions>("MInscribedAnglesOptions", "Inscribed Angles",
                                                          nodes, [] { return new MInscribedAnglesOptions; });
}

TEST(MInscribedAnglesGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    for (const InscribedAnglesGeneratorOptions& options : {InscribedAnglesGeneratorOptions{1, 3, 3}, InscribedAnglesGeneratorOptions{0, 0, 0}, InscribedAnglesGeneratorOptions{1, 3, 4}}) {
        MInscribedAnglesGenerator set;
        set.m_options = options;
        set.transferOptionsToDialog();
        std::unique_ptr<MInscribedAnglesGenerator> copy(
            static_cast<MInscribedAnglesGenerator*>(copyObject(&set)));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    }

    for (int complexity = -1; complexity <= 4; ++complexity) {
        auto* sheet = new MInscribedAnglesGenerator;
        sheet->m_options = complexity < 0 ? InscribedAnglesGeneratorOptions{1, 0, 0} : InscribedAnglesGeneratorOptions{complexity % 2, 3, complexity};
        sheet->setType(sheet->m_options.questionType == 0 ? 9 : 8);
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 23, 6,
                                            QStringLiteral("inscribed-angles-%1")
                                                .arg(complexity < 0 ? "state" : QString::number(complexity)))
                         .isNull());
    }
}
