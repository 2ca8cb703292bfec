// A worksheet of topics whose pages show stretched braces, line choices, wrapped rules, angle labels and
// triangles to classify, printed to PDF and read back page by page: the pictures are kept as artefacts for
// a person to look at.

#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "topics/algebra-review/MMultiStepEquationsGenerator.h"
#include "topics/algebra-review/MProportionsGenerator.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/common/WorksheetTestSupport.h"
#include "topics/coordinate/MLinearEquationsGenerator.h"
#include "topics/coordinate/MTransformationsGenerator.h"
#include "topics/parallel-polygon-angles/MParallelLinesGenerator.h"
#include "topics/pythagorean/MPythagoreanTheoremGenerator.h"

#include <gtest/gtest.h>

TEST(MixedTopicsWorksheet, PrintedPagesForThePersonLooking)
{
    MeasurementKitScope kit;
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    vnSrand(95);
    addWorksheetSet<MMultiStepEquationsGenerator>(document, {1, 5, 2, 1, 0, 1, 1}, 4, false);
    addWorksheetSet<MProportionsGenerator>(document, {1, 3, 1, 1, 0, 0, 0}, 4, false);
    addWorksheetSet<MLinearEquationsGenerator>(document, {1, 9, 0}, 4, false);
    addWorksheetSet<MTransformationsGenerator>(document, {0, 1, 0, 1, 2, 1, 0, 1, 1, 0, 0, 1, 0}, 2, true);
    addWorksheetSet<MParallelLinesGenerator>(document, {0, 0, 1, 1, 1, 1, 1, 1, 0, 2}, 3, false);
    addWorksheetSet<MPythagoreanTheoremGenerator>(document, {0, 4, 0, 0, 0, 2}, 4, false);

    renderScreenPage(1, QStringLiteral("mixed-topics-screen-1"));
    // The question pages and the answer key after them.
    printWorksheetForThePersonLooking(QStringLiteral("mixed-topics-page"));
    document.init();
}
