#pragma once

#include "core/CString.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

// Geometric notation as small figures in twips around italic letters, set inline on the text baseline
// (alignment mode 3, the figure's y = 0 on the baseline, the letters' baseline starting at x = 0). Each
// figure but the congruence sign carries its edit text in the bracket syntax of math-list text
// ('[segment AB]'), which reads back to an equal figure. Every list returned holds exactly one object.

// The bar over letters, with arrowheads at the right and/or left end.
MMathList addLineOrRaySymbol(const MMathList& letters, int arrowAtRight, int arrowAtLeft);
MMathList writeUsingNotationForSegment(CString letters);
MMathList writeUsingNotationForRay(CString letters);
MMathList writeUsingNotationForLine(CString letters);
MMathList formatSegmentName(CString letters);
// The bare letters (the measure of segment AB is written AB).
MMathObject formatSegmentMeasure(CString letters);
// The arc over the letters, after the italic prefix when there is one ("m" measure, "l" length).
MMathList formatArcName(CString letters, CString prefix);
MMathList formatArcName(char letter);
// The angle sign and letters, with an italic "m" in front when measure is set.
MMathList formatAngleName(CString letters, int measure);
MMathList formatAngleName(char letter, int measure);
MMathList formatTriangleName(CString letters);
MMathList formatCircleName(const CString& letters);
MMathList formatCircleName(char letter);
// The sign ≅ in the symbol family; no edit text.
MMathObject getCongruentSymbol();
// One letter naming a line: italic "Times New Roman" of the size (points) and colour (0x00BBGGRR).
MMathObject formatLineNameLetter(char letter, int pointSize, unsigned int colour);

// Lets math-list text read the notation blocks; called once at start-up.
void installNotationWriters();
