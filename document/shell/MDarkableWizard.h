#pragma once

#include <QtWidgets/QWizard>

class MSystemWatcher;

// The base of the program's wizards: keeps the links in its labels in the colours of the scheme in force.
class MDarkableWizard : public QWizard
{
    Q_OBJECT

public:
    explicit MDarkableWizard(QWidget* parent);

public Q_SLOTS:
    // Subclasses call it once their form is built.
    void initDarkableWizardUI() { setColors(true); }
    // Re-renders the labels holding links when the scheme turned dark or light, or always with force.
    void setColors(bool force = false);

private:
    MSystemWatcher* m_watcher; // a child of the wizard
    bool m_darkColors = false;
};
