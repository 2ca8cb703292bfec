// The ready-made graphs of the graphing utility's Help menu.
#include "customquestions/MGraphDialog.h"

#include "core/VnRandom.h"
#include "customquestions/MUserGraphElementListWidget.h"
#include "customquestions/MUserGraphElementWidget.h"

namespace {

// Each count sizes the table of its menu and bounds both the random draw and the range check, so
// adding an example means raising the count together with the table. The simple table has a slot
// for example 6, which is built elsewhere.
constexpr int graphDialogSimpleCount = 11;
constexpr int graphDialogAdvancedCount = 9;

// Draws 1..count, never one of the last two shown; the caller's two numbers move on.
int graphDialogDrawExample(int count, int& last, int& beforeLast, bool avoidSixFirst)
{
    // Before the first draw both remembered numbers are 0, which no example uses, so only the six
    // rule can refuse then. Once last is set, that rule is off and at most two numbers are
    // refused.
    const auto refused = [&](int n) {
        return n == last || n == beforeLast || (avoidSixFirst && n == 6 && last == 0);
    };
    int n = getRandom(1, count);
    // Eleven or nine numbers and at most three refused: the draw ends at once; the cap guards a broken
    // source.
    for (int attempt = 0; attempt < 1000 && refused(n); ++attempt)
        n = getRandom(1, count);
    // A number that passed goes through untouched. If the capped loop gave up on a refused one,
    // the search restarts at 1 and takes the first allowed: with last 1 and beforeLast 2 it stops
    // at 3.
    for (n = refused(n) ? 1 : n; refused(n) && n < count; ++n) {
    }
    // The older number must be moved before last is overwritten. With last 4 and beforeLast 9,
    // drawing 2 leaves last 2 and beforeLast 4, so 9 can be drawn again.
    beforeLast = last;
    last = n;
    return n;
}

// A row's colour by its position after a reset: blue, green, purple, red, then dark grey.
unsigned int graphDialogRowColour(int row)
{
    // Colours hold blue in the high byte and red in the low byte: 0xaa0000 is the blue and
    // 0x0505f0 the red. The example table uses the same order. Rows count from 0, and the test on
    // 4 keeps the index inside the array.
    const unsigned int colours[] = {0xaa0000, 0x00aa00, 0xbf197f, 0x0505f0};
    return row < 4 ? colours[row] : 0x323232;
}

// One advanced example. The three lists run in parallel, entry i of each belonging to row i, and
// the rest replaces the values that resetSettings has just set.
struct GraphDialogAdvancedExample
{
    // The pointers refer to string literals, which live as long as the program, so the table may
    // keep them.
    std::vector<const char*> commands;
    std::vector<unsigned int> colours;
    std::vector<double> thickness;
    double widthInches;
    double heightInches;
    int xMin, xMax, yMin, yMax;
    // Unit of the x axis, in the codes of MGraphSettings; the two sine examples use 3 for radians.
    // The y axis gets 1 in every example.
    int xUnits;
    // 0 as reset; 1 square grid (forced aspect, whole gridlines only); 2 every option off.
    int look;
};

// Expects n from 1 to the count and doesn't check it; showAdvancedExample does that first. The
// table is built on the first call and lives on, so the returned reference stays valid.
const GraphDialogAdvancedExample& graphDialogAdvancedExample(int n)
{
    // The last numbers of an entry follow the field order. For sin(2x)/x they read 6 by 4 inches,
    // x from -12 to 12, y from -1 to 3, radians, look 0.
    static const GraphDialogAdvancedExample examples[graphDialogAdvancedCount] = {
        {{"e^-xx", "shadebetween(e^-xx, 0, -3, 0)", "shadebetween(e^-xx, 0, 0, 1)",
          "shadebetween(e^-xx, 0, 1, 3)"},
         {0xAA0000, 0x0000FF, 0x03F2FD, 0x00AA00},
         {1.0, 1.0, 1.0, 1.0},
         7.2,
         2.4,
         -3,
         3,
         0,
         2,
         1,
         0},
        {{"x(x+1)(x-2)", "circle(11/4, -5/4, 10^(3/2)/8)", "3(x+1)", "(-1, 0)"},
         {0xAA0000, 0x00AA00, 0x0000FF, 0xAA0000},
         {1.5, 0.65, 1.0, 1.5},
         4,
         4,
         -4,
         8,
         -7,
         6,
         1,
         1},
        {{"arc(0, 0, 8, 45, 135)", "line(0, 0, 4sqrt(2), 4sqrt(2))", "line(0, 0, -4sqrt(2), 4sqrt(2))",
          "shadebetween(sqrt(64-xx), abs(x), -4sqrt(2), 4sqrt(2))"},
         {0xAA0000, 0xAA0000, 0xAA0000, 0x03F2FD},
         {1.0, 1.0, 1.0, 1.0},
         4,
         4,
         -10,
         10,
         -10,
         10,
         1,
         1},
        {{"system(y <= sqrt(64-xx), y >= sqrt(36 -xx), y > 7x/8, y > -7x/8)",
          "system(y >= -sqrt(64-xx), y <= -sqrt(36 -xx), y < 7x/8, y < -7x/8)"},
         {0xAA0000, 0xAA0000},
         {1.0, 1.0},
         4,
         4,
         -10,
         10,
         -10,
         10,
         1,
         0},
        {{"sin(2x)/x"}, {0xAA0000}, {1.0}, 6, 4, -12, 12, -1, 3, 3, 0},
        {{"ellipse(50, 60, 40, 50)", "circle(35, 70, 7)", "circle(65, 70, 7)", "arc(50, 50, 20, 235, 330)"},
         {0x00AA00, 0x00AA00, 0x00AA00, 0x00AA00},
         {1.5, 1.5, 1.5, 1.5},
         4,
         4.4,
         0,
         100,
         0,
         110,
         1,
         2},
        {{"1/(1+e^-1.9x)", "1/(1+e^-2.0x)", "1/(1+e^-2.1x)", "1/(1+e^-2.2x)"},
         {0x0000FF, 0x8000FF, 0xFF00FF, 0xFF0080},
         {1.5, 1.5, 1.5, 1.5},
         6,
         4,
         -4,
         4,
         0,
         1,
         1,
         0},
        {{"sin(x)", "x - (x^3)/6 + (x^5)/120", "x - (x^3)/6 + (x^5)/120 - (x^7)/5040",
          "x - (x^3)/6 + (x^5)/120 - (x^7)/5040 + (x^9)/362880"},
         {0, 0xAA0000, 0x00AA00, 0x0505F0},
         {1.5, 1.0, 1.0, 1.0},
         6,
         4,
         -8,
         8,
         -3,
         3,
         3,
         0},
        {{"triangle(1, 0, 1, 2,   4, 2)", "triangle(4, 2, 4, 4,   7, 4)", "triangle(7, 4, 7, 6, 10, 6)",
          "(2/3)(x-1)"},
         {0x0505F0, 0x0505F0, 0x0505F0, 0xAA0000},
         {1.5, 1.5, 1.5, 1.5},
         5,
         4.3,
         -2,
         12,
         -4,
         8,
         1,
         1},
    };
    return examples[n - 1];
}

// The last two numbers drawn for each menu. They belong to the program and not to a window, so a
// newly opened window goes on avoiding what an earlier one drew.
int graphDialogSimpleLast = 0;
int graphDialogSimpleBeforeLast = 0;
int graphDialogAdvancedLast = 0;
int graphDialogAdvancedBeforeLast = 0;

} // namespace

