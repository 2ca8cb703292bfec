/*
 * Finds nodes in a form's tree, binds them to Qt widgets by object name and keeps radio groups
 * exclusive while no widget does so. The searches are recursive and visit a node before its
 * children, which fixes the meaning of ordinals. Radio groups hold plain pointers to nodes of the
 * tree, so a registered node must outlive its use there.
 */
#include "dialogs/form/VnForm.h"

#include <QtWidgets/QWidget>

namespace {

// The node itself is tested too, so findAllOfKind can return the root or layout nodes.
void collectKind(VnWidget* node, VnWidget::Kind kind, QList<VnWidget*>& found)
{
    if (node->kind() == kind)
        found.append(node);
    for (VnWidget* child : node->children())
        collectKind(child, kind, found);
}

// Layout nodes have no widget and are passed over, but their children are still visited. A node
// that finds no widget is reported and the walk goes on below it; an unnamed node is not bound and
// adds an empty string to the list.
void bindNode(VnWidget* node, QWidget* host, QStringList& missing)
{
    if (!node->isLayout() && node->kind() != VnWidget::Dialog) {
        QWidget* widget = host ? host->findChild<QWidget*>(node->name()) : nullptr;
        if (widget && !node->name().isEmpty())
            node->bind(widget);
        else
            missing.append(node->name());
    }
    for (VnWidget* child : node->children())
        bindNode(child, host, missing);
}

} // namespace

VnForm::VnForm()
    : m_root(VnWidget::Dialog, QStringLiteral("dialog"))
{
    // insertChild copies this pointer to everything added below the root, which is how a radio
    // node reaches exclusiveCheck.
    m_root.m_form = this;
}

VnWidget* vn_findOrdinal(VnWidget* node, QString const& name, int& ordinal)
{
    if (!node)
        return nullptr;
    if (!node->isLayout() && node->name() == name) {
        // The counter is a reference shared by the whole recursion, so matches in one subtree
        // count against the next.
        if (ordinal == 0)
            return node;
        --ordinal;
    }
    for (VnWidget* child : node->children()) {
        if (VnWidget* found = vn_findOrdinal(child, name, ordinal))
            return found;
    }
    return nullptr;
}

VnWidget* VnForm::find(QString const& key)
{
    // An exact match goes first, so a node whose real name contains "#" can still be found.
    // Otherwise "size#1" splits at index 4, and ordinal 1 skips one match and returns the second.
    if (VnWidget* node = m_root.findByName(key))
        return node;
    const qsizetype hash = key.indexOf(QLatin1Char('#'));
    if (hash <= 0)
        return nullptr;
    bool ok = false;
    int ordinal = key.mid(hash + 1).toInt(&ok, 10);
    // toInt accepts a leading sign and spaces; an ordinal is digits only.
    const QString digits = key.mid(hash + 1);
    if (!ok || ordinal < 0 || digits.isEmpty() || !digits.front().isDigit())
        return nullptr;
    return vn_findOrdinal(&m_root, key.left(hash), ordinal);
}

QList<VnWidget*> VnForm::findAllOfKind(VnWidget::Kind kind)
{
    QList<VnWidget*> found;
    collectKind(&m_root, kind, found);
    return found;
}

QStringList VnForm::bindTo(QWidget* host)
{
    QStringList missing;
    if (host)
        m_root.bind(host);
    // With a null host the root's earlier binding is used; if there is none either, all widget
    // nodes below the root are reported missing.
    host = m_root.boundWidget();
    for (VnWidget* child : m_root.children())
        bindNode(child, host, missing);
    return missing;
}

void VnForm::registerRadio(VnWidget* node)
{
    if (!node || node->m_radioGroupName.isEmpty())
        return;
    m_radioGroups[node->m_radioGroupName].append(node);
}

void VnForm::exclusiveCheck(VnWidget* node)
{
    if (!node || node->m_radioGroupName.isEmpty())
        return;
    const auto it = m_radioGroups.constFind(node->m_radioGroupName);
    if (it == m_radioGroups.constEnd())
        return;
    // Only the stored flag is cleared, as VnWidget::setChecked comes here just for unbound nodes.
    for (VnWidget* other : *it) {
        if (other != node)
            other->m_checked = false;
    }
}
