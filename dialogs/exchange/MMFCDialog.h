#pragma once

#include <QtWidgets/QDialog>

class CDataExchange;

// A dialog whose option members travel to and from its controls in one DoDataExchange. Accepting the
// dialog saves the controls into the members once; any other result saves nothing.
class MMFCDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MMFCDialog(QWidget* parent);

    virtual void UpdateData(bool save);
    // Overrides call the base first, by convention.
    virtual void DoDataExchange(CDataExchange* exchange);

public Q_SLOTS:
    void onAccepted();
};
