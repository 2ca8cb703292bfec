#pragma once

class MExpression;
class MMathList;
class MShape;

// Developer aids that build math lists of figures; none is part of the user's output.

// Recolours every figure (type 1208) of the list with rgb given as Qt's 0xRRGGBB; the figures keep their
// alpha. Returns the number of objects in the list.
int passColorIntoMathList(MMathList& list, unsigned rgb);

// Each figure rendered alone at 72 dots per inch, compared pixel by pixel; 1000000 when the images differ
// in size or a figure is missing.
double averagePixelDiff(const MShape* a, const MShape* b);

// The tree of e, the mode's name over an arrow, the tree of e simplified in the mode and, when given, the
// desired answer's tree, in a modal viewer at zoom flag.
void displayTreeBeforeAndAfter(const MExpression& e, int mode, int flag, const MExpression* desired);
void displayTreeBeforeAndAfter(const MExpression& e, const MExpression* desired, int mode, int flag);

// The list that displayTreeBeforeAndAfter shows.
MMathList treeBeforeAndAfterList(const MExpression& e, int mode, const MExpression* desired);
