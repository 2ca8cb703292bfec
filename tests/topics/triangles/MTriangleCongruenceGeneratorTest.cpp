/*
 * Generates triangle congruence questions from fixed random seeds and judges them by the drawn
 * figure instead of by the generator's own bookkeeping. The figure is first reduced to ticks,
 * arcs, right angles and shared points, then those marks are tried over the vertex correspondences
 * to find which methods they prove, and which single extra pair would complete a method. The
 * population tests compare that result with the stored method, the answer and the wrong choices,
 * and others count how often a choice is the key. Options are written to the set and passed to its
 * dialog before generating, and the members read afterwards describe the latest question. The
 * remaining tests cover archiving, texts, vertex letters, the dialog, sample sheets and a worker
 * thread.
 */
#include "topics/triangles/MTriangleCongruenceGenerator.h"
#include "topics/triangles/MTriangleCongruenceOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

using TriangleCongruenceGeneratorOptions = MTriangleCongruenceGenerator::Options;

// One labelled option set for the table-driven tests. The name identifies the row in failure
// traces, and the sample sheet test also builds its sheet names from it.
struct CongruenceOptionsRow
{
    const char* name;
    // Filled by position: questionType, then the eight method flags in code order from SSS to LA,
    // then problemMode. {1, 0, 0, 1, 1, 1, 0, 0, 0, 0} therefore means questionType 1 with AAS,
    // ASA and HL, asking for the reason.
    TriangleCongruenceGeneratorOptions options;
};

// The two triangles of a drawn figure with their marks, read from the geometry alone. Vertices are
// numbered by where they are; a mirrored triangle's segments may run either way, so sides are kept by
// their two end vertices.
struct MarkedPair
{
    // The triangles are indexed 0 and 1, while vertices and segments count from 1, so slot 0 in
    // the arrays below stays unused.
    MTriangle t[2];
    int ends[2][4][2] = {};     // segment i (1..3) of each triangle: its two vertices
    // Filled in both orders, so [u][w] and [w][u] agree and a lookup needn't know which way the
    // segment was drawn.
    int ticks[2][4][4] = {};    // by the two vertices of a side
    int arcs[2][4] = {};        // by vertex
    bool right[2][4] = {};      // bracket, or beside a bracketed right angle at the same point
    bool sharedPoint[4][4] = {}; // [t1 vertex][t2 vertex]
    // Labels counted over both triangles together; a label at a shared point counts once if it is
    // drawn once.
    int letters = 0;
};

// Returns 1, 2 or 3 and has no "not found" result: a point far from the triangle still gets its
// closest vertex. On a tie the lower number stays, because the comparison is strict.
int nearestVertex(const MTriangle& t, MPoint p)
{
    int best = 1;
    for (int k = 2; k <= 3; ++k) {
        if (MVector(t.getPoint(k), p).norm() < MVector(t.getPoint(best), p).norm())
            best = k;
    }
    return best;
}

// Fills pair from the figure and returns false when there are not exactly two sub-shapes or one of
// them yields no triangle. The counts are added to what pair already holds, so pass a freshly
// constructed one, and ignore its contents after a false result.
bool readPair(const MShape& figure, MarkedPair& pair)
{
    std::vector<MShape*> parts;
    for (int i = 0; i < figure.count(); ++i) {
        if (auto* shape = dynamic_cast<MShape*>(figure.getElement(i)))
            parts.push_back(shape);
    }
    if (parts.size() != 2)
        return false;
    for (int n = 0; n < 2; ++n) {
        if (!triangleOfShape(*parts[n], pair.t[n]))
            return false;
        // Segments are numbered by their order in the shape and the scan stops at the third. This
        // numbering has to agree with the one nameSide and nameAngle use, because later checks
        // pass the same k to both.
        int side = 0;
        for (int i = 0; i < parts[n]->count() && side < 3; ++i) {
            auto* segment = dynamic_cast<MLineSegment*>(parts[n]->getElement(i));
            if (!segment)
                continue;
            ++side;
            const int u = nearestVertex(pair.t[n], segment->getPoint1());
            const int w = nearestVertex(pair.t[n], segment->getPoint2());
            pair.ends[n][side][0] = u;
            pair.ends[n][side][1] = w;
            // Ticks are recognised by name among the segment's own simple segments, so other
            // decorations on a side add nothing. Two ticks on the side between vertices 1 and 3
            // give ticks[n][1][3] = ticks[n][3][1] = 2.
            for (MSimpleLineSegment* tick : segment->findElementsByType<MSimpleLineSegment>()) {
                if (QString(tick->getName()).contains("Tick")) {
                    ++pair.ticks[n][u][w];
                    ++pair.ticks[n][w][u];
                }
            }
        }
        // An arc belongs to the vertex nearest its centre, so a double arc at one angle counts as
        // 2 there.
        for (MSimpleArc* arc : parts[n]->findElementsByType<MSimpleArc>())
            ++pair.arcs[n][nearestVertex(pair.t[n], arc->m_center)];
        for (MShape* mark : parts[n]->findElementsByType<MShape>()) {
            if (!QString(mark->getName()).contains("Right Angle Bracket"))
                continue;
            // The second end of the bracket's first segment places the bracket. It needs to be
            // nearer to the marked corner than to the other two, not exactly on it.
            auto segments = mark->findElementsByType<MSimpleLineSegment>();
            if (!segments.isEmpty())
                pair.right[n][nearestVertex(pair.t[n], segments[0]->m_p2)] = true;
        }
        pair.letters += int(parts[n]->findElementsByType<MLabel>().size());
    }
    // Points less than one drawing unit apart count as the same point, which absorbs rounding in
    // the joined figures.
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            pair.sharedPoint[i][j] = MVector(pair.t[0].getPoint(i), pair.t[1].getPoint(j)).norm() < 1;
    }
    // A bracket is drawn in one triangle, but where the triangles touch it can also settle the
    // angle beside it. The right angle is carried across a shared point only if the other angle
    // there really measures 90 degrees; without this step two right triangles sharing a leg, with
    // one bracket between them, would prove no right-triangle method.
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            if (!pair.sharedPoint[i][j])
                continue;
            if (pair.right[0][i] && std::fabs(pair.t[1].getAngleMeasure(j) - 90) < 1e-6)
                pair.right[1][j] = true;
            if (pair.right[1][j] && std::fabs(pair.t[0].getAngleMeasure(i) - 90) < 1e-6)
                pair.right[0][i] = true;
        }
    }
    return true;
}

