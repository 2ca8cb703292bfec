#include "topics/circle-angles-segments/MCircleQuestionText.h"

#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MShape.h"

MMathList circleQuestionText(const MMathList* find, const MShape* figure)
{
    auto* lines = new MVerticalList;
    if (find && find->count() > 0) {
        MMathList line(MMathObject("Find "));
        line.append(*find);
        lines->append(line);
        lines->append(MMathObject(" "));
    }
    if (figure)
        lines->append(MMathObject(*figure));
    return MMathList(MMathObject(lines));
}
