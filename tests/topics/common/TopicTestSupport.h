#pragma once

#include "core/CArchive.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MTriangle.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <vector>

// The last bytes an object's Serialize writes: the topic's options after the base record.
template <class Set>
QByteArray trailingArchiveBytes(Set& set, int count)
{
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    return bytes.right(count);
}

// The text of a choice or question list, objects joined.
inline QString listText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString(list[i]->print());
    return text;
}

// The figure a one-object list holds, or null.
inline MShape* listShape(const MMathList& list)
{
    return list.count() > 0 && list[0] ? dynamic_cast<MShape*>(list[0]->getFigure()) : nullptr;
}

// A triangle as a figure copy holds it (the copy keeps the sides, not the class): the vertices are the
// starts of the first three segments. False when the shape has fewer.
inline bool triangleOfShape(const MShape& shape, MTriangle& out)
{
    MPoint vertices[3];
    int found = 0;
    for (int i = 0; i < shape.count() && found < 3; ++i) {
        if (auto* side = dynamic_cast<MLineSegment*>(shape.getElement(i)))
            vertices[found++] = side->getPoint1();
    }
    if (found < 3)
        return false;
    out = MTriangle(vertices[0], vertices[1], vertices[2], CString());
    return true;
}

// The choices a question shows, 0 first.
inline std::vector<MMathList> shownChoices(const MExpQuestion& question, int slots)
{
    std::vector<MMathList> out;
    for (int i = 0; i < slots; ++i) {
        MMathList choice;
        if (question.getChoice(i, choice))
            out.push_back(choice);
    }
    return out;
}
