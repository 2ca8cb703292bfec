#pragma once

class MExpression;

// Random ingredients of the algebra builders: variable letters, random numbers of a number type with an
// integer image of their value, and random primes, composites and divisors. Draws are vnRand.
//
// Number types (the kinds of getRand): 1 decimal, 2 fraction or mixed number, 3 integer, 4 mixed number,
// 505 fraction; any other gives the illegal node.

// Single variable letters, weighted by repetition: x 4 of 14, n 3 of 14, a b m k v r p 1 of 14 each.
inline constexpr const char* kSingleLetterPool = "xxxxnnnabmkvrp";
inline constexpr const char* kLetterPairPool = "xyxyxyxymnabuv";
inline constexpr const char* kLetterTriplePool = "xyzabcmnppqrhjkmpqxyzxyzxyz";
inline constexpr const char* kLetterQuadruplePool = "xyzwabcdxyzwuvwx";

// The parse of the one-letter text: how every variable of the kit is made.
MExpression letterExpression(char letter);

// One random group of the letters (consecutive groups of two, three or four); a null or empty string, or
// one whose length is no multiple of the group size, draws from the pool of that size instead.
void getRandVarPair(MExpression& first, MExpression& second, const char* letters);
void getRandVarTriple(MExpression& first, MExpression& second, MExpression& third, const char* letters);
void getRandVarQuad(MExpression& first, MExpression& second, MExpression& third, MExpression& fourth,
                    const char* letters);

// One random letter of the string (of the single-letter pool when it is null or empty). Under the "prefer
// x" preference, read once per call, a null or empty string or one holding x gives x.
MExpression getRandVarExp(const char* letters);
char getRandVariable(const char* letters);
// The same, whatever the preference.
MExpression getRandVarExpOriginal(const char* letters);
char getRandVariableOriginal(const char* letters);

// Number types from the index of a number-format option: 0 3 1 1 1 ... / 3 1 2 4 505 ... / 3 505 1 1 1 ...
int convertQelNumType(int index);
int convertPreAlgebraNumType(int index);
int convertAlgebra2NumType(int index);
// An index of the first table as one of the second: 1 becomes 4, 2 becomes 1, others stay.
void convertNumTypeFromQelToPreAlgebra(int& index);

// getRand(low, high, numberType, nonZero, excluded, denominator, decimals), with the drawn value times
// 1000 truncated toward zero in valueTimes1000 (0 for the illegal node).
MExpression getRandEx(long low, long high, int numberType, int& valueTimes1000, int nonZero, int excluded,
                      int denominator, int decimals);
MExpression getRandomEx(long low, long high, int numberType, int& valueTimes1000, int nonZero, int excluded,
                        int denominator, int decimals);

// A prime up to the bound from 2, 3, 5, ... 109; 2 without a draw below 4.
int getRandPrime(int bound);
// A composite up to the bound from 4, 6, 8, ... 72; 4 without a draw below 7.
int getRandComposite(int bound);
// A divisor of n from 2 up to n (and 1 with includeOne); one candidate comes without a draw; 1 below 2.
int getRandFactor(int n, int includeOne);
