#pragma once

#include <QtWidgets/QDialog>

// A dialog that takes its layout's size and cannot be resized. The size is fixed on the first turn of the
// event loop, once the subclass's constructor has built the layout.
class MFixedSizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MFixedSizeDialog(QWidget* parent);

public Q_SLOTS:
    void setMacFixedSize();
};
