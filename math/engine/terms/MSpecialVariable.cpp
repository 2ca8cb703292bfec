/*
 * Maps a small character code to its fixed record of names and output forms, by direct indexing
 * into a constant table. Codes outside the table give null, which callers must check for.
 */
#include "math/engine/MSpecialVariable.h"

namespace {

// The first field of each entry is its code and equals its position plus one. The lookup relies on
// this and never reads the field, so an entry inserted or moved would shift the answers for
// others.
const MSpecialVariable specialVariables[31] = {
    {1, "PI", 48, nullptr, "pi", "\\pi"},
    {2, "THETA", 50, nullptr, "theta", "\\theta"},
    {3, "INFINITY", 51, nullptr, "oo", "\\infty"},
    {4, "ALPHA", 52, nullptr, "alpha", "\\alpha"},
    {5, "BETA", 53, nullptr, "beta", "\\beta"},
    {6, "GAMMA", 54, nullptr, "gamma", "\\gamma"},
    {7, "DELTA", 55, nullptr, "delta", "\\delta"},
    {8, "EPSILON", 56, nullptr, "epsilon", "\\epsilon"},
    {9, "ZETA", 57, nullptr, "zeta", "\\zeta"},
    {10, "ETA", 58, nullptr, "eta", "\\eta"},
    {11, "IOTA", 59, nullptr, "iota", "\\iota"},
    {12, "KAPPA", 60, nullptr, "kappa", "\\kappa"},
    {13, "LAMBDA", 61, nullptr, "lambda", "\\lambda"},
    {14, "MU", 62, nullptr, "mu", "\\mu"},
    {15, "NU", 63, nullptr, "nu", "\\nu"},
    {16, "XI", 64, nullptr, "xi", "\\xi"},
    {17, "OMICRON", 65, nullptr, "o", "o"},
    {18, "RHO", 66, nullptr, "rho", "\\rho"},
    {19, "SIGMA", 67, nullptr, "sigma", "\\sigma"},
    {20, "TAU", 68, nullptr, "tau", "\\tau"},
    {21, "UPSILON", 69, nullptr, "upsilon", "\\upsilon"},
    {22, "PHI", 70, nullptr, "phi", "\\phi"},
    {23, "CHI", 71, nullptr, "chi", "\\chi"},
    {24, "PSI", 72, nullptr, "psi", "\\psi"},
    {25, "OMEGA", 73, nullptr, "omega", "\\omega"},
    {26, "BLANK", 0, "__", "text(__)", "\\text{__}"},
    {27, "DEGREES", 0, "\xC2\xB0", "\xC2\xB0", "\xC2\xB0"},
    {28, "ELLIPSIS", 75, nullptr, "...", "\\ldots"},
    {29, "RAISEDELLIPSIS", 75, nullptr, "cdots", "\\cdots"},
    {30, "CAPDELTA", 80, nullptr, "Delta", "\\Delta"},
    {31, "BOX", 0, "?", "square", "\\square"},
};

} // namespace

const MSpecialVariable* findSpecialVariable(char code)
{
    // Ordinary letters fall outside the range too: 'a' is 97 and gives null.
    if (code < 1 || code > 31)
        return nullptr;
    // Code 30 reads index 29, CAPDELTA. The pointer is to static storage and must not be freed.
    return &specialVariables[code - 1];
}
