#pragma once

// Small sorts of two to four variables, sorted index orders, sortedness tests, a cyclic index and sign and
// parity tests. Doubles count as equal within areEqual (core/VnNumeric.h) and as zero below 1e-13; chars
// compare as signed bytes; strings as CString::Compare does.

class CString;
class MExpression;

void sort(int& a, int& b);
void sort(int& a, int& b, int& c);
void sort(int& a, int& b, int& c, int& d);
void sort(long& a, long& b);
void sort(long& a, long& b, long& c);
void sort(long& a, long& b, long& c, long& d);
void sort(char& a, char& b);
void sort(char& a, char& b, char& c);
void sort(char& a, char& b, char& c, char& d);
void sort(double& a, double& b, double& c);
void sort(double& a, double& b, double& c, double& d);
// The string's bytes in ascending signed order.
void sort(CString& text);
void sort(CString& a, CString& b);
void sort(CString& a, CString& b, CString& c);
void sort(CString& a, CString& b, CString& c, CString& d);
// Ascending by decimal value; false, with nothing moved, when one has no value.
bool sort(MExpression& a, MExpression& b, MExpression& c);
// Unlike the rest, descending: the greater value first. False, with nothing moved, when one has no value.
bool sort(MExpression& a, MExpression& b);
void swap(char& a, char& b);

// The indices 0..count-1 in ascending order of their values; equal values keep their index order.
void getSortedIndices(int* indices, long* values, int count);
void getSortedIndices(int* indices, double* values, int count);
// qsort comparators of (index, value) records.
int compareLongWithIndex(const void* x, const void* y);
int compareDoubleWithIndex(const void* x, const void* y);

bool isSorted(int* values, int count);
bool isSortedAscending(int* values, int count);
bool isSortedDescending(int* values, int count);

// The 1-based index b places after a on a cycle of n, in 1..n; 0 for n < 2.
int modAdd(int a, int b, int n);

int sign(int x);
int sign(long x);
int sign(double x);
// Whole numbers: both negative, both positive or both 0 (the int form keeps haveSameSign(0, -2) whole).
bool haveSameSign(int a, int b);
bool haveSameSign(long a, long b);
bool haveSameSign(const double& a, const double& b);
bool haveSameSign(MExpression a, MExpression b);
bool paritiesMatch(int a, int b);
bool paritiesMatch(long a, long b);
