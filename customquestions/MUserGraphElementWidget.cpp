/*
 * Edits one graph element through a text field, a colour picker and a thickness choice, and shows
 * its error as a warning dot. m_element is the single source of truth: user input is written to it
 * first and then reported by changedByUser, while updateControls copies it back to the controls.
 * The controls are Qt widgets, form nodes bound to them, or form nodes alone, so m_ui and the node
 * pointers may each be null.
 */
#include "customquestions/MUserGraphElementWidget.h"

#include "core/VnNumeric.h"
#include "dialogs/form/VnWidget.h"
#include "document/shell/MColorSchemeService.h"
#include "document/shell/MSystemWatcher.h"
#include "ui_MUserGraphElementWidget.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QTextDocument>

MUserGraphElementWidget::MUserGraphElementWidget(QWidget* parent, bool descriptionsOnly)
    : QWidget(parent)
    , m_watcher(new MSystemWatcher(this, this))
    , m_warningIcon(QStringLiteral(":/res/Images/Orange Dot.svg"))
    , m_thicknessIcons{QIcon(QStringLiteral(":/res/Images/Thickness Thinner.svg")),
                       QIcon(QStringLiteral(":/res/Images/Thickness Normal.svg")),
                       QIcon(QStringLiteral(":/res/Images/Thickness Thicker.svg"))}
    , m_darkThicknessIcons{QIcon(QStringLiteral(":/res/Images/Thickness Thinner Dark.svg")),
                           QIcon(QStringLiteral(":/res/Images/Thickness Normal Dark.svg")),
                           QIcon(QStringLiteral(":/res/Images/Thickness Thicker Dark.svg"))}
{
    // In this mode m_ui stays null, and there is nothing to show until vnAttach creates the nodes.
    if (descriptionsOnly)
        return;
    m_ui = new Ui_MUserGraphElementWidget;
    m_ui->setupUi(this);
    m_ui->thicknessCombo->setAccessibleName(tr("Line thickness"));
    m_ui->text->setAccessibleName(tr("Graph element expression"));
    // The colour button becomes a square as high as the text field.
    const int side = m_ui->text->sizeHint().height();
    m_ui->color->setMinimumSize(side, side);
    m_ui->color->setMaximumSize(side, side);
    setFocusProxy(m_ui->text);
    {
        // Adding the first item moves the current index from -1 to 0, which would run the
        // thickness slot and set the new element to 0.65.
        const QSignalBlocker blocker(m_ui->thicknessCombo);
        for (const QIcon& icon : m_thicknessIcons)
            m_ui->thicknessCombo->addItem(icon, QString());
    }
    MColorSchemeService& service = MColorSchemeService::instance();
    // The signal reports only later changes, so a dark scheme already in force is applied here.
    if (service.colorScheme() == VnColorScheme::Dark)
        updateColors(VnColorScheme::Dark);
    connect(&service, &MColorSchemeService::colorSchemeChanged, this, &MUserGraphElementWidget::updateColors);
    connect(m_ui->color, &MColorPickerWidget::changedByUser, this, &MUserGraphElementWidget::colorChanged);
    // This has to follow the filling of the combo box, since an index cannot be selected before
    // its item exists.
    updateControls();
    connect(m_watcher, &MSystemWatcher::devicePixelRatioChanged, this,
            &MUserGraphElementWidget::updatePixmapsDpi);
}

MUserGraphElementWidget::~MUserGraphElementWidget()
{
    delete m_ui;
}

int MUserGraphElementWidget::thicknessIndex(double factor)
{
    for (int i = 0; i < 3; ++i) {
        if (areEqual(factor, thicknessFactors[i]))
            return i;
    }
    return 1;
}

// Red sits in the lowest byte, then green, then blue: 0xAA0000 is blue 170 and 0x0000FF is red
// 255. fromQColor is the inverse and drops the alpha value.
QColor MUserGraphElementWidget::toQColor(unsigned int colour)
{
    return QColor(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff));
}

unsigned int MUserGraphElementWidget::fromQColor(const QColor& colour)
{
    return unsigned(colour.red()) | unsigned(colour.green()) << 8 | unsigned(colour.blue()) << 16;
}

void MUserGraphElementWidget::setGraphElement(const MUserGraphElement& element)
{
    // The element is overwritten in place, so the pointer handed out by element() and kept in the
    // list stays valid.
    m_element = element;
    updateControls();
}

void MUserGraphElementWidget::setColor(const QColor& colour)
{
    m_element.m_colour = fromQColor(colour);
    // An attached node takes the colour; the Qt picker is set directly only when there is no node.
    if (m_colorNode)
        m_colorNode->setColor(colour);
    else if (m_ui)
        m_ui->color->setColor(colour);
}

