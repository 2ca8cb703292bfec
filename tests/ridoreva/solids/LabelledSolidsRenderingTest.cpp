#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/FigureSheet.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/solids/MPolygonPrismEx.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <vector>

namespace {

constexpr int labelledSolidsLabelSize = 11;

MLabel labelledSolidLabel(const char* text)
{
    return geoLabel(CString(text), labelledSolidsLabelSize, 0);
}

// Draws the figures in a row of square cells, saves the sheet and answers whether every cell inked.
bool drawLabelledRow(const QString& file, const std::vector<MRidorevaElement*>& figures, int cell)
{
    FigureSheet sheet(cell * int(figures.size()), cell);
    for (std::size_t i = 0; i < figures.size(); ++i)
        sheet.drawAt(*figures[i], int(i) * cell + 20, 20);
    sheet.finish();
    bool inked = true;
    for (std::size_t i = 0; i < figures.size(); ++i)
        inked = inked && !sheet.ink(QRect(int(i) * cell, 0, cell, cell)).isEmpty();
    return sheet.save("solids", file) && inked;
}

} // namespace

TEST(LabelledSolidsRendering, PolygonPrisms)
{
    vnSrand(65);
    MPolygonPrismEx hexagonal(6, 900, 1800, "Hex");
    hexagonal.labelBaseEdge(labelledSolidLabel("6 cm"));
    hexagonal.labelHeight(labelledSolidLabel("12 cm"));
    hexagonal.drawAndLabelApothem(labelledSolidLabel("5.2 cm"));
    MPolygonPrismEx pentagonal(5, 1000, 1500, "Pent");
    pentagonal.labelHeight(labelledSolidLabel("9 in."));
    MShape* outlineOut = nullptr;
    std::unique_ptr<MShape> net(hexagonal.drawNet(labelledSolidLabel("6 cm"), labelledSolidLabel("12 cm"),
                                                  labelledSolidLabel("5.2 cm"), 2, &outlineOut));
    std::unique_ptr<MShape> outline(outlineOut);
    ASSERT_TRUE(net && outline);
    net->scale(0.45);
    outline->scale(0.45);
    EXPECT_TRUE(drawLabelledRow("polygon-prisms.png", {&hexagonal, &pentagonal, net.get(), outline.get()}, 420));
}
