// The ten built-in examples of the custom question editor.
#include "customquestions/MCustomQuestionOptions.h"

#include "VnUi_MCustomQuestionOptions.h"
#include "core/VnRandom.h"
#include "ridoreva/graphs/MUserGraphElement.h"

#include <initializer_list>

namespace {

// One row of the example table. Its texts are string literals, so rows live for the whole process
// and showExample makes its own CString copies.
struct MCustomQuestionExample
{
    const char* question;
    const char* answer;
    // May be empty or shorter than the editor's set of wrong choices. showExample copies the list
    // by position without checking its length, so a row must not hold more than wrongChoiceTexts
    // has room for.
    std::initializer_list<const char*> wrongChoices;
};

// A row's place plus one is its example number. The last row must stay the reflection question,
// because showExample adds the graph to whichever example has the highest number; new rows belong
// before it.
const MCustomQuestionExample customQuestionExamples[] = {
    {"If today were Friday, then what day would it be in 100 days?",
     "Sunday",
     {"Monday", "Tuesday", "Wednesday", "Thursday"}},
    {"A group of friends goes to a baseball game.  They sit in seats 57 through 70.  How many are in the "
     "group?",
     "14",
     {"11", "12", "13", "15"}},
    {"[-2] is an example of a whole number.", "False", {"True"}},
    {"An old-fashioned clock is broken, and its hands do not move at all.  How many times each day does it "
     "show the correct time?",
     "2",
     {"0", "1", "3", "4"}},
    {"When rounding to the nearest whole number, what is the smallest number that rounds to 82?",
     "81.5",
     {"81", "82.4", "82.49999", "81.9"}},
    {"What are the odd coefficients of [2xxx + 9y + 7 + x]", "9, 1", {"2, 9, 7, 1", "9, 7, 1", "3", "9, 3"}},
    {"Is the following an expression, equation, or inequality: [2x-8 >= 0]",
     "Inequality",
     {"Expression", "Equation"}},
    {"[4] is between [-sqrt(9)] and [3^2]", "True", {"False"}},
    {"In what quadrant is [(-2, 10)]?", "Second", {"First", "Third", "Fourth"}},
    {"Draw the image of the circle after reflecting it across the line given.", "", {}},
};

// The draw range, the range check and the test for the graph example all use this count, so they
// follow the table when rows are added.
constexpr int customQuestionExampleCount =
    int(sizeof(customQuestionExamples) / sizeof(customQuestionExamples[0]));

} // namespace

int MCustomQuestionOptions::drawExampleNumber()
{
    // Shared by the editors of the process. Zero is no example number, so the first draw excludes
    // nothing.
    static int prevExample = 0;
    static int prevPrevExample = 0;
    int n = getRandom(1, customQuestionExampleCount);
    // Ten numbers and two excluded: the draw ends quickly; the cap only guards a broken random source.
    for (int attempt = 0; attempt < 1000 && (n == prevExample || n == prevPrevExample); ++attempt)
        n = getRandom(1, customQuestionExampleCount);
    if (n == prevExample || n == prevPrevExample) {
        // At most two numbers are excluded, so this scan ends by 3: with 1 and 2 excluded it gives
        // 3.
        for (n = 1; n == prevExample || n == prevPrevExample; ++n) {
        }
    }
    // The older number must be saved first. After 3 and then 7, a draw of 5 leaves 7 and 5
    // excluded, and 3 is possible again.
    prevPrevExample = prevExample;
    prevExample = n;
    return n;
}

void MCustomQuestionOptions::on_example_clicked()
{
    showExample(drawExampleNumber());
}

void MCustomQuestionOptions::showExample(int example)
{
    if (example < 1 || example > customQuestionExampleCount)
        return;
    hasQuestionGraph = 0;
    hasAnswerGraph = 0;
    hasWrongChoiceGraph.fill(0);
    formObject->directions->setText(QString());
    answerText = CString();
    // A True/False example fills only the first slot, so the others would otherwise keep the texts
    // of the previous content.
    for (CString& text : wrongChoiceTexts)
        text = CString();

    const MCustomQuestionExample& chosen = customQuestionExamples[example - 1];
    questionText = CString(chosen.question);
    answerText = CString(chosen.answer);
    std::size_t next = 0;
    for (const char* text : chosen.wrongChoices)
        wrongChoiceTexts[next++] = CString(text);

    if (example == customQuestionExampleCount) {
        // The work graph: the circle on the question's graph and its reflection as the answer shape.
        resetGraphs();
        hasQuestionGraph = 1;
        int labelAxes = 0;
        int drawGrid = 0;
        int squareAspectRatio = 0;
        int labelScale = 0;
        int wholeGridlinesOnly = 0;
        // setOptions takes all five options at once, so the current ones are read first and only
        // the first, the axis labels, is changed to 0.
        questionGraph.graphSettings.getOptions(labelAxes, drawGrid, squareAspectRatio, labelScale,
                                               wholeGridlinesOnly);
        questionGraph.graphSettings.setOptions(0, drawGrid, squareAspectRatio, labelScale,
                                               wholeGridlinesOnly);
        questionGraph.mode = 0;
        questionGraph.alwaysShowWorkShape = 1;
        // The reset leaves at least two rows in each list.
        questionGraph.questionElements.getAt(0)->m_text = "circle(-1, 4, 3)";
        questionGraph.questionElements.getAt(1)->m_text = "x/4";
        questionGraph.answerElements.getAt(0)->m_text = "circle(1, -4, 3)";
    }
    // Comes after the last change to the members, since it carries them into the controls.
    UpdateData(false);
    optionsChanged();
}