// A part as the generator numbers it: side k is segment k, angle k the vertex that segments k - 1 and k
// share.
struct Part
{
    bool side;
    int k;
};

// The vertices of a numbered part of triangle n: two for a side, one (twice) for an angle.
std::pair<int, int> partVertices(const MarkedPair& p, int n, const Part& part)
{
    if (part.side)
        return {p.ends[n][part.k][0], p.ends[n][part.k][1]};
    // Angle 1 wraps round to segment 3. If segment 3 joins vertices 3 and 1 and segment 1 joins 1
    // and 2, the common end is 1, so angle 1 gives {1, 1}.
    const int before = part.k == 1 ? 3 : part.k - 1;
    for (int a : p.ends[n][before]) {
        for (int b : p.ends[n][part.k]) {
            if (a == b)
                return {a, a};
        }
    }
    // The two segments share no vertex. Zero is no valid vertex number, so provenMethods can
    // recognise this result and skip the part.
    return {0, 0};
}

// The methods the marks prove over the six vertex correspondences; extra parts count as known pairs,
// part k of the first triangle with part k of the second.
std::set<int> provenMethods(const MarkedPair& p, const std::vector<Part>& extra = {})
{
    std::set<int> proven;
    // sigma[v - 1] is the vertex of the second triangle matched with vertex v of the first. It
    // must start in ascending order, because next_permutation stops after the last ordering and
    // would otherwise miss some of the six.
    int sigma[] = {1, 2, 3};
    // One shared point means the triangles meet at a vertex, and the angles there are then taken
    // as equal. With two shared points they have a common side, and the angles at its ends need
    // not be equal.
    int sharedCount = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            sharedCount += p.sharedPoint[i][j];
    do {
        const auto map = [&](int v) { return sigma[v - 1]; };
        bool side[4][4] = {};
        bool angle[4] = {};
        for (int u = 1; u <= 3; ++u) {
            for (int w = 1; w <= 3; ++w) {
                if (u == w)
                    continue;
                // A side pair is known from equal, nonzero tick counts or because it is one and
                // the same side. The last alternative covers a common side whose ends swap roles,
                // like a parallelogram's diagonal: with points 1-1 and 2-2 shared and sigma {2, 1,
                // 3}, side 1-2 still matches itself. Two unticked sides are unknown, not equal,
                // hence the test for more than zero.
                side[u][w] = (p.ticks[0][u][w] > 0 && p.ticks[0][u][w] == p.ticks[1][map(u)][map(w)]) ||
                             (p.sharedPoint[u][map(u)] && p.sharedPoint[w][map(w)]) ||
                             (p.sharedPoint[u][map(w)] && p.sharedPoint[w][map(u)]);
            }
        }
        for (int v = 1; v <= 3; ++v) {
            // An angle pair is known from equal, nonzero arc counts, from a right angle in both
            // triangles, or from the single shared vertex. Right angles therefore also serve the
            // general methods, so a figure that proves LL proves SAS as well.
            angle[v] = (p.arcs[0][v] > 0 && p.arcs[0][v] == p.arcs[1][map(v)]) ||
                       (p.right[0][v] && p.right[1][map(v)]) || (sharedCount == 1 && p.sharedPoint[v][map(v)]);
        }
        // An extra pair helps only under a correspondence that really matches its vertices. A side
        // may match either way round, since its ends have no order. An extra angle sets angle[]
        // but not p.right, so it cannot supply the right angle that methods 5 to 8 need.
        for (const Part& part : extra) {
            const auto [a1, b1] = partVertices(p, 0, part);
            const auto [a2, b2] = partVertices(p, 1, part);
            if (!a1 || !a2)
                continue;
            if (!part.side && map(a1) == a2)
                angle[a1] = true;
            if (part.side && ((map(a1) == a2 && map(b1) == b2) || (map(a1) == b2 && map(b1) == a2)))
                side[a1][b1] = side[b1][a1] = true;
        }
        if (side[1][2] && side[2][3] && side[3][1])
            proven.insert(1);
        // For each vertex v, u and w are the other two: v = 1 gives 2 and 3, v = 3 gives 1 and 2.
        // The side u-w lies opposite v.
        for (int v = 1; v <= 3; ++v) {
            const int u = v % 3 + 1;
            const int w = u % 3 + 1;
            if (angle[v] && side[v][u] && side[v][w])
                proven.insert(2);
            // With angles at u and w known, the side between them gives ASA, and either of the two
            // sides meeting at v gives AAS.
            if (angle[u] && angle[w]) {
                if (side[u][w])
                    proven.insert(4);
                if (side[v][u] || side[v][w])
                    proven.insert(3);
            }
            // Here v is the right angle in both triangles, so u-w is the hypotenuse and the sides
            // at v are the legs. One leg is enough for HL and LA, while LL needs both.
            if (p.right[0][v] && p.right[1][map(v)]) {
                const bool hyp = side[u][w];
                const bool leg = side[v][u] || side[v][w];
                if (hyp && leg)
                    proven.insert(5);
                if (side[v][u] && side[v][w])
                    proven.insert(6);
                if (hyp && (angle[u] || angle[w]))
                    proven.insert(7);
                if (leg && (angle[u] || angle[w]))
                    proven.insert(8);
            }
        }
    } while (std::next_permutation(sigma, sigma + 3));
    return proven;
}

// The parts without marks whose pair, known congruent, completes the method.
std::vector<Part> completingParts(const MarkedPair& p, int method)
{
    std::vector<Part> completing;
    for (int side = 0; side <= 1; ++side) {
        for (int k = 1; k <= 3; ++k) {
            const Part part{side == 1, k};
            if (provenMethods(p, {part}).count(method))
                completing.push_back(part);
        }
    }
    return completing;
}

