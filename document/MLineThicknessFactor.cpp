#include "document/MLineThicknessFactor.h"

#include <atomic>

namespace {

std::atomic<double>& lineThicknessFactor()
{
    static std::atomic<double> factor(1.0);
    return factor;
}

} // namespace

double getLineThicknessFactor()
{
    return lineThicknessFactor().load(std::memory_order_relaxed);
}

void setLineThicknessPercent(int percent)
{
    lineThicknessFactor().store(percent / 100.0, std::memory_order_relaxed);
}
