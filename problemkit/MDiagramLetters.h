#pragma once

#include "core/CString.h"

#include <cstddef>

// Random capital letters for the points of a figure: runs of consecutive letters, ascending or (30 % of the
// time) descending, never O, never a letter twice, never a letter of the exclusion text (compared in upper
// case). Draws come from the thread's standard generator (vnRand).

// One run of count letters. A request that no run can meet (a count outside 0..14, an exclusion with a
// repeated letter, or one that blocks every run) gives the empty text without drawing.
CString getRandomDiagramLetters(int count, CString exclusion);
// Two to four runs that share no letter with each other or with the exclusion text. A request whose counts
// add up to more than 25 or that no runs can meet (found before drawing) leaves the outputs as they were.
void getRandomDiagramLetters(int count1, CString& group1, int count2, CString& group2, CString exclusion);
void getRandomDiagramLetters(int count1, CString& group1, int count2, CString& group2, int count3,
                             CString& group3, CString exclusion);
void getRandomDiagramLetters(int count1, CString& group1, int count2, CString& group2, int count3,
                             CString& group3, int count4, CString& group4, CString exclusion);

int hasDuplicateCharacters(CString text);
// The first character moved to the end.
CString rotateLeft(CString text);
// "triangle", "quadrilateral", "pentagon", "hexagon", "octagon"; 7, 9, 10 and 12 sides by name only when
// asked for (nameAll or the matching flag), else "%i-gon"; empty below 3.
CString namePolygon(int sides, int nameAll, int nameHeptagon, int nameNonagon, int nameDecagon,
                    int nameDodecagon);

// One of six fixed triangle letter sets (vertices ABC with sides cab, XYZ/zxy, RST/trs, DEF/fde, PQR/rpq,
// HPK/khp: side i is named by the lower-case letter of its opposite vertex), turned at random. Each array
// holds at least four bytes (three letters and a zero); a null pointer is skipped.
void getRandomTriangleLetters(char* sideNames, char* vertexNames);
// Turns a triangle's vertex and side letters together, so each side keeps the name of its opposite vertex.
void randomizeTriangleSideAndAngleNames(char* sideNames, char* angleNames);

// The array forms check the four bytes at compile time.
template <std::size_t Sides, std::size_t Vertices>
void getRandomTriangleLetters(char (&sideNames)[Sides], char (&vertexNames)[Vertices])
{
    static_assert(Sides >= 4 && Vertices >= 4, "triangle letters need three letters and a terminating zero");
    getRandomTriangleLetters(static_cast<char*>(sideNames), static_cast<char*>(vertexNames));
}
