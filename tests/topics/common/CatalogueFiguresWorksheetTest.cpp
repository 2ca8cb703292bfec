// A worksheet of the topics whose pages had drawing faults (braces, labels over ink, wrapped rules, answers
// beside their column, printed nets), with answers shown, printed to PDF and read back page by page for a
// person to look at. Each set keeps its topic's own options, so presets print as a teacher gets them.

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/common/WorksheetTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

TEST(CatalogueFiguresWorksheet, PrintedPagesForThePersonLooking)
{
    // Class name and question type (8 multiple choice, 9 free response).
    const struct
    {
        const char* className;
        int type;
    } sets[] = {
        {"MMultiStepEquationsGenerator", 8},
        {"MProportionsGenerator", 8},
        {"MLinearEquationsGenerator", 8},
        {"MGeometricDiagramsGenerator", 9},
        {"MGraphLineGenerator", 9},
        {"MInequalitiesOneTriangleGenerator", 8},
        {"MPropertiesCircleGenerator", 9},
        {"MCirclesGenerator", 9},
        {"MEquationsCircleGenerator", 8},
        {"MCircleSegmentsGenerator", 9},
        {"MSecantTangentAnglesGenerator", 9},
        {"MExteriorAngleTheoremGenerator", 9},
        {"MParallelLinesGenerator", 9},
        {"MTriangleMediansGenerator", 9},
        {"MConstructMediansGenerator", 9},
        {"MPlottingPointsGenerator", 9},
        {"MSlopeGenerator", 9},
        {"MPythagoreanTheoremGenerator", 9},
        {"MSimilarSolidsGenerator", 9},
        {"MTransformationsGenerator", 9},
        {"MTransformationDilationGenerator", 8},
        {"MTransformationReflectionGenerator", 9},
        {"MTransformationRotationGenerator", 8},
        {"MTransformationTranslationGenerator", 9},
        {"MNetsOfSolidsGenerator", 8},
        {"MNetsConesGenerator", 9},
        {"MNetsCylindersGenerator", 9},
        {"MNetsDrawSolidGenerator", 9},
        {"MNetsLabelNetGenerator", 9},
        {"MNetsPrismsGenerator", 8},
        {"MNetsPyramidsGenerator", 8},
        {"MProbabilitySampleSpaceWordProblemsGeneratorQVE", 9},
        {"MProbabilityIndependentDependentGeneratorQVE", 9},
        {"MProbabilityMutuallyExclusiveGeneratorQVE", 9},
    };
    MeasurementKitScope kit;
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    vnSrand(95);
    for (const auto& row : sets) {
        SCOPED_TRACE(row.className);
        const CRuntimeClass* record = globalObjectMapLookup(CString(row.className));
        ASSERT_TRUE(record);
        std::unique_ptr<CObject> made(record->Create());
        auto* set = dynamic_cast<MGenerator*>(made.get());
        ASSERT_TRUE(set);
        set->setType(row.type);
        for (int i = 0; i < 4; ++i) {
            std::unique_ptr<MQuestion> question(set->safeGenerate());
            if (question && set->addQuestion(question.get()))
                question.release();
        }
        EXPECT_GT(set->count(), 0);
        set->setRevealAns(1);
        made.release();
        document.generators().AddTail(set);
        document.renumberGenerators();
    }
    EXPECT_GT(printWorksheetForThePersonLooking(QStringLiteral("catalogue-figures-page")), 20);
    document.init();
}
