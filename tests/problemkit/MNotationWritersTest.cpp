#include "problemkit/MNotationWriters.h"

#include "math/typeset/MMathFigure.h"
#include "math/typeset/MTableHelper.h"
#include "ridoreva/elements/MShape.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class NotationWriters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installNotationWriters();
        installRidorevaMathFigures();
    }
    void TearDown() override
    {
        MMathList::setNotationWriters(MMathList::NotationWriters());
        MMathFigure::setFactory(nullptr);
        MTableHelper::setShapeBuilder(nullptr);
    }
};

std::string str(const CString& s)
{
    return std::string(static_cast<const char*>(s), std::size_t(s.GetLength()));
}

TEST_F(NotationWriters, BlocksBecomeFiguresWhoseEditTextReadsBack)
{
    struct Row
    {
        const char* block;
        const char* edit;
    };
    const Row rows[] = {
        {"[ Segment  AB ]", "[segment AB]"},
        {"[line CD]", "[line CD]"},
        {"[ray EF]", "[ray EF]"},
        {"[m segment AB]", "[measure of segment AB]"},
        {"[m arc AB]", "[measure of arc AB]"},
        {"[length of arc AB]", "[length of arc AB]"},
        {"[angle ABC]", "[angle ABC]"},
        {"[circle P]", "[circle P]"},
        {"[triangle ABC]", "[triangle ABC]"},
        {"[Congruent]", "[congruent]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.block);
        MMathList list;
        list.convertCommandBlocks(row.block);
        ASSERT_GE(list.count(), 1);
        EXPECT_EQ(list[list.count() - 1]->getType(), MMathObject::shapeType);
        EXPECT_EQ(str(list.getManualEditFormat()), row.edit);
        MMathList again;
        again.convertCommandBlocks(list.getManualEditFormat());
        EXPECT_TRUE(again == list);
    }
    MMathList measure;
    measure.convertCommandBlocks("[measure of angle ABC]");
    EXPECT_EQ(str(measure.getManualEditFormat()).substr(0, 1), "m");
}

TEST_F(NotationWriters, RendersNotationInText)
{
    MMathList list;
    list.parseString(
        "If [segment AB] [congruent] [segment CD] and [m angle ABC] = 40, find [m arc AB] on [circle O] "
        "and [line PQ] through [ray XY] in [triangle ABC].",
        6000, nullptr);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts/math-lists");
    QDir().mkpath(folder);
    list.saveAsImage(folder + "/notation.png", 144, "PNG");
    EXPECT_FALSE(QImage(folder + "/notation.png").isNull());
    EXPECT_GT(list.getNumLines(), 1);
}

} // namespace
