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
#include "topics/coordinate/MLinearEquationsGenerator.h"
#include "topics/coordinate/MTransformationsGenerator.h"
#include "topics/parallel-polygon-angles/MParallelLinesGenerator.h"
#include "topics/pythagorean/MPythagoreanTheoremGenerator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <memory>

namespace {

template <class Set>
void addSet(MDocument& document, typename Set::Options options, int count, bool answersShown)
{
    auto set = std::make_unique<Set>();
    set->m_options = options;
    set->transferOptionsToDialog();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MQuestion> question(set->generate());
        if (question && set->addQuestion(question.get()))
            question.release();
    }
    set->setRevealAns(answersShown ? 1 : 0);
    document.generators().AddTail(set.release());
}

} // namespace

TEST(MixedTopicsWorksheet, PrintedPagesForThePersonLooking)
{
    MeasurementKitScope kit;
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    vnSrand(95);
    addSet<MMultiStepEquationsGenerator>(document, {1, 5, 2, 1, 0, 1, 1}, 4, false);
    addSet<MProportionsGenerator>(document, {1, 3, 1, 1, 0, 0, 0}, 4, false);
    addSet<MLinearEquationsGenerator>(document, {1, 9, 0}, 4, false);
    addSet<MTransformationsGenerator>(document, {0, 1, 0, 1, 2, 1, 0, 1, 1, 0, 0, 1, 0}, 2, true);
    addSet<MParallelLinesGenerator>(document, {0, 0, 1, 1, 1, 1, 1, 1, 0, 2}, 3, false);
    addSet<MPythagoreanTheoremGenerator>(document, {0, 4, 0, 0, 0, 2}, 4, false);

    renderScreenPage(1, QStringLiteral("mixed-topics-screen-1"));
    // The question pages and the answer key after them.
    const int pages = document.getNumPages(MAnswerFormat::answerSheet, true);
    ASSERT_GE(pages, 1);
    const QString pdf = writeDocumentPdf(artefactPath(QStringLiteral("mixed-topics.pdf")), 1, pages);
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf,
                                            artefactPath(QStringLiteral("mixed-topics-page"))});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0);
    const QFileInfo base(artefactPath(QStringLiteral("mixed-topics-page")));
    const QStringList files =
        QDir(base.path()).entryList({base.fileName() + QStringLiteral("-*.png")}, QDir::Files);
    EXPECT_GE(files.size(), pages);
    document.init();
}
