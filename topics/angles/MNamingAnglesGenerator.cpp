/*
 * Builds one angle question from a single random draw held in the members. generate() calls
 * createProblem, which picks letters, first angle number, ray count and point location;
 * formatQuestion turns them into a figure and formatAnswer words the answer from the same members.
 * The wrong choices come from them afterwards, so they must not be drawn again in between. Letter
 * 0 names the vertex and letter i the point on ray i, an order shared by drawing, answer and
 * choices.
 */
#include "topics/angles/MNamingAnglesGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownNames.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MVector.h"
#include "topics/angles/MNamingAnglesOptions.h"

#include <algorithm>
#include <memory>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MNamingAnglesGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

CString letterAt(const CString& letters, int i)
{
    return i < letters.GetLength() ? CString(letters[i]) : CString();
}

CString numberText(int n)
{
    CString text;
    text.Format("%d", n);
    return text;
}

MMathObject letterObject(const CString& letter)
{
    return MMathObject(MExpression(static_cast<const char*>(letter)), 0);
}

// "s, ray ab and ray cd".
MMathList vertexAndSides(const CString& vertex, const CString& side1, const CString& side2)
{
    MMathList list(letterObject(vertex));
    list.append(MMathObject(", "));
    list.append(writeUsingNotationForRay(side1));
    list.append(MMathObject(" and "));
    list.append(writeUsingNotationForRay(side2));
    return list;
}

// A vertex-and-sides answer as five letters of the drawing (0 the vertex, 1 and 2 its points), base 3: the
// vertex, then each ray's two letters.
constexpr int sidesSlots = 5;

// Slot 0 is the lowest base 3 digit. The key {0, 0, 1, 0, 2} has the code 171; for slot 2 two
// divisions by 3 leave 19, and 19 % 3 gives letter 1.
int sidesLetter(int code, int slot)
{
    for (int i = 0; i < slot; ++i)
        code /= 3;
    return code % 3;
}

int sidesCode(const int (&letters)[sidesSlots])
{
    int code = 0;
    for (int slot = sidesSlots - 1; slot >= 0; --slot)
        code = code * 3 + letters[slot];
    return code;
}

// The key names the vertex and its rays from it to points 1 and 2.
const int sidesKey = sidesCode({0, 0, 1, 0, 2});

// A name of the key's form: two rays of two letters, not one ray twice, and not the key with its sides taken
// in the other order, which is right too.
bool sidesShowable(int code)
{
    const auto l = [code](int slot) { return sidesLetter(code, slot); };
    return l(1) != l(2) && l(3) != l(4) && (l(1) != l(3) || l(2) != l(4)) &&
           code != sidesCode({0, 0, 2, 0, 1});
}

// The names one letter from `centre`, the centre first.
std::vector<int> sidesNeighbours(int centre)
{
    std::vector<int> out;
    if (sidesShowable(centre))
        out.push_back(centre);
    int power = 1;
    for (int slot = 0; slot < sidesSlots; ++slot, power *= 3) {
        for (int step = 1; step <= 2; ++step) {
            const int letter = sidesLetter(centre, slot);
            // Changes one base 3 digit and leaves the others alone. From 171, slot 0 with step 1
            // gives 172, the same rays with point 1 as vertex; slot 2 with step 1 gives 180, which
            // names one ray twice and is dropped.
            const int other = centre + ((letter + step) % 3 - letter) * power;
            if (sidesShowable(other))
                out.push_back(other);
        }
    }
    return out;
}

void appendName(MMathList& list, const CString& name)
{
    if (list.count() > 0)
        list.append(MMathObject(", "));
    list.append(formatAngleName(name, 0));
}

} // namespace

MNamingAnglesGenerator::MNamingAnglesGenerator() {}

MNamingAnglesGenerator::~MNamingAnglesGenerator()
{
    delete m_diagram;
}

void MNamingAnglesGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MNamingAnglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MNamingAnglesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    m_diagramLetters = getRandomDiagramLetters(5, "OV");
    if (o.complexity == 2) {
        m_diagramLetters.SetAt(0, 'V');
    } else {
        // The vertex is one of the run's first three letters and its points the other two, in order: the
        // middle one, except where the wrong name is to be chosen, where a vertex always between its points
        // in the alphabet would tell the right names from the wrong one.
        const int vertex = o.complexity == 1 && o.questionType == 1 ? getRandom(0, 2, 0) : 1;
        const char at = m_diagramLetters[vertex];
        // Moves the letters before the chosen one up a place, so the two points keep their order:
        // A, B, C with vertex 2 becomes C, A, B.
        for (int i = vertex; i > 0; --i)
            m_diagramLetters.SetAt(i, m_diagramLetters[i - 1]);
        m_diagramLetters.SetAt(0, at);
    }
    m_firstAngleNumber = getRandom(1, 5, 0);
    m_numRays = 2;
    if (o.complexity == 2)
        m_numRays = o.includeFourSides && meetsChance(32) ? 4 : 3;
    // Weights for exterior, interior and on the angle, in the order of the words formatAnswer
    // indexes; used at complexity 3.
    m_pointLocation = getRandWithDistribution(36, 36, 28);
    question = formatQuestion();
    if (question.count() == 0)
        return false;
    answer = formatAnswer(m_diagramLetters);
    ids[0] = question.getSignature();
    ids[1] = answer.getSignature();
    ids[2] = getRandom(1, 100, 0);
    ids[3] = getRandom(1, 100, 0);
    return true;
}

MMathList MNamingAnglesGenerator::formatQuestion()
{
    for (int redraw = 0; redraw < maxDiagramRedraws; ++redraw) {
        createDiagram();
        // The local pointer takes over the drawing and the member is cleared at once, so neither
        // the next createDiagram nor the destructor deletes it a second time.
        std::unique_ptr<MShape> drawing(m_diagram);
        m_diagram = nullptr;
        if (!drawing->labelsPoorlyPlaced(0, 0))
            return MMathList(MMathObject(*drawing));
    }
    // No label is dropped to pass: the attempt fails.
    return MMathList();
}

void MNamingAnglesGenerator::createDiagram()
{
    const Options o = live();
    delete m_diagram;
    m_diagram = new MShape();
    const MPoint vertex(0, 0);
    MVector d(1000, 0);
    std::vector<MPoint> ends;
    for (int i = 0; i < m_numRays; ++i) {
        // The limit is shared among the gaps: 30 to 150 degrees for two rays, to 75 for three, to
        // 50 for four. The whole spread thus stays at 150 degrees or less, short of a straight
        // angle.
        if (i > 0)
            d = d.rotate(-getRandom(30, 150 / (m_numRays - 1), 0));
        const MPoint end(vertex.x + d.x, vertex.y + d.y);
        ends.push_back(end);
        auto ray = std::make_unique<MLineSegment>(vertex, end, "");
        ray->addOutwardArrowAtP2(1.0, 0);
        MLineSegment* added = m_diagram->addElement(*ray);
        if (o.complexity <= 2) {
            added->addPointAt(0.8, 50, "");
            const MPoint dot(vertex.x + d.x * 0.8, vertex.y + d.y * 0.8);
            // The first ray's letter goes to its positive side, outside the figure; each later one
            // goes to the side away from the ray before it.
            const MVector out = d.rotate(i == 0 ? 90 : -90);
            m_diagram->labelPoint(geoLabel(letterAt(m_diagramLetters, i + 1), 9, 0), dot, out, 80, 55, "");
        }
    }
    if (o.complexity <= 2) {
        // Opposite the bisector, outside the angle: a last ray at -100 degrees gives -50 + 180 =
        // 130.
        const double away = standardizeAngle180(d.getAngle() / 2) + 180;
        m_diagram->labelPoint(geoLabel(letterAt(m_diagramLetters, 0), 9, 0), vertex, MVector(away), 10, 55,
                              "");
    }
    const double a = d.getAngle();
    if (o.complexity == 1 || o.complexity == 2) {
        for (int gap = 0; gap + 1 < m_numRays; ++gap) {
            const MLabel number(numberText(m_firstAngleNumber + gap), MPoint(0, 0), 68, "");
            m_diagram->labelInsideAngle(number, ends[size_t(gap)], vertex, ends[size_t(gap) + 1], 30, 60, "",
                                        0, 0);
        }
    }
    if (o.complexity == 3) {
        MVector direction;
        MVector labelDirection;
        if (m_pointLocation == 0) {
            // The outside arc less 20 degrees at each ray: a last ray at -100 allows 20 to 240,
            // and 240 is 20 short of that ray at 260.
            m_pointDirection = getRandom(20, roundToInt(a + 340), 0);
            direction = MVector(double(m_pointDirection)) * getRandom(200, 400, 0);
            labelDirection = direction;
        } else if (m_pointLocation == 1) {
            const int low = roundToInt(a + 20);
            // Inside, 20 degrees off both rays where the angle is wide enough. With the last ray
            // at -100 the range is -80 to -20; at -30 the low end is -10, already past -20, so it
            // is taken as it stands.
            m_pointDirection = low >= -20 ? low : getRandom(low, -20, 0);
            direction = MVector(double(m_pointDirection)) * getRandom(400, 1000, 0);
            labelDirection = MVector(standardizeAngle180(m_pointDirection / 2.0));
        } else if (meetsChance(50)) {
            m_pointDirection = 0;
            direction = MVector(1000, 0);
            labelDirection = MVector(0, 100);
        } else {
            m_pointDirection = roundToInt(a);
            direction = d;
            labelDirection = d.rotate(-90);
        }
        // Both rays are 1000 long, so P lies 50 to 800 from the vertex, short of the ray's end.
        if (m_pointLocation == 2)
            direction = direction * (getRandom(5, 80, 0) / 100.0);
        const MPoint p(vertex.x + direction.x, vertex.y + direction.y);
        m_diagram->addElement(MPointElement(p, ""))->m_style.setThickness(50);
        m_diagram->labelPoint(geoLabel("P", 9, 0), p, labelDirection, 70, 55, "");
    }
    // The turn comes last so that everything placed above turns together. Either the first ray or,
    // by taking off a, the last one ends on a multiple of 90 degrees: with a = -100 and k = 1 the
    // turn is 190 and the last ray stands at 90.
    const int k = getRandom(0, 3, 0);
    if (meetsChance(50))
        m_diagram->rotate(vertex, 90.0 * k);
    else
        m_diagram->rotate(vertex, 90.0 * k - a);
}

