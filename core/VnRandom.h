#pragma once

class CString;
class MMinStdEngine;

// Random choices for generators, figures and the problem kit. Every source of them belongs to the calling
// thread and follows its vnSrand, so a thread seeded with vnSrand(s) always makes the same choices, and
// generation threads neither contend for a source nor share a sequence. A thread that never seeds gets a
// seed of its own at its first draw. Behind the choices stand:
// - the standard generator (vnRand), which nearly everything draws from;
// - minimal-standard engines (MMinStdEngine): one for getStdRandom and scramble, one for the weighted
//   choices of the problem kit. vnSrand gives them a pending seed; seedStdRandom and seedRandWithWeights
//   replace it.
// Below, "vnRand mod n" is the remainder of a draw divided by n.

const int VN_RAND_MAX = 2147483647;

// Seeds the calling thread's standard generator and its two engines; generation threads call it before
// they generate.
void vnSrand(unsigned seed);
// The next value of the calling thread's standard generator, 0 to VN_RAND_MAX.
int vnRand();
// vnSrand(hour * minute + second * millisecond) of the current local time; main calls it at start.
void seedRandomNumberGenerator();

// low when low >= high; otherwise low + (vnRand mod (high - low + 1)), both ends included, drawn again
// while 0 when nonZero is set.
int getRand(int low, int high, int nonZero = 0);
int getRandom(int low, int high, int nonZero = 0);
// The same draw that also avoids excluded (0 excludes nothing); for low >= high the result is low.
// False, with result low, when the range holds no allowed value: the draw never spins.
bool getRandAvoiding(int low, int high, int nonZero, int excluded, int& result);

// The next getStdRandom of the calling thread applies the seed.
void seedStdRandom(unsigned seed);
// As getRand, drawn from the calling thread's minimal-standard engine.
int getStdRandom(int low, int high, int nonZero = 0);
// Shuffles in place: element i swaps with getStdRandom(i, count - 1) for i from 0 to count - 2.
void scramble(int* values, int count);

// (vnRand mod 100) < percent.
bool meetsChance(int percent);
CString pickRandomString(const CString& a, const CString& b);
CString pickRandomString(const CString& a, const CString& b, const CString& c);
CString pickRandomString(const CString& a, const CString& b, const CString& c, const CString& d);
// About normal around centre with that spread (a sum of twelve draws), rounded to a multiple of step,
// halves away from zero; a step of 0 leaves it unrounded.
double fastGetRandomNormal(double spread, double centre, double step);

// The calling thread's engine of the problem kit's weighted choices.
MMinStdEngine& weightedChoiceEngine();
// The next weighted choice of the calling thread applies the seed.
void seedRandWithWeights(unsigned seed);