// Builds the text shown with a failed check. " s12=1 a1=2R" means one tick on the side between
// vertices 1 and 2, and two arcs plus a right angle at vertex 1. Sides appear in segment order but
// angles by vertex, so the number after "a" is not the generator's angle number.
std::string describe(const MarkedPair& p)
{
    std::string out;
    for (int n = 0; n < 2; ++n) {
        out += " t" + std::to_string(n + 1) + ":";
        for (int k = 1; k <= 3; ++k) {
            const int u = p.ends[n][k][0];
            const int w = p.ends[n][k][1];
            out += " s" + std::to_string(u) + std::to_string(w) + "=" + std::to_string(p.ticks[n][u][w]) + " a" +
                   std::to_string(k) + "=" + std::to_string(p.arcs[n][k]) + (p.right[n][k] ? "R" : "");
        }
    }
    return out;
}

// Inverse of nameMethod by exact text comparison; -1 means the text is none of the nine names.
// Code 0 is a real result, \"Not enough information\", so a failed lookup has to be tested as
// below zero.
int methodOfText(const QString& text)
{
    for (int code = 0; code < 9; ++code) {
        if (text == QString(MTriangleCongruenceGenerator::nameMethod(code)))
            return code;
    }
    return -1;
}

// The figure of a question: the list's own, or the last line of an information question.
MShape* congruenceQuestionFigure(const MMathList& list)
{
    if (MShape* shape = listShape(list))
        return shape;
    // Reached when the list has no figure of its own. The three-line requirement keeps index 2
    // valid, and a list with another layout gives null, which the tests assert against.
    MVerticalList* lines = list.count() > 0 && list[0] ? list[0]->getVerticalList() : nullptr;
    if (!lines || lines->count() != 3)
        return nullptr;
    return listShape(*(*lines)[2]);
}

} // namespace

