#pragma once

#include <QtWidgets/QWidget>

class MMathList;
class MMathListWidget;
class MRidorevaGraph;
class QString;

// What the graph windows share: their custom widgets and previews.

// The dialog's child of that object name, or a new one of that name when the form built none.
template <class Widget>
Widget* vnFindOrMakeChild(QWidget* dialog, const char* name)
{
    auto* found = dialog->findChild<Widget*>(QString::fromLatin1(name));
    if (found)
        return found;
    auto* made = new Widget(dialog);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// A preview at 120 % with 5 pixels around the drawing, centred.
void vnSetUpGraphPreview(MMathListWidget* preview);
// The placeholder text, a blank line and the graph (taken over), the graph first when graphBelow is 0.
MMathList vnGraphPreviewList(const QString& placeholder, MRidorevaGraph* graph, int graphBelow);
