/*
 * Stacks a circle question's optional text lines above its figure and returns the stack as one
 * math object.
 */
#include "topics/circle-angles-segments/MCircleQuestionText.h"

#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MShape.h"

MMathList circleQuestionText(const MMathList* find, const MShape* figure, const MMathList* given)
{
    auto* lines = new MVerticalList;
    // A null list and an empty one both count as absent, so neither leaves a bare "Find " or a
    // blank line above the figure.
    const bool hasGiven = given && given->count() > 0;
    const bool hasFind = find && find->count() > 0;
    if (hasGiven)
        lines->append(*given);
    if (hasFind) {
        MMathList line(MMathObject("Find "));
        line.append(*find);
        lines->append(line);
    }
    if (hasGiven || hasFind)
        lines->append(MMathObject(" "));
    if (figure)
        lines->append(MMathObject(*figure));
    return MMathList(MMathObject(lines));
}
