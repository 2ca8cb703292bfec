#pragma once

#include <QtWidgets/QDialog>

class QLabel;
class QPushButton;

// "Assignment Length": the assignment cannot be as short as asked; offers the next whole number of pages
// (result 911), the shortest length (910) or cancel (0).
class MQueryLengthDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int usePagesResult = 911;
    static constexpr int useShortestResult = 910;

    explicit MQueryLengthDlg(QWidget* parent = nullptr);

    void setLengths(double shortest, int pages);
    QString text() const;
    QPushButton* pagesButton() const { return m_pagesButton; }
    QPushButton* shortestButton() const { return m_shortestButton; }

private:
    QLabel* m_label;
    QPushButton* m_pagesButton;
    QPushButton* m_shortestButton;
};
