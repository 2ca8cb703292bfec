/*
 * Builds the simplification sampler for one expression and checks its layout, then opens it
 * through a recording viewer and checks what that viewer was handed. The fixture installs the
 * figure hooks and the recorder before each test and sets the static hooks back to null
 * afterwards, so none of them stays in force for a later test. The recorder keeps counting within
 * a test, which is why the expected open count rises from call to call.
 */
#include "math/typeset/MExpressionDebug.h"

#include "TestSupport.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MTableHelper.h"
#include "ridoreva/RecordingViewer.h"
#include "ridoreva/elements/MShape.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SimplificationSamplerWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installRidorevaMathFigures();
        RecordingViewer::install();
    }
    void TearDown() override
    {
        MPrintable::setViewerOpener(nullptr);
        MMathFigure::setFactory(nullptr);
        MTableHelper::setShapeBuilder(nullptr);
        MExpression::setTreeDiagramBuilder(nullptr);
    }
};

TEST_F(SimplificationSamplerWindow, HeaderSitsCentredAboveTheResults)
{
    std::unique_ptr<MMathFigure> figure(simplificationSamplerFigure(MExpression("(x^2-1)/(x+1)+x^-2"), 1));
    auto* shape = dynamic_cast<MShape*>(figure.get());
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->count(), 2);
    const CRect results = shape->getElement(0)->getOutputRect(CPoint(0, 0));
    const CRect header = shape->getElement(1)->getOutputRect(CPoint(0, 0));
    // Element 0 holds the results and element 1 the header. Heights grow upwards here, so the
    // header may reach at most 20 units below the results' top edge.
    EXPECT_GE(header.bottom, results.top - 20);
    EXPECT_NEAR((header.left + header.right) / 2, (results.left + results.right) / 2, 30);
}

TEST_F(SimplificationSamplerWindow, ShownModallyAsOneFigure)
{
    const QString folder = vnArtefactFolder(QStringLiteral("tree-diagrams"));
    RecordingViewer::current().picture = folder + "/sampler.png";
    MExpression("(x^2-1)/(x+1)+x^-2").simplificationSampler(120, 1);
    EXPECT_EQ(RecordingViewer::current().opened, 1);
    EXPECT_EQ(RecordingViewer::current().zoom, 120);
    EXPECT_TRUE(RecordingViewer::current().modal);
    EXPECT_EQ(RecordingViewer::current().objects, 1);
    EXPECT_FALSE(QImage(RecordingViewer::current().picture).isNull());

    RecordingViewer::current().picture.clear();
    std::unique_ptr<MExpression> illegal(MExpression::invalidExp());
    // An invalid expression still opens the viewer, with one object to show.
    illegal->simplificationSampler(100, 0);
    EXPECT_EQ(RecordingViewer::current().opened, 2);
    EXPECT_EQ(RecordingViewer::current().objects, 1);

    // A tree as deep as the archive reads.
    MExpression deep("x");
    // The loop runs 255 times, so with x itself the tree is 256 levels deep.
    for (int i = 1; i < 256; ++i)
        deep = abs(deep);
    deep.simplificationSampler(100, 1);
    EXPECT_EQ(RecordingViewer::current().opened, 3);
    EXPECT_EQ(RecordingViewer::current().objects, 1);
}

} // namespace