int MGraphDialog::drawSimpleExampleNumber()
{
    return graphDialogDrawExample(graphDialogSimpleCount, graphDialogSimpleLast, graphDialogSimpleBeforeLast,
                                  false);
}

// Unlike the simple draw, this one passes true, so example 6 can't be the first advanced example
// of a run.
int MGraphDialog::drawAdvancedExampleNumber()
{
    return graphDialogDrawExample(graphDialogAdvancedCount, graphDialogAdvancedLast,
                                  graphDialogAdvancedBeforeLast, true);
}

// Sets a 4 by 4 inch graph (5760 twips each way) with a window from -10 to 10. Axis labels and the
// graph name are left alone. Rows are emptied, not removed, so rows added for a longer example
// remain as blank ones. The settings panel is not refreshed here; the example methods do that
// through finishExample.
void MGraphDialog::resetSettings()
{
    m_settings.setPhysicalSize(5760, 5760);
    m_settings.setLogicalSize(-10, 10, -10, 10);
    m_settings.setAxisUnits(1, 1);
    // Axis labels, grid and scale labels on; square aspect and whole gridlines off.
    m_settings.setOptions(1, 1, 0, 1, 0);
    for (int i = 0; i < m_rows->rows().size(); ++i) {
        MUserGraphElement* element = m_rows->rows()[i]->element();
        element->m_text = CString();
        element->m_thicknessFactor = 1.0;
        m_rows->rows()[i]->setColor(MUserGraphElementWidget::toQColor(graphDialogRowColour(i)));
    }
}

