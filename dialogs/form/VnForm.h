#pragma once

#include "dialogs/form/VnWidget.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QWidget;

// A dialog's form description: the node tree under its root, the window title, the dialog's class name and
// the radio groups. The form owns the root and with it every node.
class VnForm
{
public:
    VnForm();
    VnForm(VnForm const&) = delete;
    VnForm& operator=(VnForm const&) = delete;

    VnWidget* root() { return &m_root; }
    VnWidget const* root() const { return &m_root; }

    // A node name, or a name followed by "#" and an ordinal counted from 0 in depth-first order. Empty,
    // malformed and negative ordinals give null; layout nodes are never returned.
    VnWidget* find(QString const& key);
    QList<VnWidget*> findAllOfKind(VnWidget::Kind kind);
    // Binds every widget node below the root to the host's descendant of the same object name; returns the
    // names that found no widget.
    QStringList bindTo(QWidget* host);

    // Appends the node to the radio group of its group name; a node without one is ignored.
    void registerRadio(VnWidget* node);
    QList<VnWidget*> radioGroup(QString const& name) const { return m_radioGroups.value(name); }
    // Unchecks every other node of the node's radio group.
    void exclusiveCheck(VnWidget* node);

    QString m_title;
    QString m_className;

private:
    VnWidget m_root;
    QHash<QString, QList<VnWidget*>> m_radioGroups;
};

// The same depth-first walk as findByName, returning the match met while the counter is 0; each earlier
// match counts it down.
VnWidget* vn_findOrdinal(VnWidget* node, QString const& name, int& ordinal);