TEST(MTriangleCongruenceGenerator, ArchiveBytesPresetsAndVersions)
{
    const struct
    {
        const char* name;
        const char* hex;
    } rows[] = {
        {"MTriangleCongruenceGenerator", "01000000000000000100000001000000010000000100000001000000010000000100000001000000"
                                         "00000000"},
        {"MSSSSASGenerator", "01000000000000000100000001000000000000000000000000000000000000000000000000000000"
                             "00000000"},
        {"MASAAASGenerator", "01000000000000000000000000000000010000000100000000000000000000000000000000000000"
                             "00000000"},
        {"MRightTriangleCongruenceGenerator", "010000000000000000000000000000000000000000000000010000000100000001"
                                              "0000000100000000000000"},
    };
    // Looking the class up by name and creating it through its record checks the registration that
    // loading by class name depends on, besides the preset's values.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CRuntimeClass* record = globalObjectMapLookup(row.name);
        ASSERT_NE(record, nullptr);
        std::unique_ptr<CObject> made(record->Create());
        auto* set = dynamic_cast<MTriangleCongruenceGenerator*>(made.get());
        ASSERT_NE(set, nullptr);
        // The three presets derive directly from the general generator, which itself derives from
        // CObject.
        EXPECT_EQ(QString(set->GetRuntimeClass()->GetBaseClassName()),
                  QString(row.name) == "MTriangleCongruenceGenerator" ? "CObject" : "MTriangleCongruenceGenerator");
        // Only the last 44 bytes are compared, so whatever the archive writes ahead of them is not
        // pinned down here.
        EXPECT_EQ(trailingArchiveBytes(*set, 44).toHex(), QByteArray(row.hex));
        // The dialog opens with the preset's methods.
        EXPECT_EQ(set->getDialog()->options().includeHL, set->m_options.includeHL);
        EXPECT_EQ(set->getDialog()->options().includeSSS, set->m_options.includeSSS);
        // A copy reloads as its own class with its stored options.
        set->m_options.problemMode = 1;
        // problemMode was changed on m_options without passing it to the dialog, so the copy's
        // last four bytes show that copying carries m_options and not the dialog's state.
        std::unique_ptr<CObject> copy(copyObject(set));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(QString(copy->GetRuntimeClass()->GetClassName()), QString(row.name));
        EXPECT_EQ(trailingArchiveBytes(*static_cast<MTriangleCongruenceGenerator*>(copy.get()), 4).toHex(),
                  "01000000");
    }

    // Damaged values: clamped, and no method at all turns SSS on.
    MTriangleCongruenceGenerator set;
    // By position this is questionType 4, no method selected, HL at -3 and problemMode 7. After
    // loading, questionType and problemMode are expected to be 1 and HL 0, which leaves no method
    // on and so triggers the SSS fallback.
    set.m_options = TriangleCongruenceGeneratorOptions{4, 0, 0, 0, 0, -3, 0, 0, 0, 7};
    QByteArray bytes;
    {
        // The inner scope ends the storing archive before the same bytes are opened for loading.
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MTriangleCongruenceGenerator loaded;
    {
        CArchive ar(&bytes, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(trailingArchiveBytes(loaded, 44).toHex(),
              "0100000001000000010000000000000000000000000000000000000000000000000000000000000001000000");
    // The byte 44 places from the end starts the version number. Raising it to 2 must make loading
    // throw instead of reading the rest under the old layout.
    bytes[bytes.size() - 44] = 2;
    MTriangleCongruenceGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // A refused load must leave the options as a new set has them: problemMode 0 and HL on.
    EXPECT_EQ(refused.m_options.problemMode, 0);
    EXPECT_EQ(refused.m_options.includeHL, 1);
    // Type 3 leads to questionType 0 and type 8 to questionType 1. The first result is read from
    // the set and the second from the dialog, since both have to follow setType.
    refused.setType(3);
    EXPECT_EQ(refused.m_options.questionType, 0);
    refused.setType(8);
    EXPECT_EQ(refused.getDialog()->options().questionType, 1);
}

TEST(MTriangleCongruenceGenerator, TextsAndNames)
{
    MTriangleCongruenceGenerator set;
    // The position in this array is the method code. The other tests rely on the same numbering,
    // including 0 for no method.
    const char* const names[] = {"Not enough information", "SSS", "SAS", "AAS", "ASA", "HL", "LL", "HA", "LA"};
    for (int code = 0; code < 9; ++code)
        EXPECT_EQ(QString(set.nameMethod(code)), QString(names[code]));
    // A code just outside 0 to 8 on either side gives a fixed error text, so nameMethod needs no
    // range check by its callers.
    EXPECT_EQ(QString(set.nameMethod(9)), "Error 62846c");
    EXPECT_EQ(QString(set.nameMethod(-1)), "Error 62846c");

    const struct
    {
        int mode;
        const char* directions;
        const char* description;
    } rows[] = {
        {0, "Determine if the two triangles are congruent.  If they are, state how you know.",
         "Triangle Congruence: Reason"},
        {1,
         "State what additional information is required in order to know that the triangles are congruent for "
         "the reason given.",
         "Triangle Congruence: State Information Required"},
    };
    for (const auto& row : rows) {
        // The mode is set on the dialog alone, so the texts have to follow the dialog's options
        // and not the set's m_options.
        set.getDialog()->m_options.problemMode = row.mode;
        MExpQuestion question;
        set.setDirectionsAndDescription(&question);
        EXPECT_EQ(QString(set.m_directions), row.directions);
        EXPECT_EQ(QString(set.m_description), row.description);
        // The question carries the same directions with the closing full stop replaced: \"...state
        // how you know.\" becomes \"...state how you know: \".
        QString own = row.directions;
        own.chop(1);
        EXPECT_EQ(QString(question.m_directions), own + ": ");
    }
}

TEST(MTriangleCongruenceGenerator, LetteredJoinsRenameTheSharedPoints)
{
    MTriangleCongruenceGenerator set;
    std::set<QString> onSide;
    std::set<QString> atVertex;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        vnSrand(seed);
        MTriangle* t1 = nullptr;
        MTriangle* t2 = nullptr;
        set.getObliqueTriangles(t1, t2);
        // Both letter strings are given before the join, which then replaces letters of the second
        // triangle by those of the first at the shared points. Position in the string is the
        // vertex number.
        set.m_firstLetters = "PQR";
        set.m_secondLetters = "STU";
        // Passed by reference and changed by the join, so the value found afterwards tells which
        // way round the triangles were put together.
        int variant = 2;
        std::unique_ptr<MShape> joined(set.joinOnSideAndLabel(t1, t2, 3, variant));
        ASSERT_NE(joined, nullptr);
        const QString letters = QString(set.m_secondLetters);
        onSide.insert(letters);
        // Joining on side 3 shares P and R while T stays free. The result is \"PTR\" exactly when
        // variant has become -314, and \"RTP\" otherwise.
        EXPECT_EQ(letters == "PTR", variant == -314) << letters.toStdString();
        // Six vertices with two shared leave four labels; the join at one vertex further down
        // leaves five.
        EXPECT_EQ(joined->findElementsByType<MLabel>().size(), 4);
        // Angle names: a shared point takes three letters, a point of one triangle one.
        EXPECT_TRUE(set.nameAngle(1, 1) == formatAngleName("RPQ", 0));
        EXPECT_TRUE(set.nameAngle(1, 2) == formatAngleName("Q", 0));
        // Side 3 runs from vertex 3 to vertex 1. With \"RTP\" that reads P then R, with \"PTR\" it
        // reads R then P.
        EXPECT_TRUE(set.nameSide(2, 3) == formatSegmentName(letters == "RTP" ? "PR" : "RP"));

        // New triangles and fresh second letters are needed because the first join has used the
        // triangles and rewritten the letters. The first letters are still \"PQR\".
        set.getObliqueTriangles(t1, t2);
        set.m_secondLetters = "STU";
        variant = 3;
        joined.reset(set.joinAtAngleAndLabel(t1, t2, 2, variant));
        ASSERT_NE(joined, nullptr);
        atVertex.insert(QString(set.m_secondLetters));
        EXPECT_TRUE(variant == 3 || variant == -471);
        EXPECT_EQ(joined->findElementsByType<MLabel>().size(), 5);
    }
    // Over the 30 seeds both ways of joining on a side must turn up and no third one. At a vertex
    // the shared Q always takes the middle place of the second triangle's letters.
    EXPECT_EQ(onSide, (std::set<QString>{"RTP", "PTR"}));
    EXPECT_EQ(atVertex, (std::set<QString>{"SQU"}));
}

TEST(MTriangleCongruenceGenerator, Population)
{
    // Covers both modes and both question types with all methods, then narrower selections. The
    // last row is out of range on purpose: questionType 5, no methods, problemMode -2.
    const TriangleCongruenceGeneratorOptions sets[] = {
        {0, 1, 1, 1, 1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1, 1, 1, 1, 0},
        {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1, 1}, {1, 0, 0, 1, 1, 0, 0, 0, 0, 0},
        {5, 0, 0, 0, 0, 0, 0, 0, 0, -2},
    };
    for (const TriangleCongruenceGeneratorOptions& options : sets) {
        MTriangleCongruenceGenerator set;
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, so the checks below use the values the set really works
        // with and not the raw table row.
        const TriangleCongruenceGeneratorOptions o = set.m_options;
        // Generation may give up and return null. At most 2 of the 80 seeds per option set may do
        // so.
        int failures = 0;
        for (unsigned seed = 1; seed <= 80; ++seed) {
            vnSrand(seed * 977 + unsigned(o.problemMode));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " mode " << o.problemMode << " method "
                                            << set.m_method << " layout " << set.m_layoutVariant);
            if (!q) {
                ++failures;
                continue;
            }
            const int method = set.m_method;
            // The identity repeats the state the set holds after this generate call, so the two
            // must be compared before the next question is made.
            const int* id = q->getID();
            EXPECT_EQ(id[0], 435);
            EXPECT_EQ(id[1], method);
            EXPECT_EQ(id[2], set.m_layoutVariant);
            EXPECT_EQ(id[3], o.problemMode);
            EXPECT_EQ(id[4], set.m_possibilityCount);
            EXPECT_TRUE(id[5] == 1 || id[5] == 2);
            EXPECT_EQ(id[6], 0);
            // \"Not enough information\" can be the answer only when the reason is asked for. Any
            // other method must be one that is switched on.
            EXPECT_TRUE(method == 0 ? o.problemMode == 0 : o.includes(method) == 1);
            EXPECT_FALSE(q->containsIllegalExpression());
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }

            const MMathList shown = q->getQuestion();
            MShape* figure = congruenceQuestionFigure(shown);
            ASSERT_NE(figure, nullptr);
            EXPECT_FALSE(figure->labelsPoorlyPlaced(0, 0));
            MarkedPair pair;
            ASSERT_TRUE(readPair(*figure, pair));
            // Sorting the lengths makes the comparison independent of how the sides are numbered
            // or mirrored. It also runs for method 0: those triangles are congruent as drawn too,
            // and it is their marks that fail to prove it.
            double sides[2][3];
            for (int n = 0; n < 2; ++n) {
                sides[n][0] = pair.t[n].getLengthSide1();
                sides[n][1] = pair.t[n].getLengthSide2();
                sides[n][2] = pair.t[n].getLengthSide3();
                std::sort(sides[n], sides[n] + 3);
            }
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(sides[0][i], sides[1][i], 1e-6 * sides[0][i]);

            // Two equal choices would make the question ambiguous, so every pair is compared.
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            for (size_t i = 0; i < choices.size(); ++i) {
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
            }
            MMathList answer;
            ASSERT_TRUE(q->getAnswer(answer));
            // Derived from the marks alone, so a figure that disagrees with set.m_method is
            // noticed.
            const std::set<int> proven = provenMethods(pair);

            if (o.problemMode == 0) {
                EXPECT_EQ(pair.letters, 0);
                EXPECT_EQ(listText(answer), QString(set.nameMethod(method)));
                // Without a method the marks must prove nothing under any correspondence. With
                // one, further methods may be proven too: an HA figure also satisfies AAS.
                if (method == 0) {
                    EXPECT_TRUE(proven.empty()) << describe(pair);
                } else {
                    EXPECT_EQ(proven.count(method), 1u) << describe(pair);
                }
                // A wrong choice must not be provable from the marks, or the question would have
                // two right answers.
                for (size_t i = 0; i < choices.size(); ++i) {
                    if (int(i) == q->getAnswerIndex())
                        continue;
                    const int offered = methodOfText(listText(choices[i]));
                    ASSERT_GE(offered, 0);
                    EXPECT_EQ(proven.count(offered), 0u) << offered;
                    // These exclusions go beyond what provenMethods finds. HL marks show two sides
                    // and a right angle, from which the third side follows, so SSS could be
                    // defended even though it is not marked. The same holds for LL beside SSS.
                    EXPECT_FALSE(method == 5 && offered == 1);
                    EXPECT_FALSE(method == 6 && (offered == 1 || offered == 2));
                    EXPECT_FALSE(method == 7 && offered == 3);
                }
                continue;
            }
            // Information required: six letters apart, five at a vertex, four on a side; the method's name
            // above; each possibility is a pair without marks that completes the method.
            int sharedCount = 0;
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j)
                    sharedCount += pair.sharedPoint[i][j];
            EXPECT_EQ(pair.letters, 6 - sharedCount);
            EXPECT_TRUE(set.m_possibilityCount == 1 || set.m_possibilityCount == 2);
            // If the marks already proved the method, no further information would be required,
            // and completingParts would return every part.
            EXPECT_EQ(proven.count(method), 0u);
            const std::vector<Part> completing = completingParts(pair, method);
            // Names a numbered part in triangle 1 or 2 with the set's current letters, which
            // belong to this question until the next generate call.
            const auto lists = [&](const Part& part, int triangle) {
                return part.side ? set.nameSide(triangle, part.k) : set.nameAngle(triangle, part.k);
            };
            // The order of two possibilities is not known here, so all ordered pairs are formatted
            // and compared with the answer. With m_possibilityCount at 1 the first entry alone
            // makes the statement, and b has no effect.
            bool matched = false;
            for (const Part& a : completing) {
                for (const Part& b : completing) {
                    const MMathList first[] = {lists(a, 1), lists(b, 1)};
                    const MMathList second[] = {lists(a, 2), lists(b, 2)};
                    matched = matched || answer == set.formatAnswer(set.m_possibilityCount, first, second);
                }
            }
            EXPECT_TRUE(matched) << describe(pair) << " completing " << completing.size();
        }
        EXPECT_LE(failures, 2);
    }
}

