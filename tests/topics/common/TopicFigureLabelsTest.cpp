// Every figure a topic prints keeps its letters and measures off the drawing: no label over another label,
// a line, a circle, an arc, an arrow, an axis or a dot, none within 1 pt of another label's ink, an
// arrowhead or a plane's axis, and none within the width of an "M" of another label on its line (read as
// one expression), in the question, the work and answer figures, the answer and each choice. The topics
// draw a figure again while its labels collide; this test holds them to it over many seeds.
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr unsigned figureLabelSeeds = 20;

// What is printed of one question, each figure with a name for the message.
std::vector<std::pair<std::string, std::unique_ptr<MShape>>> figureLabelsPrinted(const MExpQuestion& q)
{
    std::vector<std::pair<std::string, std::unique_ptr<MShape>>> out;
    forEachFigureInTheLists(q, [&out](const std::string& where, MShape* shape) {
        out.emplace_back(where, std::unique_ptr<MShape>(static_cast<MShape*>(shape->cloneFigure())));
    });
    auto* work = dynamic_cast<MShape*>(q.getWorkShape());
    auto* key = dynamic_cast<MShape*>(q.getAnswerShape());
    if (work)
        out.emplace_back("work figure", std::unique_ptr<MShape>(static_cast<MShape*>(work->cloneFigure())));
    if (key) {
        // The answer figure is printed over the work figure.
        std::unique_ptr<MShape> joint(static_cast<MShape*>(work ? work->cloneFigure() : key->cloneFigure()));
        if (work)
            joint->copyElementsFrom(*key);
        out.emplace_back("answer figure", std::move(joint));
    }
    if (auto* lettered = dynamic_cast<MShape*>(q.getMultipleChoiceShape()))
        out.emplace_back("choice figure",
                         std::unique_ptr<MShape>(static_cast<MShape*>(lettered->cloneFigure())));
    return out;
}

// A label's inked box, false for a label with no ink.
bool figureLabelsInk(const MLabel& label, QRect& ink)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!label.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1))
        return false;
    ink = QRect(QPoint(minX, minY), QPoint(maxX, maxY));
    return true;
}

// A plane's tick numbers, which the plane spaces itself against its axes and each other.
bool figureLabelsTickNumber(const MLabel& label)
{
    const CString& name = label.getName();
    return name.Find("x = ") >= 0 || name.Find("y = ") >= 0;
}

// A plane's own lettering: its tick numbers and the names of its axes, which the plane sets on one line with
// its end numbers.
bool figureLabelsPlanesOwn(const MLabel& label)
{
    return figureLabelsTickNumber(label) || label.getName().Find("-Axis Label") >= 0;
}

