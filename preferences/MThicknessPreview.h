#pragma once

#include "document/shell/MLightBackgroundFrame.h"

#include <QtCore/QSize>

#include <memory>

class MRidorevaElement;

// The small diagram beside the line-thickness choice: one owned element drawn centred at its true size.
// The full printable viewer lives in a layer above the preferences, so the page has this lean one.
class MThicknessPreview : public MLightBackgroundFrame
{
    Q_OBJECT

public:
    explicit MThicknessPreview(QWidget* parent = nullptr);
    ~MThicknessPreview() override;

    MRidorevaElement* element() const { return m_element.get(); }
    // Takes the element over, deleting the one held before; null is refused.
    void setRidorevaElement(MRidorevaElement* element);
    QSize sizeHint() const override;

    // Pixels the size hint adds on each side of the element.
    int m_margin = 10;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<MRidorevaElement> m_element;
    QSize m_pixelSize{50, 50};
};
