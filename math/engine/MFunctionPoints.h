#pragma once

// Which side of a point a test looks at.
enum MSide : int
{
    MSideLeft = 0,
    MSideRight = 1,
    MSideBoth = 2
};

// The marker at the end of a graph piece beside a break.
enum MPointType : int
{
    MPointOpen = 0,
    MPointClosed = 1,
    MPointNone = 2
};
