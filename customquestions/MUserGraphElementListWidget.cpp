/*
 * Shows a growing column of graph element rows and keeps a parallel list of pointers to their
 * elements. The first two rows come from the Qt form or, in description-only mode, from vnAttach;
 * later ones come through addElementWidget and adoptRow. Position i in m_rows and in m_elements
 * must mean the same row, because setElementList fills by index and the host reads the list. A
 * user's edit in a row is passed on through changedByUser.
 */
#include "customquestions/MUserGraphElementListWidget.h"

#include "core/VnWidgetHelpers.h"
#include "customquestions/MUserGraphElementWidget.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/form/VnWidget.h"
#include "document/shell/MColorSchemeService.h"
#include "ui_MUserGraphElementListWidget.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QVBoxLayout>

MUserGraphElementListWidget::MUserGraphElementListWidget(QWidget* parent)
    : QWidget(parent)
    , m_descriptionsOnly(vn_uiMode() == VnUiDescriptionOnly)
{
    // Without Qt widgets m_ui stays null, and the two starting rows are not made until vnAttach
    // runs.
    if (m_descriptionsOnly)
        return;
    m_ui = new Ui_MUserGraphElementListWidget;
    m_ui->setupUi(this);
    m_rows = {m_ui->questionElement_1, m_ui->questionElement_2};
    // The list takes the address of each row's own element, so an edit in a row shows in the list
    // without copying.
    for (MUserGraphElementWidget* row : m_rows)
        m_elements.add(row->element());
    setFocusProxy(m_ui->questionElement_1);
    for (MUserGraphElementWidget* row : {m_ui->questionElement_1, m_ui->questionElement_2})
        connect(row, &MUserGraphElementWidget::changedByUser, this,
                &MUserGraphElementListWidget::changedByUser);
    connect(m_ui->addQuestionElement, &QLabel::linkActivated, this,
            &MUserGraphElementListWidget::addElementWidget);
    connect(&MColorSchemeService::instance(), &MColorSchemeService::colorSchemeChanged, this,
            [this] { forceQLabelRefresh(m_ui->addQuestionElement); });
    // The filter lets the link label react to the keyboard and to being enabled or disabled.
    m_ui->addQuestionElement->installEventFilter(this);
}

// The rows are child widgets, so the QWidget base destructor deletes them only after m_elements
// itself has gone.
MUserGraphElementListWidget::~MUserGraphElementListWidget()
{
    // The rows own the elements.
    m_elements.clear();
    delete m_ui;
}

void MUserGraphElementListWidget::vnAttach(VnWidget* node)
{
    if (!node)
        return;
    node->m_className = QStringLiteral("MUserGraphElementListWidget");
    node->m_custom = true;
    m_columnNode = node->addChild(new VnWidget(VnWidget::VBox, QString()));
    if (m_ui) {
        // The link line does not exist yet, so these rows are simply appended to the column.
        vnAttachRow(m_ui->questionElement_1, QStringLiteral("questionElement_1"), false);
        vnAttachRow(m_ui->questionElement_2, QStringLiteral("questionElement_2"), false);
    } else {
        for (int i = 1; i <= 2; ++i) {
            auto* row = new MUserGraphElementWidget(this, true);
            vnAttachRow(row, QStringLiteral("questionElement_%1").arg(i), false);
            m_elements.add(row->element());
            connect(row, &MUserGraphElementWidget::changedByUser, this,
                    &MUserGraphElementListWidget::changedByUser);
        }
    }
    auto* linkLine = m_columnNode->addChild(new VnWidget(VnWidget::HBox, QString()));
    auto* space = linkLine->addChild(new VnWidget(VnWidget::Space, QString()));
    space->m_spaceWidth = 15;
    space->m_spaceHeight = 10;
    m_linkNode = linkLine->addChild(new VnLabel(QStringLiteral("addQuestionElement")));
    m_linkNode->setText(QStringLiteral("<a href=\"1\">%1</a>").arg(tr("Add another")));
    m_linkNode->setAccessibleName(tr("Add another"));
    if (m_ui)
        m_linkNode->bind(m_ui->addQuestionElement);
    // The link line and this stretch must stay the last two children of the column: vnAttachRow
    // counts back over them to place later rows.
    m_columnNode->addChild(new VnWidget(VnWidget::Stretch, QString()));
}

