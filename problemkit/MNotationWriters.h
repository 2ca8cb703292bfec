#pragma once

#include "core/CString.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

class MLabel;

// Geometric notation as figures: letters in italics under a bar, an arrow or an arc, after an angle,
// triangle or circle sign. Each figure carries its edit text in the bracket syntax of math-list text
// ('[segment AB]'), which reads back to the same figure.
MMathList writeUsingNotationForLine(CString letters);
MMathList writeUsingNotationForRay(CString letters);
MMathList writeUsingNotationForSegment(CString letters);
MMathObject formatSegmentMeasure(CString letters);
// prefix "m" (measure), "l" (length) or empty (the name).
MMathList formatArcName(CString letters, CString prefix);
MMathList formatAngleName(CString letters, int measure);
MMathList formatCircleName(const CString& letter);
MMathList formatTriangleName(CString letters);
MMathObject getCongruentSymbol();

// Lets math-list text read the notation blocks; called once at start-up.
void installNotationWriters();
