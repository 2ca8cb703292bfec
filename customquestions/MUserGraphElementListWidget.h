#pragma once

#include "ridoreva/graphs/MUserGraphElementList.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class MUserGraphElementWidget;
class Ui_MUserGraphElementListWidget;
class VnWidget;

// The rows of a teacher's graph commands under an "Add another" link. Its element list holds the rows'
// elements in row order (the rows own them), so the host draws that list and copies it as its result.
// Rows are only ever added.
class MUserGraphElementListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MUserGraphElementListWidget(QWidget* parent = nullptr);
    ~MUserGraphElementListWidget() override;

    void vnAttach(VnWidget* node);
    void vnAttachRow(MUserGraphElementWidget* row, const QString& name, bool beforeLink);
    bool vnWidgetChanged(VnWidget* node, bool clicked);
    // Gives the colour to every row present and to rows added later; no changedByUser.
    void setCurrentColor(unsigned int color);
    // Rows added as needed, row i takes entry i; rows beyond the list keep what they hold.
    void setElementList(const MUserGraphElementList& list);

    MUserGraphElementList& elementList() { return m_elements; }
    const QList<MUserGraphElementWidget*>& rows() const { return m_rows; }
    // The colour of rows added later; a host may set it alone, leaving the rows present as they are.
    unsigned int m_currentColor = 0xaa0000;

public Q_SLOTS:
    void addElementWidget();
    void updateControls();

Q_SIGNALS:
    void changedByUser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adoptRow(MUserGraphElementWidget* row);
    void showLinkAsUsable(bool usable);

    Ui_MUserGraphElementListWidget* m_ui = nullptr; // owned
    MUserGraphElementList m_elements;               // entries owned by the rows
    bool m_descriptionsOnly = false;
    // Owned by the form.
    VnWidget* m_columnNode = nullptr;
    VnWidget* m_linkNode = nullptr;
    QList<MUserGraphElementWidget*> m_rows;
};
