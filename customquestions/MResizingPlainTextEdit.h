#pragma once

#include <QtWidgets/QPlainTextEdit>

// A plain-text box whose height follows its content between a minimum and a maximum number of lines; past
// the maximum it scrolls.
class MResizingPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MResizingPlainTextEdit(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // An unchanged value does not recompute the height.
    void setMinNumLines(int lines);
    void setMaxNumLines(int lines);
    int shownLines() const { return m_shownLines; }
    int maxNumLines() const { return m_maxLines; }
    // The height the box takes to show that many lines.
    int heightForLines(int lines) const;

public Q_SLOTS:
    void docSizeChanged();

private:
    int m_lineHeight = 0;
    int m_frameHeight = 0;
    int m_minLines = 1;
    int m_maxLines = 4;
    int m_shownLines = 0;
    int m_height = -1;
};