// Where two labels' inks, or a label's ink and an arrowhead (any filled mark), come closer than the white the
// eye needs between them (1 pt, 20 twips): the place for the message, empty where every gap is wide enough.
std::string figureLabelsCrowding(const MShape& figure)
{
    constexpr int gap = 20;
    std::vector<std::pair<const MLabel*, QRect>> inks;
    for (MLabel* label : figure.findElementsByType<MLabel>()) {
        QRect ink;
        if (figureLabelsInk(*label, ink))
            inks.emplace_back(label, ink);
    }
    const auto text = [](const MLabel& label) { return QString(label.m_content.print()).toStdString(); };
    for (std::size_t i = 0; i < inks.size(); ++i) {
        for (std::size_t j = i + 1; j < inks.size(); ++j) {
            if (figureLabelsTickNumber(*inks[i].first) && figureLabelsTickNumber(*inks[j].first))
                continue;
            const QRect& a = inks[i].second;
            const QRect& b = inks[j].second;
            const int across = std::max(a.left() - b.right(), b.left() - a.right());
            const int up = std::max(a.top() - b.bottom(), b.top() - a.bottom());
            const int white = std::max(across, up);
            if (white < gap)
                return "\"" + text(*inks[i].first) + "\" and \"" + text(*inks[j].first) + "\" " +
                       std::to_string(white) + " twips apart";
            // On one line (inks overlapping from top to bottom) a word space apart reads as one expression.
            if (figureLabelsPlanesOwn(*inks[i].first) && figureLabelsPlanesOwn(*inks[j].first))
                continue;
            const int word = std::max(labelWordSpace(*inks[i].first), labelWordSpace(*inks[j].first));
            if (up < 0 && across < word)
                return "\"" + text(*inks[i].first) + "\" and \"" + text(*inks[j].first) + "\" on one line " +
                       std::to_string(across) + " twips apart, less than an M (" + std::to_string(word) + ")";
        }
    }
    // Whether the ink of the label comes within the gap of the outline, followed in steps finer than the gap.
    const auto near = [](const QRect& ink, const std::vector<MPoint>& points, bool closed) {
        const QRect grown = ink.adjusted(-gap, -gap, gap, gap);
        for (std::size_t k = 0; k + (closed ? 0 : 1) < points.size(); ++k) {
            const MPoint& p = points[k];
            const MPoint& q = points[(k + 1) % points.size()];
            const int steps = std::clamp(int(std::hypot(q.x - p.x, q.y - p.y) / 5), 1, 2000);
            for (int t = 0; t <= steps; ++t) {
                const double x = p.x + (q.x - p.x) * t / steps;
                const double y = p.y + (q.y - p.y) * t / steps;
                if (x >= grown.left() && x <= grown.right() && y >= grown.top() && y <= grown.bottom())
                    return true;
            }
        }
        return false;
    };
    for (MSimplePolygon* mark : figure.findElementsByType<MSimplePolygon>()) {
        // A plane number's white ground puts no ink on the paper.
        if (mark->m_fill && mark->m_style.getColorRef() == 0xFFFFFFu)
            continue;
        for (const auto& [label, ink] : inks) {
            if (!figureLabelsTickNumber(*label) && near(ink, mark->m_points, true))
                return "\"" + text(*label) + "\" within 1 pt of an arrowhead";
        }
    }
    // A plane's axes, which its own numbers and names stand against by design.
    for (MSimpleLineSegment* axis : figure.findElementsByType<MSimpleLineSegment>()) {
        const CString& name = axis->getName();
        if (name.Find("X-Axis") < 0 && name.Find("Y-Axis") < 0)
            continue;
        for (const auto& [label, ink] : inks) {
            if (!figureLabelsPlanesOwn(*label) && near(ink, {axis->m_p1, axis->m_p2}, false))
                return "\"" + text(*label) + "\" within 1 pt of an axis";
        }
    }
    return {};
}

} // namespace

TEST(TopicFigureLabels, NoLabelLiesOverInkInAnyTopic)
{
    // The algebraic writers of the measurement topics, as start-up installs them.
    MeasurementKitScope kit;
    std::map<std::string, int> failures;
    int figures = 0;
    forEachTopicAtDefaultsAndHard([&](const std::string& name, bool hard, MGenerator& set) {
        // Segment addition sets its measures just over its line by their ink, not their typeset boxes.
        const int inkedTest = name == "MSegmentAdditionGenerator" ? 1 : 0;
        const std::string options = hard ? " (Hard)" : "";
        for (const int type : {8, 9}) {
            set.setType(type);
            // A rule a topic cannot meet must not pass unseen by making no question.
            int questionsMade = 0;
            for (unsigned seed = 1; seed <= figureLabelSeeds; ++seed) {
                vnSrand(seed * 7919u + unsigned(type));
                std::unique_ptr<MQuestion> question(set.safeGenerate());
                questionsMade += question ? 1 : 0;
                auto* q = dynamic_cast<MExpQuestion*>(question.get());
                if (!q)
                    continue;
                for (auto& [where, figure] : figureLabelsPrinted(*q)) {
                    ++figures;
                    const std::string crowding = figureLabelsCrowding(*figure);
                    if (!crowding.empty()) {
                        ++failures[name];
                        ADD_FAILURE() << name << options << " type " << type << " seed " << seed
                                      << ": in the " << where << ", " << crowding;
                    }
                    if (!figure->labelsPoorlyPlaced(0, inkedTest))
                        continue;
                    ++failures[name];
                    ADD_FAILURE() << name << options << " type " << type << " seed " << seed
                                  << ": a label lies over ink in the " << where;
                }
            }
            EXPECT_GE(4 * questionsMade, 3 * int(figureLabelSeeds))
                << name << options << " type " << type << ": " << questionsMade << " questions from "
                << figureLabelSeeds << " seeds";
        }
    });
    EXPECT_GT(figures, 500);
    for (const auto& [name, count] : failures)
        std::printf("%s: %d figures with a label over ink\n", name.c_str(), count);
}
