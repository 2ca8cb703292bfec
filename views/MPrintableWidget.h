#pragma once

#include "core/CPoint.h"
#include "document/shell/MLightBackgroundFrame.h"

#include <QFrame>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class MMathList;
class MNumber;
class MPrintable;
class MRidorevaElement;
class MTerm;
class VnPainter;

// Shows one printable object centred on a light panel at a zoom, with an optional outline of its size
// box. Panning by dragging, zooming with the wheel and toggling the outline with a right click are
// available when enabled (all off at first).
class MPrintableWidget : public MLightBackgroundFrame
{
    Q_OBJECT
    Q_MOC_INCLUDE("math/engine/MNumber.h")
    Q_MOC_INCLUDE("math/engine/MTerm.h")
    Q_MOC_INCLUDE("math/typeset/MMathList.h")
    Q_MOC_INCLUDE("ridoreva/elements/MRidorevaElement.h")

public:
    explicit MPrintableWidget(QWidget* parent = nullptr);
    ~MPrintableWidget() override;

    MPrintable* object() const { return m_object; }
    int zoom() const { return m_zoom; }
    bool drawBoundingBox() const { return m_drawBoundingBox; }
    bool drawGrid() const { return m_drawGrid; }
    CPoint offset() const { return m_offset; }

    bool isUserDragEnabled() const { return m_userDrag; }
    bool isUserDragZoom() const { return m_userZoom; }
    bool isUserBoundingBox() const { return m_userBoundingBox; }
    void enableUserDrag(bool on = true) { m_userDrag = on; }
    void enableUserZoom(bool on = true) { m_userZoom = on; }
    void enableUserBoundingBox(bool on = true) { m_userBoundingBox = on; }

    // Sets the scale, measures the object and draws it centred on the painter's device (or, without
    // one, on this widget's area). Returns the object's size in device pixels; sizeText, when given,
    // receives the size box as text.
    QSize drawTo(VnPainter* painter, bool applyOffset, QString* sizeText);
    QSize sizeHint() const override;

    // Pixels the size hint adds on each side of the object. A holder sets it directly, then calls
    // updateGeometry().
    int m_margin = 50;

public Q_SLOTS:
    // Shows the object without owning it: it must outlive its display. Null shows the own math list.
    void setObject(MPrintable* object);
    // Copies, shown until the next object.
    void setNumber(MNumber const& num);
    void setTerm(MTerm const& term);
    void setMathList(MMathList const& list);
    // Takes the element over, deleting the one held before; null is refused.
    void setRidorevaElement(MRidorevaElement* pElement);
    void setZoom(int zoom = 100);
    void setDrawBoundingBox(bool draw = true);
    void setDrawGrid(bool draw = true);
    // A bitmap at the zoom with a margin of 0.05 inch.
    void copyToClipboard();
    // Asks for a file name and writes the object's SVG there (writeSVG), saying why when it cannot.
    void saveSVG();

public:
    // Writes the SVG whole through a save file, or not at all (the old file stays); false without an object.
    bool writeSVG(QString const& path, QString* reason = nullptr) const;

public Q_SLOTS:

Q_SIGNALS:
    void sizeChanged(QString const& size);
    void zoomChanged(int zoom);
    void drawBoundingBoxChanged(bool draw);
    void drawGridChanged(bool draw);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateSize();
    void panTo(QPointF const& position);

    std::unique_ptr<MNumber> m_ownNumber;
    std::unique_ptr<MTerm> m_ownTerm;
    std::unique_ptr<MMathList> m_ownMathList;
    std::unique_ptr<MRidorevaElement> m_ownedElement;
    MPrintable* m_object = nullptr; // the current object: one of the above or the caller's
    int m_zoom = 100;
    bool m_drawBoundingBox = false;
    bool m_drawGrid = false;
    bool m_userDrag = false;
    bool m_userZoom = false;
    bool m_userBoundingBox = false;
    CPoint m_offset;             // panning, logical units (y upward)
    int m_deviceResolution = 96; // refreshed at every paint
    QSize m_pixelSize{50, 50};   // from the last measurement
    bool m_panning = false;
    QPoint m_pressPosition;
    CPoint m_offsetAtPress;
};
