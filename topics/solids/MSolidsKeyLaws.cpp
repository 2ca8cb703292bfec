#include "topics/solids/MSolidsKeyLaws.h"

#include "core/VnNumeric.h"
#include "math/engine/MRandomExpression.h"
#include "topics/solids/MSolidsSupport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace {

// Beyond this range maximum the draws are too many to walk once per options.
constexpr int largestWithKnownLaw = 100;
// A right triangular pyramid's law builds each figure its draws make: beyond this they are too many.
constexpr int largestWithBuiltLaw = 30;
// A square or rectangular pyramid's law builds its figures up to this range maximum (a few tens of
// milliseconds once per options); beyond it each is taken as kept.
constexpr int largestWithKeptRectangles = 14;

class LawMaker
{
public:
    explicit LawMaker(int divisor)
        : m_divisor(divisor)
    {
    }

    void add(double value, double weight)
    {
        if (weight > 0)
            (*m_law)[std::llround(round(value, m_divisor) * 100)] += weight;
    }

    std::shared_ptr<const MSolidsKeyLaw> made() const { return m_law; }

private:
    int m_divisor;
    std::shared_ptr<MSolidsKeyLaw> m_law = std::make_shared<MSolidsKeyLaw>();
};

// Each whole value from low to high (low alone where it is not below high), at even odds.
std::vector<int> evenDraw(int low, int high)
{
    std::vector<int> values;
    for (int v = low; v <= std::max(low, high); ++v)
        values.push_back(v);
    return values;
}

// createRectangularPyramid's volume: sides of 1 to largest (a rectangle's distinct, below a ratio of 3), a
// height from a fifth of the longer side to largest; each figure as often as the builder keeps it, which
// turns down most tall ones on a small base, so that the largest volumes come far more often than their
// draws alone say.
void rectangularPyramidVolumes(LawMaker& law, int largest, bool square)
{
    static const int keptTilts[] = {55, 60, 65, 70, 75};
    // The share of the tilts at which the builder keeps each base and height, each figure built once.
    std::map<std::tuple<int, int, int>, double> keptShares;
    const auto keptShare = [&keptShares, largest](int lo, int hi, int h) {
        if (largest > largestWithKeptRectangles)
            return 1.0;
        const auto [at, fresh] = keptShares.try_emplace({lo, hi, h}, 0.0);
        if (fresh) {
            int kept = 0;
            for (const int tilt : keptTilts)
                kept += solidsRectangularPyramidKept(lo, hi, h, tilt) ? 1 : 0;
            at->second = kept / double(std::size(keptTilts));
        }
        return at->second;
    };
    for (int first = 1; first <= largest; ++first) {
        std::vector<int> seconds;
        for (int second = 1; second <= largest; ++second) {
            const int lo = std::min(first, second);
            const int hi = std::max(first, second);
            if (square ? second == first : lo != hi && double(hi) / lo < 3)
                seconds.push_back(second);
        }
        const double weight = 1.0 / double(largest) / double(std::max<size_t>(seconds.size(), 1));
        for (const int second : seconds) {
            const int lo = std::min(first, second);
            const int hi = std::max(first, second);
            const int low = roundToInt(hi / 5.0);
            const std::vector<int> heights = evenDraw(low < 1 ? 1 : low, largest);
            // A figure the builder turns down is drawn again: its share goes to those it keeps.
            for (const int h : heights)
                law.add(double(lo) * hi * h / 3, weight / double(heights.size()) * keptShare(lo, hi, h));
        }
    }
}

// createTriangularPyramid's volume: a scale k of 1 to largest / 5, a primitive triple whose numbers are all
// at most largest / k (3, 4, 5 where none is), a height from half the scaled hypotenuse (4 below 5) to
// largest; each figure as often as the builder keeps it.
void rightTriangularPyramidVolumes(LawMaker& law, int largest)
{
    static const int keptTurns[] = {0, 5, 10, 15, 20};
    const std::vector<int> scales = evenDraw(1, largest / 5);
    for (const int k : scales) {
        std::vector<const int*> triples;
        for (const auto& row : kPythagoreanTriples) {
            if (row[0] <= largest / k && row[1] <= largest / k && row[2] <= largest / k)
                triples.push_back(row);
        }
        static const int fallback[3] = {3, 4, 5};
        if (triples.empty())
            triples.push_back(fallback);
        for (const int* t : triples) {
            const int half = roundToInt(t[2] * k / 2.0);
            const std::vector<int> heights = evenDraw(half < 5 ? 4 : half, largest);
            const double weight = 1.0 / double(scales.size() * triples.size() * heights.size());
            for (const int h : heights) {
                // A figure the builder turns down is drawn again: its share goes to those it keeps.
                int kept = 0;
                for (const int turn : keptTurns)
                    kept += solidsRightPyramidKept(t[0] * k, t[1] * k, t[2] * k, h, turn) ? 1 : 0;
                law.add(double(t[0] * k) * double(t[1] * k) / 2 * h / 3,
                        weight * kept / double(std::size(keptTurns)));
            }
        }
    }
}

// createPolygonPyramid's volume: side and height each from largest / 2 to largest (never 0), the apothem
// rounded to tenths.
void polygonPyramidVolumes(LawMaker& law, int largest, int n)
{
    std::vector<int> lengths;
    for (const int v : evenDraw(largest / 2, largest)) {
        if (v != 0)
            lengths.push_back(v);
    }
    const double weight = 1.0 / double(lengths.size() * lengths.size());
    for (const int side : lengths) {
        const double apothem = round(std::tan((90 - 180.0 / n) * M_PI / 180) * side / 2, 10);
        const double base = n * side * apothem / 2;
        for (const int h : lengths)
            law.add(base * h / 3, weight);
    }
}

// createCylinder's lateral area in pi: a radius of 1 to largest, a height from half of it (at least 1) to
// largest.
void cylinderLateralAreas(LawMaker& law, int largest)
{
    for (int r = 1; r <= largest; ++r) {
        const int low = roundToInt(r / 2.0);
        const std::vector<int> heights = evenDraw(low < 1 ? 1 : low, largest);
        for (const int h : heights)
            law.add(2.0 * r * h, 1.0 / largest / double(heights.size()));
    }
}

} // namespace

std::shared_ptr<const MSolidsKeyLaw> solidsKeyLaw(int kind, int complexity, int largest, int divisor,
                                                  bool keepPi)
{
    const bool pyramidVolume = complexity == 1 && kind >= 7 && kind <= 11;
    const bool cylinderLateral = complexity == 2 && kind == 12 && keepPi;
    if ((!pyramidVolume && !cylinderLateral) || largest < 1 || largest > largestWithKnownLaw ||
        (kind == 7 && largest > largestWithBuiltLaw))
        return nullptr;
    static std::mutex guard;
    static std::map<std::tuple<int, int, int, int, bool>, std::shared_ptr<const MSolidsKeyLaw>> laws;
    const std::lock_guard<std::mutex> lock(guard);
    std::shared_ptr<const MSolidsKeyLaw>& kept = laws[{kind, complexity, largest, divisor, keepPi}];
    if (kept)
        return kept;
    LawMaker law(divisor);
    if (kind == 7)
        rightTriangularPyramidVolumes(law, largest);
    else if (kind == 8 || kind == 9)
        rectangularPyramidVolumes(law, largest, kind == 8);
    else if (kind == 10 || kind == 11)
        polygonPyramidVolumes(law, largest, kind - 5);
    else
        cylinderLateralAreas(law, largest);
    kept = law.made();
    return kept;
}
