#pragma once

class MMathList;
class MShape;

// The question text of the circle topics as one vertical list: a given measure's line, "Find " and the
// asked measure, a blank line under them when either is there (given and not empty), then a copy of the
// figure (when there is one).
MMathList circleQuestionText(const MMathList* find, const MShape* figure, const MMathList* given = nullptr);
