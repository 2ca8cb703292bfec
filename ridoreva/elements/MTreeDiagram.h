#pragma once

class MExpression;
class MMathFigure;
class MShape;

// The picture of an expression tree: a bubble per node in the colour of its simplification status,
// children hanging below their parent. The shapes are new and owned by the caller.
MShape* buildTreeDiagram(const MExpression& expression);
// The diagram with the typeset expression above it and a dashed rule between them.
MShape* buildTreeDiagramWithOutputForm(const MExpression& expression);
// What the expression's tree-diagram hook calls.
MMathFigure* buildTreeDiagramFigure(const MExpression& expression, bool withOutputForm);

// Colours (0x00BBGGRR) of the statuses: factored blue, simplified green, anything else black.
unsigned treeDiagramColour(int status);
