#pragma once

#include "core/CString.h"

#include <QWidget>

class MQuestion;
class VnPainter;

// One question shown large in the presentation window: optionally its set's directions above it, with or
// without its number, answers revealed or hidden, and ruled lines for showing work. The question is not
// owned. The panel paints no background: its frame does.
class MPresentationViewWidget : public QWidget
{
    Q_OBJECT
    Q_MOC_INCLUDE("document/MQuestion.h")

public:
    explicit MPresentationViewWidget(QWidget* parent = nullptr);

    void paintInto(VnPainter& painter, int width, int height);
    MQuestion* question() const { return m_question; }
    int zoom() const { return m_zoom; }
    // The zoom of the last paint: the chosen one, or less where the question would not fit the panel.
    int shownZoom() const { return m_shownZoom; }
    bool printsNumber() const { return m_printNumber != 0; }
    bool showsLines() const { return m_showLines != 0; }
    bool showsAnswers() const { return m_showAnswers != 0; }
    CString const& directions() const { return m_directions; }
    // The y of every work line drawn by the last paint, twips, with the x range of each.
    struct WorkLine
    {
        int y;
        int x1;
        int x2;
    };
    QList<WorkLine> const& lastWorkLines() const { return m_lastWorkLines; }

public Q_SLOTS:
    void setQuestion(MQuestion* pQuestion);
    void setPrintNumber(int printNumber);
    void setDirections(CString directions);
    void setZoom(int zoom);
    void showLines(int show);
    void showAnswers(int show);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MQuestion* m_question = nullptr; // not owned
    int m_zoom = 100;
    int m_shownZoom = 100;
    int m_printNumber = 1;
    CString m_directions;
    int m_showLines = 0;
    int m_showAnswers = 0;
    QList<WorkLine> m_lastWorkLines;
};
