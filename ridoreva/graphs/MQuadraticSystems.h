#pragma once

// The real common points of two quadratic relations A x^2 + D x + C y^2 + E y + F = 0 (two conics, a conic
// and a line, or ten coefficients, always A1, D1, C1, E1, F1, A2, D2, C2, E2, F2), found by eliminating a
// variable or both squares, solving the one equation left exactly and substituting back. Each point goes
// into the caller's set as an ordered pair, held once. The functions return 1 when the system was handled
// (the set then holds every real common point found, perhaps none) and 0 when it was not (the set as it
// was). They open no window and keep no state, so they run on any thread.

class MConicSection;
class MExpression;
class MLinearEquation;
class MMathSet;
class MSolutionSet;

int solveSystemOfQuadraticRelations(MMathSet& result, const MConicSection& first,
                                    const MConicSection& second);
// The line p x + q y = s as the relation 0 x^2 + p x + 0 y^2 + q y - s.
int solveSystemOfQuadraticRelations(MMathSet& result, const MConicSection& conic,
                                    const MLinearEquation& line);
int solveSystemOfQuadraticRelations(MMathSet& result, MExpression a1, MExpression d1, MExpression c1,
                                    MExpression e1, MExpression f1, MExpression a2, MExpression d2,
                                    MExpression c2, MExpression e2, MExpression f2);

// The x parts proportional: a combination leaves a quadratic in y.
int helpSolveSOQRAllXEliminate(MMathSet& result, MExpression a1, MExpression d1, MExpression c1,
                               MExpression e1, MExpression f1, MExpression a2, MExpression d2, MExpression c2,
                               MExpression e2, MExpression f2);
// The y parts proportional: a combination leaves a quadratic in x.
int helpSolveSOQRAllYEliminate(MMathSet& result, MExpression a1, MExpression d1, MExpression c1,
                               MExpression e1, MExpression f1, MExpression a2, MExpression d2, MExpression c2,
                               MExpression e2, MExpression f2);
// The squares proportional: a combination leaves a line, intersected with both relations.
int helpSolveSOQRSquaresEliminate(MMathSet& result, MExpression a1, MExpression d1, MExpression c1,
                                  MExpression e1, MExpression f1, MExpression a2, MExpression d2,
                                  MExpression c2, MExpression e2, MExpression f2);
// The first relation without x^2, solved for x and put into the second; 0 (logged) when it has no x term.
int helpSolveSOQRNoXSquared(MMathSet& result, MExpression d1, MExpression c1, MExpression e1, MExpression f1,
                            MExpression a2, MExpression d2, MExpression c2, MExpression e2, MExpression f2);
// The first relation without y^2, solved for y; 0 (logged) when it has no y term.
int helpSolveSOQRNoYSquared(MMathSet& result, MExpression a1, MExpression d1, MExpression e1, MExpression f1,
                            MExpression a2, MExpression d2, MExpression c2, MExpression e2, MExpression f2);
// The points of both relations at the known values; the result becomes their common points.
int helpSolveSOQRGivenY(MMathSet& result, MSolutionSet& ys, MExpression a1, MExpression d1, MExpression c1,
                        MExpression e1, MExpression f1, MExpression a2, MExpression d2, MExpression c2,
                        MExpression e2, MExpression f2);
int helpSolveSOQRGivenX(MMathSet& result, MSolutionSet& xs, MExpression a1, MExpression d1, MExpression c1,
                        MExpression e1, MExpression f1, MExpression a2, MExpression d2, MExpression c2,
                        MExpression e2, MExpression f2);
// g w^2 + h w + (p v^2 + q v + f) = 0 solved for w at the known v; the pairs (v, w) when valueIsX, else
// (w, v), go into the set.
int helpSolveSOQRBacksubstitueOnce(MMathSet& into, int valueIsX, const MExpression& v, const MExpression& p,
                                   const MExpression& q, const MExpression& g, const MExpression& h,
                                   const MExpression& f);
// The real solutions of a t^2 + b t + c = 0 (linear when a is 0); a zero discriminant gives one.
MSolutionSet solveLinearOrQuadraticForRealSolutions(const MExpression& a, const MExpression& b,
                                                    const MExpression& c);
void simplifyAll(int mode, MExpression& e1, MExpression& e2, MExpression& e3, MExpression& e4,
                 MExpression& e5, MExpression& e6, MExpression& e7, MExpression& e8, MExpression& e9,
                 MExpression& e10);
void simplifyAll(int mode, MExpression& e1, MExpression& e2, MExpression& e3, MExpression& e4,
                 MExpression& e5);