void MUserGraphElementWidget::updateControls()
{
    const QString error = QString(m_element.m_errorText);
    if (m_warningNode)
        m_warningNode->m_tooltip = error;
    const int index = thicknessIndex(m_element.m_thicknessFactor);
    const QString text = QString(m_element.m_text);
    if (m_ui) {
        m_ui->color->setColor(toQColor(m_element.m_colour));
        {
            // Unblocked, the slot would replace an unlisted factor such as 0.8 with the 1.0 of the
            // middle choice and report a user's change.
            const QSignalBlocker blocker(m_ui->thicknessCombo);
            m_ui->thicknessCombo->setCurrentIndex(index);
        }
        // Equal text is left alone, which keeps the selection and undo history while the teacher
        // types. Otherwise setText moves the cursor to the end, so its position is put back, and
        // the blocker keeps the update from being reported as an edit.
        if (m_ui->text->text() != text) {
            const int cursor = m_ui->text->cursorPosition();
            const QSignalBlocker blocker(m_ui->text);
            m_ui->text->setText(text);
            m_ui->text->setCursorPosition(cursor);
        }
        // The error repeats what the teacher typed: never markup.
        m_ui->warningLabel->setToolTip(error.isEmpty() ? QString() : Qt::convertFromPlainText(error));
        if (error.isEmpty())
            m_ui->warningLabel->setPixmap(QPixmap());
        else
            showWarningDot();
        return;
    }
    if (m_colorNode)
        m_colorNode->setColor(toQColor(m_element.m_colour));
    if (m_thicknessNode)
        m_thicknessNode->setCurrentIndex(index);
    if (m_textNode)
        m_textNode->setText(text);
}

// Draws the dot 8 by 8 in logical units, so a pixel ratio of 2 asks for 16 by 16 pixels. Needs
// m_ui, which both callers have checked.
void MUserGraphElementWidget::showWarningDot()
{
    m_ui->warningLabel->setPixmap(
        m_warningIcon.pixmap(QSize(8, 8), devicePixelRatioF(), QIcon::Normal, QIcon::Off));
}

bool MUserGraphElementWidget::showsWarning() const
{
    // The label's pixmap is itself the record of the warning, as updateControls clears it when
    // there is no error. Without Qt widgets the answer is false.
    return m_ui && !m_ui->warningLabel->pixmap().isNull();
}

void MUserGraphElementWidget::updatePixmapsDpi()
{
    if (showsWarning())
        showWarningDot();
}

void MUserGraphElementWidget::updateColors(VnColorScheme scheme)
{
    if (!m_ui)
        return;
    const std::array<QIcon, 3>& icons =
        scheme == VnColorScheme::Dark ? m_darkThicknessIcons : m_thicknessIcons;
    // Only the icons change, so the chosen thickness stays and no change is reported.
    for (int i = 0; i < 3 && i < m_ui->thicknessCombo->count(); ++i)
        m_ui->thicknessCombo->setItemIcon(i, icons[std::size_t(i)]);
}

void MUserGraphElementWidget::on_text_textChanged(const QString& text)
{
    m_element.m_text = CString(text);
    Q_EMIT changedByUser();
}

void MUserGraphElementWidget::on_thicknessCombo_currentIndexChanged(int index)
{
    // Every index other than 0 and 2 gives 1.0, including the -1 of an empty selection.
    m_element.m_thicknessFactor = index == 0 ? thicknessFactors[0] : index == 2 ? thicknessFactors[2] : 1.0;
    Q_EMIT changedByUser();
}

void MUserGraphElementWidget::colorChanged(const QColor& colour)
{
    // setColor stores the colour and updates the control silently; the signal follows, so
    // listeners read the new element.
    setColor(colour);
    Q_EMIT changedByUser();
}

void MUserGraphElementWidget::vnAttach(VnWidget* node)
{
    if (!node)
        return;
    node->m_className = QStringLiteral("MUserGraphElementWidget");
    node->m_custom = true;
    auto* row = node->addChild(new VnWidget(VnWidget::HBox, QString()));
    m_warningNode = row->addChild(new VnLabel(QStringLiteral("warningLabel")));
    m_textNode = row->addChild(new VnLineEdit(QStringLiteral("text")));
    m_textNode->setAccessibleName(tr("Graph element expression"));
    m_colorNode = row->addChild(new VnWidget(VnWidget::ColorPicker, QStringLiteral("color")));
    m_colorNode->m_tooltip = tr("Select color...");
    m_colorNode->setAccessibleName(tr("Color picker"));
    m_thicknessNode = row->addChild(new VnComboBox(QStringLiteral("thicknessCombo")));
    m_thicknessNode->m_tooltip = tr("The thickness of the curve");
    m_thicknessNode->setAccessibleName(tr("Line thickness"));
    if (m_ui) {
        m_warningNode->bind(m_ui->warningLabel);
        m_textNode->bind(m_ui->text);
        m_colorNode->bind(m_ui->color);
        m_thicknessNode->bind(m_ui->thicknessCombo);
        return;
    }
    // A node without a Qt combo box needs its own three entries, in the order of thicknessFactors.
    // updateControls then selects the element's choice and fills the other nodes.
    for (int i = 0; i < 3; ++i)
        m_thicknessNode->addItem(QString());
    m_thicknessNode->setCurrentIndex(1);
    updateControls();
}

// Returns true only for this row's text, thickness or colour node; false lets the list widget try
// its next row.
bool MUserGraphElementWidget::vnWidgetChanged(VnWidget* node)
{
    if (!node)
        return false;
    if (node == m_textNode) {
        m_element.m_text = CString(node->text());
        Q_EMIT changedByUser();
        return true;
    }
    if (node == m_thicknessNode) {
        on_thicknessCombo_currentIndexChanged(node->currentIndex());
        return true;
    }
    if (node == m_colorNode) {
        colorChanged(node->color());
        return true;
    }
    return false;
}
