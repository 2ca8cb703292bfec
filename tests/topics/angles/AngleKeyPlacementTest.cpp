#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MExpQuestion.h"
#include "topics/angles/MAngleAdditionGenerator.h"
#include "topics/angles/MAngleRelationshipsGenerator.h"
#include "topics/angles/MClassifyAnglesGenerator.h"
#include "topics/angles/MMeasuringAnglesGenerator.h"
#include "topics/angles/MNamingAnglesGenerator.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/parallel-polygon-angles/MExteriorAngleTheoremGenerator.h"
#include "topics/parallel-polygon-angles/MQuadrilateralAnglesGenerator.h"
#include "topics/parallel-polygon-angles/MTriangleAngleSumGenerator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

// Red in any of the shades answers are drawn in, and the near-white of erasing strokes, which an answer
// figure keeps; everything else belongs to the student's copy.
bool isAnswerRed(const QColor& color)
{
    const bool red = color.red() >= 200 && color.green() <= 60 && color.blue() <= 60;
    const bool eraser = color.red() >= 250 && color.green() >= 250 && color.blue() >= 250;
    return red || eraser;
}

// Where each call that is not answer red drew, in device units, in drawing order.
QList<QRectF> studentInk(const RecordingSink& sink)
{
    QList<QRectF> boxes;
    for (const RecordingSink::Call& call : sink.calls) {
        const bool stroked = call.pen.style() != Qt::NoPen && !isAnswerRed(call.pen.color());
        const bool filled = call.brush.style() != Qt::NoBrush && !isAnswerRed(call.brush.color());
        if (call.name == QLatin1String("drawTextPoint")) {
            if (stroked)
                boxes.append(QRectF(call.transform.map(call.point), QSizeF(call.text.size(), 0)));
            continue;
        }
        if (!stroked && !filled)
            continue;
        QRectF box = call.rect;
        if (!call.points.isEmpty())
            box = call.points.boundingRect();
        else if (!call.path.isEmpty())
            box = call.path.boundingRect();
        boxes.append(call.transform.mapRect(box));
    }
    return boxes;
}

QList<QRectF> drawnQuestion(MExpQuestion& question, int answersShown)
{
    question.m_answersShown = answersShown;
    question.resetSizeData();
    RecordingSink sink;
    VnPainter painter(&sink, 20000, 20000);
    CPoint origin(720, -720);
    question.DCOutputQuestion(&painter, origin, 0, 1, 0);
    return studentInk(sink);
}

// Every mark of the student's copy sits at the same place on the key.
testing::AssertionResult keyKeepsTheStudentMarks(MExpQuestion& question)
{
    const QList<QRectF> student = drawnQuestion(question, 0);
    const QList<QRectF> key = drawnQuestion(question, 1);
    if (student.size() != key.size())
        return testing::AssertionFailure()
               << student.size() << " marks on the student copy, " << key.size() << " on the key";
    for (qsizetype mark = 0; mark < student.size(); ++mark) {
        const QPointF moved = key[mark].topLeft() - student[mark].topLeft();
        if (std::abs(moved.x()) + std::abs(moved.y()) > 0.5)
            return testing::AssertionFailure()
                   << "mark " << mark << " moved by (" << moved.x() << ", " << moved.y() << ")";
    }
    return testing::AssertionSuccess();
}

struct Topic
{
    const char* name;
    int complexities;
    std::function<MGenerator*(int complexity, int questionType)> make;
};

template <class Set>
MGenerator* withOptions(int complexity, int questionType)
{
    auto* set = new Set;
    set->m_options.complexity = complexity;
    set->m_options.questionType = questionType;
    set->setType(questionType == 0 ? 9 : 8);
    set->transferOptionsToDialog();
    return set;
}

} // namespace

// The answer key shows the same figures as the student's copy, only with the answers added.
TEST(AngleAnswerKeys, FiguresSitWhereTheStudentCopyHasThem)
{
    const Topic topics[] = {
        {"Angle Addition", 3, withOptions<MAngleAdditionGenerator>},
        {"Measuring Angles", 2, withOptions<MMeasuringAnglesGenerator>},
        {"Angle Relationships", 3, withOptions<MAngleRelationshipsGenerator>},
        {"Classifying Angles", 3, withOptions<MClassifyAnglesGenerator>},
        {"Naming Angles", 4, withOptions<MNamingAnglesGenerator>},
        {"Triangle Angle Sum", 4, withOptions<MTriangleAngleSumGenerator>},
        {"Exterior Angle Theorem", 3, withOptions<MExteriorAngleTheoremGenerator>},
        {"Angles in a Quadrilateral", 3, withOptions<MQuadrilateralAnglesGenerator>},
    };
    MeasurementKitScope kit;
    MDocument& document = *g.document();
    for (const Topic& topic : topics) {
        for (int complexity = 0; complexity < topic.complexities; ++complexity) {
            for (int questionType = 0; questionType <= 1; ++questionType) {
                document.init();
                document.setPageSizeId(QPageSize::Letter);
                std::unique_ptr<MGenerator> set(topic.make(complexity, questionType));
                vnSrand(4100 + complexity);
                for (int i = 0; i < 12; ++i) {
                    std::unique_ptr<MQuestion> generated(set->generate());
                    auto* question = dynamic_cast<MExpQuestion*>(generated.get());
                    // A set may give up on a draw; the next one counts instead.
                    if (!question)
                        continue;
                    EXPECT_TRUE(keyKeepsTheStudentMarks(*question))
                        << topic.name << ", complexity " << complexity << ", type " << questionType
                        << ", question " << i;
                }
            }
        }
    }
    document.init();
}

// Near a straight angle the red measure sits above the rays: the highest part of the key's figure is the
// answer, and the student's figure must still come down to where the key has it.
TEST(AngleAnswerKeys, MeasuresNearAStraightAngleKeepTheirPlace)
{
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    for (const int questionType : {0, 1}) {
        std::unique_ptr<MGenerator> set(withOptions<MMeasuringAnglesGenerator>(1, questionType));
        vnSrand(175);
        std::set<int> checked;
        for (int i = 0; i < 2000 && checked.size() < 3; ++i) {
            std::unique_ptr<MQuestion> generated(set->generate());
            auto* question = dynamic_cast<MExpQuestion*>(generated.get());
            ASSERT_NE(question, nullptr);
            const int measure = question->getID()[2];
            if (measure < 170 || !checked.insert(measure).second)
                continue;
            EXPECT_TRUE(keyKeepsTheStudentMarks(*question)) << measure << " degrees, type " << questionType;
        }
        EXPECT_EQ(checked, (std::set<int>{170, 175, 180}));
    }
    document.init();
}