void MUserGraphElementListWidget::vnAttachRow(MUserGraphElementWidget* row, const QString& name,
                                              bool beforeLink)
{
    if (!m_columnNode || !row)
        return;
    auto* node = new VnWidget(VnWidget::Container, name);
    const int count = int(m_columnNode->children().size());
    // With two rows, the link line and the stretch there are four children, so a new row goes in
    // at index 2, right after the existing rows.
    if (beforeLink && count >= 2)
        m_columnNode->insertChild(count - 2, node);
    else
        m_columnNode->addChild(node);
    row->vnAttach(node);
    // Rows of the Qt form are already listed by the constructor; a second entry would shift the
    // indexes against m_elements.
    if (!m_rows.contains(row))
        m_rows.append(row);
}

void MUserGraphElementListWidget::adoptRow(MUserGraphElementWidget* row)
{
    m_elements.add(row->element());
    if (m_columnNode)
        vnAttachRow(row, QStringLiteral("MUserGraphElementWidget"), true);
    else
        m_rows.append(row);
    // The colour comes after attaching, so that it reaches the row's form node if there is one,
    // and before connecting, so that it is not reported to the host as a user's change.
    row->setColor(MUserGraphElementWidget::toQColor(m_currentColor));
    connect(row, &MUserGraphElementWidget::changedByUser, this, &MUserGraphElementListWidget::changedByUser);
}

void MUserGraphElementListWidget::addElementWidget()
{
    if (m_descriptionsOnly) {
        adoptRow(new MUserGraphElementWidget(this, true));
        return;
    }
    auto* box = qobject_cast<QVBoxLayout*>(layout());
    if (!box)
        return;
    auto* row = new MUserGraphElementWidget(this);
    // Counting back two keeps the last two layout items below the new row.
    box->insertWidget(box->count() - 2, row);
    adoptRow(row);
    // The row's focus proxy passes the focus to its text field, ready for typing.
    row->setFocus(Qt::OtherFocusReason);
}

void MUserGraphElementListWidget::setCurrentColor(unsigned int color)
{
    m_currentColor = color;
    const QColor shown = MUserGraphElementWidget::toQColor(color);
    for (MUserGraphElementWidget* row : m_rows)
        row->setColor(shown);
}

void MUserGraphElementListWidget::setElementList(const MUserGraphElementList& list)
{
    // Each pass adds a row or stops, so the loop ends with enough rows or when rows cannot be added.
    while (m_rows.size() < list.count()) {
        const qsizetype before = m_rows.size();
        addElementWidget();
        if (m_rows.size() == before)
            break;
    }
    // Both bounds are needed: the list may be shorter than the rows, and adding rows may have
    // stopped early. The copied element also replaces the current colour that a new row was given.
    for (int i = 0; i < list.count() && i < m_rows.size(); ++i) {
        if (const MUserGraphElement* element = list.getAt(i))
            m_rows[i]->setGraphElement(*element);
    }
}

void MUserGraphElementListWidget::updateControls()
{
    for (MUserGraphElementWidget* row : m_rows)
        row->updateControls();
}

bool MUserGraphElementListWidget::vnWidgetChanged(VnWidget* node, bool clicked)
{
    if (!node)
        return false;
    // An event of the link node counts as handled even without a click, so the rows are not asked
    // about it.
    if (node == m_linkNode) {
        if (clicked)
            addElementWidget();
        return true;
    }
    for (MUserGraphElementWidget* row : m_rows) {
        if (row->vnWidgetChanged(node))
            return true;
    }
    return false;
}

void MUserGraphElementListWidget::showLinkAsUsable(bool usable)
{
    // A rich-text link keeps its link colour when its label is disabled; as plain words it greys out.
    const QString text = tr("Add another");
    m_ui->addQuestionElement->setText(usable ? QStringLiteral("<a href=\"1\">%1</a>").arg(text) : text);
}

bool MUserGraphElementListWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The enabled change is only observed and still goes on to the base class, whereas a key that
    // adds a row is consumed below.
    if (m_ui && watched == m_ui->addQuestionElement && event->type() == QEvent::EnabledChange)
        showLinkAsUsable(m_ui->addQuestionElement->isEnabled());
    if (m_ui && watched == m_ui->addQuestionElement && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            addElementWidget();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
