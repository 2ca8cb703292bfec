#pragma once

// Numeric chores of the whole system: the tolerant comparison by which computed values count as equal or
// whole, rounding (halves always go away from zero), factors and primes, counting formulas, small minima
// and maxima, twips conversions and the step of graph scales. `long` is 64 bits on every target platform.
// Results that cannot be represented give the documented failure value, never a wrapped number.

inline constexpr double vnPi = 3.14159265358979323846;

// -threshold < a - b < threshold.
bool areWithinThreshold(const double& a, const double& b, double threshold);
// |a - b| below max(1e-13, |a + b| * epsilon * factor), or below the smallest normal double.
bool areEqual(const double& a, const double& b, double factor = 4);
// x is equal (by areEqual) to the nearest 32-bit integer; false outside the 32-bit range.
bool isInteger(double x, double factor);
// The same for 64-bit integers.
bool isLong(double x, double factor);
// x is exactly an int divisible by n; false for n == 0.
bool isMultipleOf(double x, int n);
bool isFinite(const double& x);

// Conversions to integers saturate at the type's limits; NaN gives 0.
int roundToInt(double x);
long roundToLong(double x);
// To the nearest 1/n; a value less than a millionth (in units of 1/n) below a half rounds away from zero
// too. n == 0 leaves x unchanged.
double round(double x, int n);
int roundDown(double x);
int roundUp(double x);
long longRoundDown(double x);
long longRoundUp(double x);
// A step of 0 leaves the value unchanged.
double roundToNearestMultiple(double x, double step);
int roundToNearestMultipleInt(int a, int b);
long roundToNearestMultipleLong(long a, long b);
double roundToSignificantFigures(double x, int digits);
int inchesToTWIPS(double inches);
int millimetersToTWIPS(double millimeters);
// a * b / c rounded half away from zero; -1 when c is 0 or the quotient does not fit in an int.
int MulDiv(int a, int b, int c);

// Greatest common factor of |a| and |b|, positive; 1 when either is 0 (or when it would not fit).
long GCF(long a, long b);
// Greatest perfect-square factor of |n|; 1 when |n| < 4.
long GPSF(long n);
// The smallest prime above n; 2 below 2; 0 when no larger prime fits in 64 bits.
long getNextPrime(long n);
// Meaningful for n >= 2.
bool isPrime(long n);
// n choose r (0 choose 0 is 1); 0 when r > n, r < 0 or the result does not fit in 64 bits.
long numberCombinations(long n, long r);
// n (n-1) ... (n-r+1); 1 for r == 0; 0 when r > n, n <= 0, r < 0 or the result does not fit.
long numberPermutations(long n, long r);
// n!; 0 for negative n and above 20 (which overflows).
long factorialInt(long n);

// Swaps a and b when a > b.
void sort(double& a, double& b);
void sortDescending(int* values, int count);
// qsort comparators: ints descending, chars (signed) ascending.
int compareIntsDescending(const void* x, const void* y);
int compareChar(const void* x, const void* y);
// Index of value in an ascending array, or -1.
int binarySearch(int* values, int count, int value);
// Over the first count values; 0 when count < 1.
double minimum(double* values, int count);
double maximum(double* values, int count);
int minimum(int* values, int count);
int maximum(int* values, int count);
// Folding left to right; each step keeps the first operand when it is greater (smaller), else the second.
double maximum(double a, double b);
double maximum(double a, double b, double c);
double maximum(double a, double b, double c, double d);
double maximum(double a, double b, double c, double d, double e);
double minimum(double a, double b);
double minimum(double a, double b, double c);
double minimum(double a, double b, double c, double d);
double minimum(double a, double b, double c, double d, double e);

// 32-bit rotations by n modulo 32.
int leftRotate(int x, unsigned char n);
int rightRotate(int x, unsigned char n);
// base^exponent modulo m, base taken as unsigned; a reduced base of 0 or 1 is returned at once. 0 for m == 0.
unsigned powMod(int base, unsigned exponent, unsigned m);
// A convenient step for a graph scale holding x (200 -> 200, 150 -> 50, 3.75 -> 0.25); -1 when there is none.
double getGraphPrecision(double x);
