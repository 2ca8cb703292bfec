#pragma once

// Statements relating named objects (congruent, parallel, perpendicular), written as one math list from the
// objects' notations in a random order, so that repeated questions do not always name them the same way.
// The notations are taken by value: the caller's lists never change. Draws are vnRand.

#include "core/VnRandom.h"
#include "math/typeset/MMathList.h"

#include <utility>

MMathList writeArePerpendicular(MMathList first, MMathList second);
MMathList writeAreParallel(MMathList first, MMathList second);
MMathList writeAreParallel(MMathList first, MMathList second, MMathList third);
MMathList writeAreCongruent(MMathList first, MMathList second);
MMathList writeAreCongruent(MMathList first, MMathList second, MMathList third);
MMathList writeAreCongruent(MMathList first, MMathList second, MMathList third, MMathList fourth);

// a, b, c take the values of b, c, a.
template <class T>
void rotateLeft(T& a, T& b, T& c)
{
    T first = a;
    a = b;
    b = c;
    c = first;
}

// a, b, c take the values of c, a, b.
template <class T>
void rotateRight(T& a, T& b, T& c)
{
    T last = c;
    c = b;
    b = a;
    a = last;
}

// The three values in a uniformly random order, in place: one draw, vnRand mod 6.
template <class T>
void scramble(T& a, T& b, T& c)
{
    using std::swap;
    switch (vnRand() % 6) {
    case 1: // a c b
        swap(b, c);
        break;
    case 2: // b a c
        swap(a, b);
        break;
    case 3: // b c a
        swap(a, b);
        swap(b, c);
        break;
    case 4: // c a b
        swap(a, c);
        swap(b, c);
        break;
    case 5: // c b a
        swap(a, c);
        break;
    default:
        break;
    }
}

// The four values in a uniformly random order: vnRand mod 4 picks the first, then the rest as three.
template <class T>
void scramble(T& a, T& b, T& c, T& d)
{
    using std::swap;
    switch (vnRand() % 4) {
    case 1:
        swap(a, b);
        break;
    case 2:
        swap(a, c);
        break;
    case 3:
        swap(a, d);
        break;
    default:
        break;
    }
    scramble(b, c, d);
}