// The number of texts decides how many rows are written. The other two lists may be shorter or
// empty, and a row without an entry keeps its colour or thickness. Rows beyond the texts are not
// touched.
void MGraphDialog::fillRows(const std::vector<const char*>& texts, const std::vector<unsigned int>& colours,
                            const std::vector<double>& thickness)
{
    // Each pass adds a row or stops.
    while (m_rows->rows().size() < qsizetype(texts.size())) {
        const qsizetype before = m_rows->rows().size();
        m_rows->addElementWidget();
        // If no row could be added, this leaves before any text is written, so the indexing below
        // always finds a row for each text.
        if (m_rows->rows().size() == before)
            return;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        MUserGraphElementWidget* row = m_rows->rows()[qsizetype(i)];
        row->element()->m_text = texts[i];
        if (i < thickness.size())
            row->element()->m_thicknessFactor = thickness[i];
        if (i < colours.size())
            row->setColor(MUserGraphElementWidget::toQColor(colours[i]));
    }
}

// The last step of both example methods, once settings and rows hold their final values. Loading
// the panel signals no change, so the preview has to be redrawn explicitly.
void MGraphDialog::finishExample()
{
    m_settings.updateControls();
    m_rows->updateControls();
    redrawPreview();
}

void MGraphDialog::showSimpleExample(int n)
{
    // Slot 6 is null because that example consists of four points in four rows; showSimpleExample
    // must branch on 6 before it reads the table.
    static const char* const commands[graphDialogSimpleCount] = {"xx - 2",
                                                                 "x = (y+2)(y-1)(y-3)/2",
                                                                 "y < -x/2 + 1",
                                                                 "circle(2, 1, 3)",
                                                                 "triangle(4, 4, 5, -5, -3, 3)",
                                                                 nullptr,
                                                                 "line(-5, -4, 7, 3)",
                                                                 "rectangle(-1, -1, 3, 5)",
                                                                 "ellipse(2, 2, 4, 2)",
                                                                 "system(y < x+1, y >= -2x)",
                                                                 "arc(2, 2, 5, 180, 270)"};
    // Checked before the reset, so a number out of range leaves the window as it was.
    if (n < 1 || n > graphDialogSimpleCount)
        return;
    resetSettings();
    if (n == 6) {
        // The empty lists keep what the reset gave: thickness 1.0 and the first four row colours.
        fillRows({"(1, 1)", "(2, 1)", "(3, 2)", "(4, 2)"}, {}, {});
    } else {
        // The circle, triangle and rectangle are drawn thicker. For n = 4 the text is commands[3],
        // "circle(2, 1, 3)", with thickness 1.5.
        const bool thick = n == 4 || n == 5 || n == 8;
        fillRows({commands[n - 1]}, {}, {thick ? 1.5 : 1.0});
    }
    finishExample();
}

void MGraphDialog::showAdvancedExample(int n)
{
    if (n < 1 || n > graphDialogAdvancedCount)
        return;
    // The reset must come first: it would wipe the example's texts and size, and an example with
    // look 0 relies on the options it sets.
    resetSettings();
    const GraphDialogAdvancedExample& example = graphDialogAdvancedExample(n);
    if (example.commands.size() == 4)
        fillRows({"", "", "", ""}, {}, {});
    fillRows(example.commands, example.colours, example.thickness);
    // The table is in inches and the settings in twips: 7.2 by 2.4 inches becomes 10368 by 3456.
    m_settings.setPhysicalSize(example.widthInches * 1440, example.heightInches * 1440);
    m_settings.setLogicalSize(example.xMin, example.xMax, example.yMin, example.yMax);
    m_settings.setAxisUnits(example.xUnits, 1);
    if (example.look == 1)
        m_settings.setOptions(1, 1, 1, 1, 1);
    else if (example.look == 2)
        m_settings.setOptions(0, 0, 0, 0, 1);
    finishExample();
}

// The draw records its number as it returns it, so three picks in a row show three different
// examples.
void MGraphDialog::on_actionSimple_example_triggered()
{
    showSimpleExample(drawSimpleExampleNumber());
}

void MGraphDialog::on_actionAdvanced_example_triggered()
{
    showAdvancedExample(drawAdvancedExampleNumber());
}
