#pragma once

class MMathList;
class MShape;

// The question text of the circle topics as one vertical list: "Find " and the asked measure with a blank
// line under it when find is given and not empty, then a copy of the figure (when there is one).
MMathList circleQuestionText(const MMathList* find, const MShape* figure);
