#pragma once

#include <QtCore/QRect>
#include <QtWidgets/QWidget>

class MQuestion;

// Paints one question at a zoom, sized exactly to the question's ink with a small band above it.
class MQuestionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MQuestionWidget(QWidget* parent = nullptr);

    // 2 pixels at zoom 100, scaled with the zoom.
    int topPadding() const;
    void updateTrueRect();
    int zoom() const { return m_zoom; }
    MQuestion* question() const { return m_question; }

    QSize sizeHint() const override;

public Q_SLOTS:
    // Not owned; null clears the widget.
    void setQuestion(MQuestion* pQuestion);
    void setZoom(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_zoom = 100;
    QRect m_trueRect;
    MQuestion* m_question = nullptr;
};
