#pragma once

#include "document/shell/MLightBackgroundFrame.h"

#include <QtCore/QList>
#include <QtCore/QSize>

class MQuestion;
class MQuestionWidget;
class QVBoxLayout;

// The sample strip of an options dialog: question widgets stacked on a panel that stays light. It tells
// how much room its first n widgets need, for the dialog's first sizing.
class MPreviewWidget : public MLightBackgroundFrame
{
    Q_OBJECT

public:
    explicit MPreviewWidget(QWidget* parent = nullptr);

    QSize sizeQuestions(int n) const;
    QList<MQuestionWidget*> const& questionWidgets() const { return m_widgets; }
    QVBoxLayout* boxLayout() const { return m_layout; }

public Q_SLOTS:
    // The strip's layout takes the widget; one already in the strip is ignored.
    void addWidget(MQuestionWidget* pWidget);
    // Indices outside the strip are ignored; null empties the widget.
    void setQuestion(int index, MQuestion* pQuestion);

private:
    QVBoxLayout* m_layout;
    QList<MQuestionWidget*> m_widgets;
};
