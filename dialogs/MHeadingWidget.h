#pragma once

#include <QFrame>

class MHeading;
class QRectF;
class VnPainter;

// A worksheet heading on a strip of white page with a soft shadow over a grey backdrop: the live preview
// of the heading dialog. The heading is not owned and must outlive the widget or be replaced first.
class MHeadingWidget : public QFrame
{
    Q_OBJECT

public:
    explicit MHeadingWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void paintInto(VnPainter& painter, int width, int height);
    MHeading* heading() const { return m_heading; }

public Q_SLOTS:
    void setHeading(MHeading* pHeading);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MHeading* m_heading = nullptr; // not owned
};

// The shadow round a sheet of paper on screen, in device pixels: `rings` one-pixel rings outside paper,
// each more rounded (up to 20 pixels times the ratio) and fainter than the one inside it.
void vnDrawPaperShadow(VnPainter& painter, QRectF const& paper, int rings, double pixelRatio, bool dark);
// The backdrop behind pages on screen: a grey horizontal gradient across the width.
void vnFillPageBackdrop(VnPainter& painter, int width, int height, bool dark);