MMathList MNamingAnglesGenerator::formatAnswer(CString letters)
{
    const Options o = live();
    const int n = m_firstAngleNumber;
    // The letters are an argument so that addMandatoryChoices can pass them in another order and
    // get a wrong answer of the same form.
    const auto s = [&letters](int i) { return letterAt(letters, i); };
    MMathList list;
    switch (o.complexity) {
    case 0:
        return vertexAndSides(s(0), s(0) + s(1), s(0) + s(2));
    case 1:
        appendName(list, s(0));
        appendName(list, numberText(n));
        appendName(list, s(1) + s(0) + s(2));
        appendName(list, s(2) + s(0) + s(1));
        return list;
    case 2:
        appendName(list, numberText(n));
        for (int i = 1; i <= m_numRays - 2; ++i)
            appendName(list, numberText(n + i));
        // The numbers above cover neighbouring rays; these are the wider angles, whose rays are
        // two or more apart. Three rays add one name, 1-3; four add 1-3, 1-4 and 2-4, for six
        // angles in all.
        for (int i = 1; i <= m_numRays - 2; ++i) {
            for (int j = i + 2; j <= m_numRays; ++j)
                appendName(list, s(i) + s(0) + s(j));
        }
        return list;
    default:
        static const char* const words[] = {"Exterior", "Interior", "On the angle"};
        return MMathList(MMathObject(words[std::clamp(m_pointLocation, 0, 2)]));
    }
}

void MNamingAnglesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    const Options o = live();
    const CString& l = m_diagramLetters;
    const auto s = [&l](int i) { return letterAt(l, i); };
    // Slot 0 holds the key. A refused choice does not move next, so the following one is tried in
    // the same slot.
    const auto tryChoice = [&](const MMathList& choice) {
        if (next <= 4 && question->setChoice(next, choice, 0))
            ++next;
    };
    if (o.complexity == 0) {
        // Round a hidden centre, so the key is no more alike the others than a wrong name is; the slips of a
        // wrong vertex and of a second side from a point lie one letter from the key.
        for (const int code : drawRoundHiddenCentre(sidesKey, sidesNeighbours)) {
            const auto at = [&](int slot) { return s(sidesLetter(code, slot)); };
            tryChoice(vertexAndSides(at(0), at(1) + at(2), at(3) + at(4)));
        }
    } else if (o.complexity == 1) {
        auto* prompt = new MShape();
        const MLabel text("Choose the wrong name for this angle:", MPoint(0, 0), 68, "");
        prompt->labelPoint(text, MPoint(0, 0), MVector(1, 0), 0, 40, "");
        question->setMultipleChoiceShape(prompt);
        // The right names must be read from slot 0 before setChoice3 puts the wrong name there:
        // free response keeps the whole list as its answer, while multiple choice has the wrong
        // name as its key.
        MMathList names;
        question->getChoice(0, names);
        question->setSpecialFreeResponseAnswer(names);
        const int slip = getRandom(1, 4, 0);
        // Three letters with the vertex last, not first: a name starting with the vertex would share that
        // letter with the vertex's own name shown beside it.
        static const char* const slips[] = {"1", "2", "120", "210"};
        // The digits are positions in m_diagramLetters. With C, A, B the slip 120 gives ABC, an
        // angle at B and not at C.
        CString wrong;
        for (const char* at = slips[slip - 1]; *at; ++at)
            wrong += s(*at - '0');
        question->setChoice3(0, formatAngleName(wrong, 0), 1);
        next = 1;
        // The right name left for last, unshown beside four choices, is a three-letter one, so no two shown
        // name the same angle: the one with a letter in the wrong name's place, which would make the wrong
        // name the one most alike the others.
        const CString right[] = {s(0), numberText(m_firstAngleNumber), s(1) + s(0) + s(2),
                                 s(2) + s(0) + s(1)};
        static const int leftOut[] = {2, 3, 2, 3};
        const int last = leftOut[slip - 1];
        for (int i = 0; i < 4; ++i) {
            if (i != last)
                tryChoice(formatAngleName(right[i], 0));
        }
        tryChoice(formatAngleName(right[last], 0));
    } else if (o.complexity == 2) {
        CString t = l.Left(m_numRays + 1);
        // One turn fewer than there are letters, so the true order does not come back. V, A, B, C
        // turned once is A, B, C, V, and the wide angle reads BAV where the key has AVC; the
        // numbers are the same in every choice.
        for (int i = 0; i < m_numRays; ++i) {
            t = rotateLeft(t);
            addDeferredChoice(formatAnswer(t));
        }
        // Three rays give only three turns; this swapped order adds a fourth answer, with CAV in
        // the same example.
        if (countDeferredChoices() <= 3)
            addDeferredChoice(formatAnswer(s(1) + s(3) + s(2) + s(0)));
        addDeferredChoices(next, question, allInOrder, 0);
    }
}

MMathList MNamingAnglesGenerator::getChoice()
{
    return MMathList();
}

void MNamingAnglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const directions[] = {
        "Name the vertex and sides of each angle.",
        "Name each angle in four ways.",
        "Name all the angles that have [V] as a vertex.",
        "State if the given point is interior, exterior, or on the angle.",
    };
    static const char* const descriptions[] = {
        "Angles: Vertex and Sides",
        "Angles: Naming",
        "Angles: Naming Given Vertex",
        "Angles: Interior and Exterior Points",
    };
    // Indexes both tables, which have an entry for each value 0 to 3. With a null question only
    // the two members are set.
    const int complexity = live().complexity;
    m_directions = directions[complexity];
    m_description = descriptions[complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MNamingAnglesGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    question->setID(questionCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    setDirectionsAndDescription(question);
    question->setQuestion(questionText);
    // Must come before addMandatoryChoices, which at complexity 1 reads this slot and then
    // replaces it.
    question->setChoice(0, answer, 1);

    int next = 1;
    addMandatoryChoices(next, question);
    if (o.complexity == 3) {
        for (const char* word : {"Exterior", "Interior", "On the angle"}) {
            if (next <= 4 && question->setChoice(next, MMathList(MMathObject(word)), 0))
                ++next;
        }
        // Only three answers exist, so a preference for more choices is cut to 3.
        question->setMaxNumChoices(3);
        question->setNumChoices(std::min(g.preferences().m_numChoices, 3));
    }
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
