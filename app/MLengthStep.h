#pragma once

// What the length panel's Shorter and Longer buttons ask of an assignment that is `pages` long (a fraction:
// 2.4 is two full pages and part of a third): fit it to a whole number of pages, or, where one page shorter
// would be no page at all, take away every space after the questions.
struct MLengthStep
{
    bool removeSpacing = false;
    int targetPages = 0;
};

MLengthStep onePageShorterStep(double pages);
MLengthStep onePageLongerStep(double pages);
