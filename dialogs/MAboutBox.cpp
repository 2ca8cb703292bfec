/*
 * Fills the About dialog with the program's name, version and banner, and opens Qt's own About box
 * from a link. The constructor sets the texts, sizes the dialog and draws the banner to its width.
 * Afterwards the system watcher has the banner redrawn when the pixel ratio changes and the
 * notices recoloured when the palette changes.
 */
#include "dialogs/MAboutBox.h"

#include "ui_MAboutBox.h"

#include "document/shell/MGlobalObject.h"
#include "document/shell/MSystemWatcher.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <climits>
#include <cmath>

namespace {

int roundedDimension(double value)
{
    const double rounded = std::round(value);
    // Converting a double beyond the range of int is undefined, so large values stop at INT_MAX.
    return rounded >= double(INT_MAX) ? INT_MAX : int(rounded);
}

} // namespace

MAboutBox::MAboutBox(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui_MAboutBox)
    , m_watcher(new MSystemWatcher(this, this))
    , m_banner(QStringLiteral(":/AppSpecific/res/AboutBoxLogo.svg"))
{
    m_ui->setupUi(this);
    const MProgramInfo& info = g.programInfo();
    setWindowTitle(tr("About %1").arg(info.getTranslatedName()));
    QString version = tr("Version %1").arg(QString(info.getVersion().print(2)));
    const QString architecture = info.buildArchitecture();
    // A known architecture is added in brackets, so arm64 ends the text with " (arm64)".
    if (!architecture.isEmpty())
        version += QStringLiteral(" (") + architecture + QLatin1Char(')');
    m_ui->name->setText(info.getTranslatedName());
    m_ui->version->setText(version);

    // The banner needs a pixmap before sizeHint() is asked below, so that the hint can allow for
    // it. The resize may change the width, hence the second call at the end.
    updateBanner();
    connect(m_watcher, &MSystemWatcher::devicePixelRatioChanged, this, &MAboutBox::updateBanner);
    makeGray(m_ui->ownerNotice);
    makeGray(m_ui->qtOwnerNotice);
    makeGray(m_ui->qtLabel);
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MAboutBox::updateText);

    // Strong focus lets the label be reached by Tab as well as by click, which the key handling in
    // eventFilter depends on.
    m_ui->qtLabel->setFocusPolicy(Qt::StrongFocus);
    m_ui->qtLabel->installEventFilter(this);
    m_ui->qtLabel->setAccessibleName(tr("About Qt"));

    resize(sizeHint());
    updateBanner();
}

MAboutBox::~MAboutBox()
{
    delete m_ui;
}

QSize MAboutBox::bannerSizeFor(int width)
{
    // The banner grows with the dialog but never shrinks below 535 by 115: a width of 400 gives
    // 535 by 115, and 1070 gives 1070 by 230.
    const double scale = width > 535 ? double(width) / 535.0 : 1.0;
    return QSize(roundedDimension(535 * scale), roundedDimension(115 * scale));
}

void MAboutBox::updateBanner()
{
    const QSize size = bannerSizeFor(width());
    m_ui->banner->setPixmap(m_banner.pixmap(size, devicePixelRatioF(), QIcon::Normal, QIcon::Off));
}

void MAboutBox::updateText()
{
    makeGray(m_ui->ownerNotice);
    makeGray(m_ui->qtOwnerNotice);
    makeGray(m_ui->qtLabel);
}

void MAboutBox::makeGray(QLabel* label)
{
    // Starts from the application's palette, not the label's, which still holds the gray of the
    // last call; this way updateText picks up the new theme.
    QPalette palette = QApplication::palette(label);
    const QColor gray = palette.color(palette.currentColorGroup(), QPalette::PlaceholderText);
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(gray));
    label->setPalette(palette);
}

void MAboutBox::on_qtLabel_linkActivated(QString const&)
{
    showAboutQt();
}

bool MAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->qtLabel && event->type() == QEvent::KeyPress && m_ui->qtLabel->hasFocus()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            showAboutQt();
            // The key is consumed here, so the label does not handle it as well.
            return true;
        }
    }
    return MFixedSizeDialog::eventFilter(watched, event);
}

void MAboutBox::showAboutQt()
{
    QMessageBox::aboutQt(this, tr("About Qt"));
}
