/*
 * Draws a data set as a stem-and-leaf table with a key, a title and a text description. Each value
 * becomes a whole number of leaf units, whose last digit is the leaf and whose remaining digits
 * are the stem. draw chooses a leaf place if none is set, fills one row per stem from the sorted
 * data and marks plots that read badly as ugly. willBeUgly predicts that mark through measure
 * without drawing, so its conditions and those in draw must change together.
 */
#include "statistics/MStemAndLeafPlot.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTableEntry.h"
#include "math/typeset/MTableHelper.h"
#include "ridoreva/elements/MLabel.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MStatisticalData.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Stems of hundredths or finer read as decimals (4.3), others as whole numbers.
double stemAndLeafScale(double place, int first, int last)
{
    if (place > 0.01)
        return 1;
    // For place 0.01, v is 1 and the scale 10, so 4.37 has 437 units and its stem 43 is shown as
    // 4.3. For place 0.001, v is 10: stems are divided by 100 once the first or last reaches 10 in
    // size.
    const int v = roundToInt(1 / (100 * place));
    return std::abs(first) >= v || std::abs(last) >= v ? 1 / (10 * place) : 1;
}

} // namespace

MStemAndLeafPlot::MStemAndLeafPlot(const MStatisticalData* data)
    : MChart(data, "Stem and Leaf Plot")
{
}

MStemAndLeafPlot::MStemAndLeafPlot(const MRealWorldData& set)
    : MChart(set, "Stem and Leaf Plot")
{
    title = set.titleWhenNoAxes();
}

int MStemAndLeafPlot::leafUnits(double value, double leafPlace)
{
    return roundToInt(roundToNearestMultiple(value, leafPlace) / leafPlace);
}

int MStemAndLeafPlot::stem(double value, double leafPlace)
{
    // Division truncates toward zero and % matches it: -37 units have stem -3, and leaf turns the
    // remainder -7 into 7.
    return leafUnits(value, leafPlace) / 10;
}

int MStemAndLeafPlot::leaf(double value, double leafPlace)
{
    return std::abs(leafUnits(value, leafPlace) % 10);
}

QPair<int, double> MStemAndLeafPlot::pickLeafPlace() const
{
    QPair<int, double> best(0, 1);
    if (!data || data->isEmpty())
        return best;
    const double low = data->minimum();
    const double high = data->maximum();
    // Looks for the power of ten whose stem count is closest to 7. Data from 12 to 84 has 8 stems
    // at place 1, but 73 at 0.1 and 1 at 10, so 1 wins. On a tie the smaller place stays, and if
    // no place gives 1 to 13 stems the default of 1 is returned.
    int bestDistance = 7;
    for (int e = -7; e <= 5; ++e) {
        const double place = std::pow(10.0, e);
        // Leaf units are ints, so a place too fine for the data's size is passed over.
        if (std::fabs(low / place) >= INT_MAX || std::fabs(high / place) >= INT_MAX)
            continue;
        const int stems = stem(high, place) - stem(low, place) + 1;
        if (std::abs(stems - 7) < bestDistance) {
            bestDistance = std::abs(stems - 7);
            best = {stems, place};
        }
    }
    return best;
}

void MStemAndLeafPlot::measure(double place, int& span, int& zeros) const
{
    // One less than the number of stem rows. The data must be present and not empty, which
    // willBeUgly checks before calling.
    span = stem(data->maximum(), place) - stem(data->minimum(), place);
    zeros = 0;
    for (double value : *data)
        zeros += leaf(value, place) == 0;
}