// A reason question shows the methods that can be its answer before any that never can, so each shown text
// is the key about as often: beside three possible answers one never-right method fills the fourth place,
// and where there are four or more none shows. Where that is left to chance, "Not enough information" is
// the key far more often than a blind pick whenever it is shown.
TEST(MTriangleCongruenceGenerator, ReasonChoicesShowThePossibleAnswersFirst)
{
    const CongruenceOptionsRow rows[] = {
        {"SSS and SAS", {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"AAS and ASA", {1, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
        {"ASA alone", {1, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"the oblique methods", {1, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {"AAS, ASA and HL", {1, 0, 0, 1, 1, 1, 0, 0, 0, 0}},
        {"the right-triangle methods", {1, 0, 0, 0, 0, 1, 1, 1, 1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MTriangleCongruenceGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // Starts at 1 because \"Not enough information\" can be the answer whatever methods are
        // selected.
        int answers = 1;
        for (int code = 1; code <= 8; ++code)
            answers += row.options.includes(code);
        for (unsigned seed = 1; seed <= 60; ++seed) {
            // The seeds add 131 to 7860 to a multiple of 7919, so runs with successive
            // whole-number bases share no seed.
            vnSrand(keyTrickSeedBase() * 7919u + seed * 131u);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const auto shown = shownChoices(*q, q->getNumChoices());
            int neverRight = 0;
            for (const MMathList& choice : shown) {
                const int code = methodOfText(listText(choice));
                ASSERT_GE(code, 0);
                // Counts shown methods that the row leaves out; code 0 is never one of them.
                neverRight += code != 0 && !row.options.includes(code);
            }
            // For \"ASA alone\" there are 2 possible answers, so four choices must hold exactly 4
            // - 2 = 2 that can never be right. With five possible answers the difference is
            // negative and the maximum makes it 0.
            EXPECT_EQ(neverRight, std::max(0, int(shown.size()) - answers)) << "seed " << seed;
        }
    }
}

// A statement as the student reads it, names in their edit form ("[segment UV]").
std::string statementText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i) {
        // An item without a figure leaves shape null and is printed as an expression; a null item
        // adds nothing to the text.
        auto* shape = list[i] ? dynamic_cast<MShape*>(list[i]->getFigure()) : nullptr;
        // The congruence sign is a lone label.
        auto* sign = shape && shape->count() == 1 ? dynamic_cast<MLabel*>(shape->getElement(0)) : nullptr;
        if (sign)
            text += listText(sign->m_content);
        else
            text += shape && shape->canManualEdit() ? QString(list[i]->getManualEditFormat())
                                                    : QString(list[i] ? list[i]->print() : CString());
    }
    // Collapsing the spaces matters to the callers: they look for \"[segment\" at the very start
    // and split at \" or \" with single spaces.
    return text.simplified().toStdString();
}

// A student who knows the method is scored right only by the answer: no wrong statement names a pair that
// completes the method, alone or beside another pair, whichever statements the answer offers.
TEST(MTriangleCongruenceGenerator, NoWrongInformationChoiceIsEnough)
{
    const TriangleCongruenceGeneratorOptions sets[] = {
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {1, 0, 0, 0, 0, 1, 1, 1, 1, 1},
        {1, 0, 0, 1, 1, 0, 0, 0, 0, 1},
    };
    for (const TriangleCongruenceGeneratorOptions& options : sets) {
        MTriangleCongruenceGenerator set;
        set.m_options = options;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 120; ++seed) {
            vnSrand(seed * 613);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            // A seed without a question is passed over here; the population test limits how many
            // there may be.
            if (!q)
                continue;
            SCOPED_TRACE(testing::Message() << "seed " << seed << " method " << set.m_method << " layout "
                                            << set.m_layoutVariant);
            const MMathList shown = q->getQuestion();
            MShape* figure = congruenceQuestionFigure(shown);
            ASSERT_NE(figure, nullptr);
            MarkedPair pair;
            ASSERT_TRUE(readPair(*figure, pair));
            // With no completing part the checks on the wrong choices could not fail, so an empty
            // result stops the test.
            const std::vector<Part> completing = completingParts(pair, set.m_method);
            ASSERT_FALSE(completing.empty()) << describe(pair);
            // Parts are compared by kind and number, which is enough because both lists use the
            // generator's numbering.
            const auto completes = [&](const Part& part) {
                return std::any_of(completing.begin(), completing.end(), [&](const Part& c) {
                    return c.side == part.side && c.k == part.k;
                });
            };
            const auto name = [&](const Part& part, int triangle) {
                return part.side ? set.nameSide(triangle, part.k) : set.nameAngle(triangle, part.k);
            };
            std::vector<Part> parts;
            for (int side = 0; side <= 1; ++side)
                for (int k = 1; k <= 3; ++k)
                    parts.push_back(Part{side == 1, k});
            const auto choices = shownChoices(*q, 5);
            for (size_t i = 0; i < choices.size(); ++i) {
                if (int(i) == q->getAnswerIndex())
                    continue;
                // The statements the choice makes: one pair, or two joined by "or".
                std::vector<Part> stated;
                for (const Part& a : parts) {
                    const MMathList first[] = {name(a, 1)};
                    const MMathList second[] = {name(a, 2)};
                    if (choices[i] == set.formatAnswer(1, first, second))
                        stated = {a};
                    for (const Part& b : parts) {
                        const MMathList firsts[] = {name(a, 1), name(b, 1)};
                        const MMathList seconds[] = {name(a, 2), name(b, 2)};
                        if (choices[i] == set.formatAnswer(2, firsts, seconds))
                            stated = {a, b};
                    }
                }
                // Only pairs of like-numbered parts are tried, so a choice of another form leaves
                // stated empty and stops the test instead of passing unchecked.
                ASSERT_FALSE(stated.empty()) << statementText(choices[i]);
                // Each part is checked on its own because in a statement joined by \"or\" one
                // completing pair is enough to make it right.
                for (const Part& part : stated)
                    EXPECT_FALSE(completes(part)) << statementText(choices[i]) << " beside the answer "
                                                  << statementText(choices[size_t(q->getAnswerIndex())]);
            }
        }
    }
}

// The pairs of methods that a figure proving one also proves.
bool methodsProveEachOther(int a, int b)
{
    // Stored with the smaller code first, and the lookup sorts its arguments to match, so (5, 1)
    // finds {1, 5}, HL with SSS. The relation does not chain: SSS and SAS are both tied to LL but
    // may appear together.
    const std::set<std::pair<int, int>> pairs = {{1, 5}, {1, 6}, {2, 6}, {3, 7}, {3, 8}, {4, 8}};
    return pairs.count({std::min(a, b), std::max(a, b)}) > 0;
}

// Two methods of which one proves the other never show together, whichever is the key, and each shown
// method is the key about as often as a blind pick finds it: swapping the key with a wrong choice leaves a
// set as likely. Methods excluded only beside the key that implies them leave "SSS" the key whenever "HL"
// shows beside it, and "Not enough information" the key far less often than it shows.
TEST(MTriangleCongruenceGenerator, ReasonChoicesDoNotTellTheKey)
{
    const CongruenceOptionsRow rows[] = {
        {"all methods", {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {"all but SSS", {1, 0, 1, 1, 1, 1, 1, 1, 1, 0}},
        {"all but LA", {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MTriangleCongruenceGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // Both arrays are indexed by method code: how often a method was offered, and how often it
        // was the answer.
        int shown[9] = {}, keyed[9] = {};
        int questions = 0;
        double blindPicks = 0;
        for (unsigned seed = 1; seed <= 900; ++seed) {
            vnSrand(keyTrickSeedBase() * 7919u + seed * 131u);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const auto choices = shownChoices(*q, q->getNumChoices());
            std::vector<int> codes;
            for (const MMathList& choice : choices)
                codes.push_back(methodOfText(listText(choice)));
            for (size_t i = 0; i < codes.size(); ++i) {
                for (size_t j = i + 1; j < codes.size(); ++j)
                    EXPECT_FALSE(methodsProveEachOther(codes[i], codes[j]))
                        << "seed " << seed << ": " << codes[i] << " beside " << codes[j];
                ++shown[codes[i]];
            }
            ++keyed[codes[size_t(q->getAnswerIndex())]];
            ++questions;
            // A blind pick among four choices adds 0.25. Summing per question keeps the average
            // right even if the number of choices varies.
            blindPicks += 1.0 / double(codes.size());
        }
        const double blind = blindPicks / questions;
        for (int code = 0; code < 9; ++code) {
            // Methods that are switched off can appear as fillers but never as the key, so their
            // ratio has no meaning here.
            if (!(code == 0 || row.options.includes(code)))
                continue;
            // With few appearances the ratio would be mostly noise, so 100 or fewer stops the
            // test.
            ASSERT_GT(shown[code], 100) << code;
            // With a blind rate of 0.25, a method shown 400 times may be the key about 72 to 128
            // times.
            EXPECT_NEAR(double(keyed[code]) / shown[code], blind, 0.07)
                << "code " << code << " the key " << keyed[code] << " of " << shown[code] << " times shown";
        }
        EXPECT_EQ(questions, 900);
    }
}

// The parts one statement names, each as the two names either side of the congruence sign.
std::vector<std::pair<std::string, std::string>> statedPairs(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> out;
    const QStringList alternatives = QString::fromStdString(text).split(QStringLiteral(" or "));
    for (const QString& alternative : alternatives) {
        const QStringList sides = alternative.split(QChar(0x2245));
        if (sides.size() == 2)
            out.emplace_back(sides[0].trimmed().toStdString(), sides[1].trimmed().toStdString());
    }
    return out;
}

// A segment named by its two letters in either order.
bool sameSegment(const std::string& a, const std::string& b)
{
    const auto letters = [](std::string name) {
        static const std::string lead = "[segment ";
        // Names of other parts, such as angles, give an empty string.
        if (name.rfind(lead, 0) != 0)
            return std::string();
        name = name.substr(lead.size(), 2);
        std::sort(name.begin(), name.end());
        return name;
    };
    // Without the emptiness test two angle names would both reduce to an empty string and count as
    // the same segment.
    return !letters(a).empty() && letters(a) == letters(b);
}

// Information questions: the wrong statements name sides about as often as the keys do, so the one side
// among angles is no key; and none states a shared side congruent to itself, which is true on its face.
TEST(MTriangleCongruenceGenerator, InformationChoicesTakeTheKeysKinds)
{
    const CongruenceOptionsRow rows[] = {
        {"all methods", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"the right-triangle methods", {1, 0, 0, 0, 0, 1, 1, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MTriangleCongruenceGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // A choice is counted once, as a side or not, by the first part it names, even when it
        // joins two pairs.
        int keys = 0, keySides = 0, wrongs = 0, wrongSides = 0;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            vnSrand(keyTrickSeedBase() * 7919u + seed * 613u);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            if (!q)
                continue;
            const auto choices = shownChoices(*q, q->getNumChoices());
            for (size_t i = 0; i < choices.size(); ++i) {
                const std::string text = statementText(choices[i]);
                const bool key = int(i) == q->getAnswerIndex();
                const bool side = text.rfind("[segment", 0) == 0;
                (key ? keys : wrongs) += 1;
                (key ? keySides : wrongSides) += side ? 1 : 0;
                // Checked for the key as well as for the wrong choices.
                for (const auto& [first, second] : statedPairs(text))
                    EXPECT_FALSE(sameSegment(first, second)) << "seed " << seed << ": " << text;
            }
        }
        // At least 301 of the 400 seeds must give a question, so that the shares rest on enough of
        // them.
        ASSERT_GT(keys, 300);
        // Where the key takes most of one kind's parts the wrong statements fall back on the other kind, so
        // the shares part somewhat; statements drawn as often of either kind part them twice as far.
        EXPECT_NEAR(double(wrongSides) / wrongs, double(keySides) / keys, 0.2)
            << "keys " << keySides << " sides of " << keys << ", wrong choices " << wrongSides << " of "
            << wrongs;
    }
}

// The wrong statements take their forms in the shares of the answers that the case diagrams draw for each
// method: a pair of sides, two pairs of sides, a pair of angles, two pairs of angles.
TEST(MTriangleCongruenceGenerator, InformationAnswerFormsOfEachMethod)
{
    // Rows follow the method code, with row 0 unused. Columns are one pair of sides, two pairs of
    // sides, one pair of angles, two pairs of angles, and each row from 1 on adds up to 1: for
    // AAS, 2/18 + 11/18 + 5/18.
    const double shares[9][4] = {
        {0, 0, 0, 0},
        {1, 0, 0, 0},
        {2.0 / 3, 0, 1.0 / 3, 0},
        {0, 1.0 / 9, 11.0 / 18, 5.0 / 18},
        {1.0 / 3, 0, 2.0 / 3, 0},
        {2.0 / 3, 1.0 / 3, 0, 0},
        {1, 0, 0, 0},
        {5.0 / 6, 0, 0, 1.0 / 6},
        {0, 0.5, 0, 0.5},
    };
    for (int method = 1; method <= 8; ++method) {
        SCOPED_TRACE(testing::Message() << "method " << method);
        MTriangleCongruenceGenerator set;
        // Starts with no methods and then switches on the one under test by its offset from
        // includeSSS: method 5 has offset 4, which is includeHL. The eight flags must stay
        // adjacent and in code order for this to hold.
        set.m_options = TriangleCongruenceGeneratorOptions{1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        (&set.m_options.includeSSS)[method - 1] = 1;
        set.transferOptionsToDialog();
        int forms[4] = {};
        int keys = 0;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            vnSrand(keyTrickSeedBase() * 104729u + seed * 211u);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            if (!q)
                continue;
            MMathList answer;
            ASSERT_TRUE(q->getAnswer(answer));
            const std::string text = statementText(answer);
            // The first name picks sides (0) or angles (2) and a second pair adds 1, so two pairs
            // of angles land in column 3.
            ++forms[(text.rfind("[segment", 0) == 0 ? 0 : 2) + (statedPairs(text).size() == 2 ? 1 : 0)];
            ++keys;
        }
        ASSERT_GT(keys, 250);
        // Figures whose labels crowd are drawn again, which moves the shares a little off the layouts' own.
        for (int form = 0; form < 4; ++form)
            EXPECT_NEAR(double(forms[form]) / keys, shares[method][form], 0.15) << "form " << form;
    }
}

TEST(MTriangleCongruenceOptions, RuleAndPresets)
{
    MTriangleCongruenceOptions dialog;
    dialog.setOptions({1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    // An arbitrary quantity that the preset buttons must leave alone; it is checked again after
    // each of them.
    dialog.m_quantity = 9;
    dialog.openHeadless();
    auto* sss = dialog.findChild<QCheckBox*>("IDC_SSS");
    ASSERT_NE(sss, nullptr);
    // SSS is the only method selected, so clicking it would leave none. The box has to stay
    // checked, and options() must agree.
    sss->click();
    EXPECT_TRUE(sss->isChecked());
    EXPECT_EQ(dialog.options().includeSSS, 1);

    // The handlers are stored as member pointers so that one loop can check all three. oblique is
    // the expected flag for codes 1 to 4, right the one for codes 5 to 8.
    const struct
    {
        const char* name;
        void (MTriangleCongruenceOptions::*click)();
        int oblique;
        int right;
        int mode;
    } rows[] = {
        {"easy", &MTriangleCongruenceOptions::onEasyClicked, 1, 0, 0},
        {"medium", &MTriangleCongruenceOptions::onMediumClicked, 1, 1, 0},
        {"hard", &MTriangleCongruenceOptions::onHardClicked, 1, 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        // Read after the handler has run. The rows run on the same dialog one after another, so
        // each button must set every option itself and not depend on what the previous one left.
        const TriangleCongruenceGeneratorOptions o = dialog.options();
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(dialog.m_quantity, 9);
        for (int code = 1; code <= 8; ++code)
            EXPECT_EQ(o.includes(code), code <= 4 ? row.oblique : row.right) << code;
        EXPECT_EQ(o.problemMode, row.mode);
        // The widgets are checked besides options(), since a preset that changed only the stored
        // values would leave the dialog showing something else.
        EXPECT_EQ(dialog.findChild<QCheckBox*>("IDC_HL")->isChecked(), row.right == 1);
        EXPECT_EQ(dialog.findChild<QRadioButton*>("IDC_RADIO2")->isChecked(), row.mode == 1);
    }

    // This preset's selection must reach its dialog's check boxes without an explicit
    // transferOptionsToDialog call.
    MRightTriangleCongruenceGenerator preset;
    MTriangleCongruenceOptions* shown = preset.getDialog();
    shown->openHeadless();
    for (const char* name : {"IDC_SSS", "IDC_SAS", "IDC_AAS", "IDC_ASA"})
        EXPECT_FALSE(shown->findChild<QCheckBox*>(name)->isChecked()) << name;
    for (const char* name : {"IDC_HL", "IDC_LL", "IDC_HA", "IDC_LA"})
        EXPECT_TRUE(shown->findChild<QCheckBox*>(name)->isChecked()) << name;
}

TEST(MTriangleCongruenceGenerator, SampleSheets)
{
    const CongruenceOptionsRow rows[] = {
        {"triangle-congruence-reason", {0, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {"triangle-congruence-reason-choices", {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {"triangle-congruence-information", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"triangle-congruence-information-choices", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        // Each sheet is rendered twice, the second time with shown = 1 and \"-key\" added to its
        // name.
        for (int shown = 0; shown <= 1; ++shown) {
            SCOPED_TRACE(row.name);
            auto* set = new MTriangleCongruenceGenerator;
            set->m_options = row.options;
            // The type must agree with the row's questionType: 9 goes with 0, and 8 with 1.
            set->setType(row.options.questionType == 0 ? 9 : 8);
            const QImage page = renderTopicSampleSheet(set, shown, 435, 6,
                                                       QString::fromLatin1(row.name) + (shown ? "-key" : ""));
            // A non-null image is the whole check, so a layout change does not fail this test.
            EXPECT_FALSE(page.isNull());
        }
    }
}

// A copy made on the GUI thread generates on a worker the questions the set makes for the same seeds.
TEST(MTriangleCongruenceGenerator, WorkerCopyOnAThreadGivesTheSameQuestions)
{
    MASAAASGenerator set;
    set.m_options.problemMode = 1;
    // The new mode is passed on before copying, so the set and its copy start from the same
    // options.
    set.transferOptionsToDialog();
    std::unique_ptr<MTriangleCongruenceGenerator> copy(static_cast<MTriangleCongruenceGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The flag selects the worker thread, so this call runs on the current thread and the next one
    // on a worker. Comparing the vectors covers the order of the eight questions as well as their
    // content identities.
    const std::vector<int> here = questionIdentities(set, 8, false);
    const std::vector<int> there = questionIdentities(*copy, 8, true);
    EXPECT_EQ(here, there);
}
