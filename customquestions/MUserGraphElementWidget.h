#pragma once

#include "document/shell/VnColorScheme.h"
#include "ridoreva/graphs/MUserGraphElement.h"

#include <QtGui/QIcon>
#include <QtWidgets/QWidget>

#include <array>

class MSystemWatcher;
class Ui_MUserGraphElementWidget;
class VnWidget;

// One row of a teacher's graph: the command text, its colour and line thickness, and a warning dot whose
// tooltip is the message of the command's last drawing. The row owns its element; its list widget keeps
// the element in the list the host draws. Works on its Qt widgets or, without them, on its form nodes.
class MUserGraphElementWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MUserGraphElementWidget(QWidget* parent = nullptr, bool descriptionsOnly = false);
    ~MUserGraphElementWidget() override;

    // The thickness factors of the three choices, thinnest first.
    static constexpr double thicknessFactors[3] = {0.65, 1.0, 1.5};
    // The choice showing a factor: the middle one for a factor that is none of the three.
    static int thicknessIndex(double factor);
    static QColor toQColor(unsigned int colour);
    static unsigned int fromQColor(const QColor& colour);

    MUserGraphElement* element() { return &m_element; }
    const MUserGraphElement& graphElement() const { return m_element; }
    void setGraphElement(const MUserGraphElement& element);
    // No changedByUser.
    void setColor(const QColor& colour);
    void vnAttach(VnWidget* node);
    bool vnWidgetChanged(VnWidget* node);
    // Whether the warning dot is on show.
    bool showsWarning() const;

public Q_SLOTS:
    void on_text_textChanged(const QString& text);
    void on_thicknessCombo_currentIndexChanged(int index);
    void colorChanged(const QColor& colour);
    void updateControls();
    void updateColors(VnColorScheme scheme);
    void updatePixmapsDpi();

Q_SIGNALS:
    void changedByUser();

private:
    void showWarningDot();

    Ui_MUserGraphElementWidget* m_ui = nullptr; // owned
    MSystemWatcher* m_watcher;                  // a child of the row
    MUserGraphElement m_element;
    QIcon m_warningIcon;
    std::array<QIcon, 3> m_thicknessIcons;
    std::array<QIcon, 3> m_darkThicknessIcons;
    // The form nodes; owned by the form.
    VnWidget* m_warningNode = nullptr;
    VnWidget* m_textNode = nullptr;
    VnWidget* m_colorNode = nullptr;
    VnWidget* m_thicknessNode = nullptr;
};