bool MStemAndLeafPlot::draw()
{
    if (!drawableValues(data, 2))
        return false;
    // The chosen place is stored in the object, so later calls keep using it.
    if (!(leafPlace > 0))
        leafPlace = pickLeafPlace().second;
    const double p = leafPlace;
    const MStatisticalData s = data->sorted();
    const int n = int(s.size());
    const int first = stem(s.first(), p);
    const int last = stem(s.last(), p);
    const int span = last - first;
    // A leaf place set too fine ends here: data from 0 to 200 at 0.001 would span 20000 stems.
    if (span < 0 || span > 10000)
        return false;
    const double scale = stemAndLeafScale(p, first, last);

    MTableHelper table;
    // One heading row plus span + 1 stems; a stem without leaves keeps its row, so gaps in the
    // data remain visible.
    table.setSize(span + 2, 2);
    table.setEntry(0, 0, MMathList(MMathObject("Stem")));
    table.setEntry(0, 1, MMathList(MMathObject("Leaf")));
    for (int r = 1; r <= span + 1; ++r)
        table.setEntry(r, 0, MMathList(MMathObject(MExpression((first + r - 1) / scale), 0)));
    QList<QList<int>> leaves(span + 1);
    int zeros = 0;
    for (double value : s) {
        const int k = leafUnits(value, p);
        // Cannot be negative, because first is the stem of the smallest value. Going through s in
        // order also fills each row in data order.
        const int row = k / 10 - first;
        MMathList& cell = table.getEntry(row + 1, 1)->m_content;
        if (cell.count() > 0)
            cell.append(MMathObject(" "));
        cell.append(MMathObject(MExpression(std::abs(k % 10)), 0));
        leaves[row] << std::abs(k % 10);
        zeros += k % 10 == 0;
    }
    table.getColumn(1).updateSizes();
    table.drawBorderHorz(0, 1, 2, tableRule(0, 24));
    table.drawBorderVert(1, 0, span + 2, tableRule(0, 14));
    MTableColumn stems = table.getColumn(0);
    stems.setHorizontalAlign(3);
    stems.setPaddingRight(144);
    MTableColumn leafColumn = table.getColumn(1);
    leafColumn.setHorizontalAlign(1);
    leafColumn.setPaddingLeft(144);
    if (!addTable(table))
        return false;

    // The key explains a value whose stem and leaf are both telling.
    int keyIndex = n / 3;
    // Starts a third of the way into the sorted data and wraps around. 30 units fail for leaf 0, 7
    // for having no stem and 44 for matching digits, while 47 is taken. If nothing qualifies, the
    // value at n / 3 is used.
    for (int step = 0; step < n; ++step) {
        const int i = (n / 3 + step) % n;
        const int k = leafUnits(s[i], p);
        if (k % 10 != 0 && std::abs(k) >= 10 && std::abs(k % 10) != std::abs(k / 10)) {
            keyIndex = i;
            break;
        }
    }
    const int keyUnits = leafUnits(s[keyIndex], p);
    const MExpression keyStem((keyUnits / 10) / scale);
    const MExpression keyLeaf(std::abs(keyUnits % 10));
    // Built from the rounded units, so the key agrees with its stem and leaf even where the stored
    // value has more digits.
    const CString keyValue = addCommasToNumber(keyUnits * p, 0);
    MMathList key(MMathObject("Key: "));
    key.append(MMathObject(keyStem, 0));
    key.append(MMathObject("|"));
    key.append(MMathObject(keyLeaf, 0));
    key.append(MMathObject(" = "));
    key.append(MMathObject(keyValue));
    key.setBaseFontSize(200);
    const CRect box = getOutputRect(CPoint(0, 0));
    addElement(new MLabel(key, MPoint(box.left, box.bottom - 200), 8, "Key"));
    addTitle(nullptr);
    // Ugly means at most two leaves per row on average, fewer than four rows, or a fifth of the
    // leaves being 0. With 20 values and span 5, 12 is below 20, so 4 zeros are needed to set the
    // mark.
    if (2 * span + 2 >= n || span <= 2 || zeros >= n / 5)
        ugly = true;
    alignToBaseline();

    MExpression stemText(keyStem);
    MExpression leafText(keyLeaf);
    CString text = vnChartLead("A stem-and-leaf plot") + ", key " + stemText.getManualEditFormat(0, 0) +
                   " vertical bar " + leafText.getManualEditFormat(0, 0) + " means " + keyValue + ".  ";
    // Uses the same scale as the table, so the text names the stems as they are shown, for example
    // "Stem 4: 1, 3, 7."
    for (int j = 0; j <= span; ++j) {
        text += "Stem " + addCommasToNumber((first + j) / scale, 0) + ": ";
        if (leaves[j].isEmpty())
            text += "no leaves";
        for (int i = 0; i < leaves[j].size(); ++i)
            text += formatString("%s%li", i ? ", " : "", long(leaves[j][i]));
        text += ".  ";
    }
    text.TrimRight(' ');
    setChartDescription(text);
    return true;
}

bool MStemAndLeafPlot::willBeUgly() const
{
    if (!drawableValues(data, 2))
        return true;
    // The choice stays local here, so asking does not fix the leaf place for a later draw.
    const double place = leafPlace > 0 ? leafPlace : pickLeafPlace().second;
    int span = 0;
    int zeros = 0;
    measure(place, span, zeros);
    const int n = int(data->size());
    return 2 * span + 2 >= n || span <= 2 || zeros >= n / 5;
}
