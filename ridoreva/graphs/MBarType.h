#pragma once

// How the height of an approximation bar over [left, right] is taken from the function.
struct MBarType
{
    enum Type
    {
        leftEndpoint = 0,
        rightEndpoint = 1,
        midpoint = 2,
        trapezoid = 3,
        inscribed = 4,
        circumscribed = 5
    };
};
