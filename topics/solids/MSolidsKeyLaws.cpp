#include "topics/solids/MSolidsKeyLaws.h"

#include "core/VnNumeric.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace {

// Beyond this range maximum the draws are too many to walk once per options.
constexpr int largestWithKnownLaw = 100;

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
    const bool cylinderLateral = complexity == 2 && kind == 12 && keepPi;
    if (!cylinderLateral || largest < 1 || largest > largestWithKnownLaw)
        return nullptr;
    static std::mutex guard;
    static std::map<std::tuple<int, int, int, int, bool>, std::shared_ptr<const MSolidsKeyLaw>> laws;
    const std::lock_guard<std::mutex> lock(guard);
    std::shared_ptr<const MSolidsKeyLaw>& kept = laws[{kind, complexity, largest, divisor, keepPi}];
    if (kept)
        return kept;
    LawMaker law(divisor);
    cylinderLateralAreas(law, largest);
    kept = law.made();
    return kept;
}
