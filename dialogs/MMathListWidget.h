#pragma once

#include <QWidget>

#include <memory>

class MMathList;
class VnPainter;

// Paints one math list on a plain background with padding, alignment flags and a zoom: the live preview
// of the directions dialog. Keeps its own copy of the list.
class MMathListWidget : public QWidget
{
    Q_OBJECT

public:
    // Alignment flags, applied in this order so that a later flag of the same direction wins.
    enum Alignment
    {
        alignLeft = 1,
        alignRight = 2,
        alignHCentre = 4,
        alignTop = 8,
        alignBottom = 0x20,
        alignVCentre = 0x40,
    };

    explicit MMathListWidget(QWidget* parent = nullptr);
    ~MMathListWidget() override;

    QSize sizeHint() const override;
    void paintInto(VnPainter& painter, int width, int height);
    MMathList const& list() const { return *m_list; }
    unsigned backgroundColor() const { return m_background; }

public Q_SLOTS:
    void setList(MMathList const& list);
    void setAlignment(int laAlignment);
    void setZoom(int zoom);
    void setPadding(int padding);
    // A QRgb; its alpha is ignored.
    void setBackgroundColor(unsigned int color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned m_background = 0xFFFFFFFF;
    int m_padding = 4;
    int m_alignment = alignLeft | alignTop;
    int m_zoom = 100;
    std::unique_ptr<MMathList> m_list;
};
