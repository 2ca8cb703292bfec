/*
 * Shows what every simplification mode makes of one expression, as a table for display in a
 * dialog. The expression is copied and simplified once per mode, and the results are numbered by
 * exact tree equality so that equal ones share a background colour. The table filler does this
 * work, the figure builder puts a header with the original over it, and the member function
 * displays the figure. The input expression is never changed.
 */
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MExpressionDebug.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTableEntry.h"
#include "math/typeset/MTableHelper.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int samplerRowsPerColumn = 12;
constexpr long samplerTooWide = 4320;
// Indexed by result number modulo the table's length. Colours come round again, so different
// colours prove different results but equal colours do not prove equal ones.
constexpr unsigned samplerResultColours[] = {0xFFFFFF, 0xDCFFFF, 0xFFD2FF, 0xFFFFDC, 0xE6E6FF,
                                             0xDCFFDC, 0xFFDCDC, 0xDCDCDC, 0xFFFFFF};

// Equal results share a number; the unchanged tree is number 0.
int distinctResultNumber(std::vector<MExpression>& results, const MExpression& result)
{
    // Results are only ever appended, so a number once given stays valid for the whole table.
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].treeEqualExact(result))
            return int(i);
    }
    results.push_back(result);
    return int(results.size()) - 1;
}

} // namespace

// Each block uses column h for mode names, h + 1 for results and h + 2 as a gap. After 12 rows the
// next block starts three columns on, so the thirteenth mode lands in row 0, column 3.
void fillSimplificationSampler(const MExpression& expression, MTableHelper& results, int markTooWide)
{
    // Seeding the list with the input gives number 0, and its colour, to every mode that changes
    // nothing.
    std::vector<MExpression> distinct{expression};
    int h = 0;
    int j = 0;
    const int modes = simplificationModeCount();
    for (int m = 0; m < modes; ++m) {
        const int mode = simplificationModeAt(m);
        MExpression simplified(expression);
        simplified.realSimplifyExpression(mode, nullptr);

        MMathList name{
            MMathObject(MFancyText(getSimplificationModeName(mode), 0, 10, "Times New Roman", 0xFFFFFF))};
        name.setTextColor(0xFFFFFF);
        MTableEntry* nameCell = results.setEntry(j, h, name);
        nameCell->m_background = 0xFF0000;
        nameCell->m_horizontalAlign = MTableEntry::left;

        MMathList result{MMathObject(simplified, 0)};
        // Only the displayed text is replaced. The number below still comes from the simplified
        // tree, so an oversized result keeps the colour it shares with its equals.
        if (markTooWide && result.getSize(nullptr).width() > samplerTooWide)
            result = CString("<Too Wide>");
        MTableEntry* resultCell = results.setEntry(j, h + 1, result);
        resultCell->m_horizontalAlign = MTableEntry::centre;
        if (j > 0)
            results.drawBorderHorz(h, j, 2, MTableLineStyle{0x969696, 255, 10, 1});
        const int number = distinctResultNumber(distinct, simplified);
        resultCell->m_background = samplerResultColours[number % int(std::size(samplerResultColours))];

        if (j < samplerRowsPerColumn - 1) {
            ++j;
        } else if (m + 1 < modes) {
            // The gap is written only when another mode follows, so a full last block leaves no
            // empty column behind it.
            results.setEntry(0, h + 2, MMathList(MMathObject("    ")));
            h += 3;
            j = 0;
        }
    }
    results.setPadding(CRect(150, 150, 150, 150));
    results.m_verticalPlacement = -10;
}

// Returns null when the figure cannot be created. Otherwise the caller receives the new figure;
// simplificationSampler passes it on to its list.
MMathFigure* simplificationSamplerFigure(const MExpression& expression, int markTooWide)
{
    MMathFigure* figure = MMathFigure::create(MMathObject::shapeType);
    if (!figure)
        return nullptr;
    MTableHelper results;
    fillSimplificationSampler(expression, results, markTooWide);

    MTableHelper header;
    MMathList original{MMathObject(MFancyText("Original: ", 0, 12, "Times New Roman", 0))};
    original.append(MMathObject(expression, 0));
    MTableEntry* cell = header.setEntry(0, 0, original);
    cell->m_horizontalAlign = MTableEntry::centre;
    header.m_verticalPlacement = MTableHelper::standing;
    const long tableWidth = results.asList().getSize(nullptr).width();
    // Half of the leftover width goes on each side, which makes the header as wide as the table:
    // 5000 against 3000 gives 1000 per side. The maximum with 0 keeps the padding from going
    // negative when the original is wider than the table.
    const int side = int(std::max(0L, (tableWidth - cell->m_contentSize.width()) / 2));
    header.setPadding(CRect(side, 200, side, 200));
    header.drawBorderBox(0, 0, 1, 1, MTableLineStyle{0, 255, 10, 0});

    figure->addFigure(results.asShape());
    figure->addFigure(header.asShape());
    return figure;
}

// Without a figure the dialog is still opened, with an empty list.
void MExpression::simplificationSampler(int zoom, int markTooWide) const
{
    MMathList list;
    if (MMathFigure* figure = simplificationSamplerFigure(*this, markTooWide))
        list.append(figure);
    list.displayInDlg(zoom);
}
