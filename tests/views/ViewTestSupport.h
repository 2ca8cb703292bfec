#pragma once

#include "TestSupport.h"
#include "core/CRect.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/VnTestTopics.h"
#include "document/shell/MGlobalObject.h"
#include "views/MScreenAssignment.h"
#include "views/MScreenPage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>

#include <memory>

// g's document emptied and set to Letter with one-inch and half-inch margins.
inline MDocument& freshViewDocument(QPageSize::PageSizeId size = QPageSize::Letter)
{
    MDocument& document = *g.document();
    document.removeAll();
    document.init();
    document.setPageSizeId(size);
    document.setMargins(CRect(720, 720, 720, 720));
    return document;
}

// A set of n test questions appended to g's document.
inline TestTopicGenerator* addViewSet(int questions, const char* directions, int firstN = 1)
{
    TestTopicGenerator* set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
    set->setDirections(CString(directions));
    for (int i = 0; i < questions; ++i)
        set->addQuestion(makeTestQuestion(1, firstN + i));
    g.document()->generators().AddTail(set);
    return set;
}

// A shown view of g's document after it was renumbered and laid out.
inline std::unique_ptr<MScreenAssignment> shownView()
{
    g.document()->renumberGenerators();
    auto view = std::make_unique<MScreenAssignment>();
    view->docChanged();
    view->resize(view->sizeHint().expandedTo(QSize(900, 1200)));
    view->show();
    QCoreApplication::processEvents();
    return view;
}

// A new view of g's document in the scroll area, which owns it and sizes it as the main window's does.
inline MScreenAssignment* viewInScrollArea(QScrollArea& area, QSize size)
{
    auto* view = new MScreenAssignment;
    area.setWidget(view);
    area.setWidgetResizable(true);
    area.resize(size);
    return view;
}

// The view pixel a few pixels inside the question's top-left corner.
inline QPoint insideQuestion(MScreenAssignment& view, MQuestion* question)
{
    return view.getPixelPos(question->m_outputLocation) + QPoint(4, 4);
}

inline void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint position,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(position), widget->mapToGlobal(QPointF(position)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

inline void click(QWidget* widget, QPoint position, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, position, modifiers);
    sendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, position, modifiers);
}

// Where pictures of the tests go: "views-pictures" in the run's own folder.
inline QString viewPicturePath(QString const& name)
{
    return QDir(vnArtefactFolder(QStringLiteral("views-pictures"))).filePath(name);
}
