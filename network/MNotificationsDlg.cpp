#include "network/MNotificationsDlg.h"

#include "document/shell/VnOpenUrl.h"
#include "network/MClickableLabel.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

MNotificationsDlg::MNotificationsDlg(const QPixmap& pixmap, const QUrl& link, QWidget* parent)
    : MFixedSizeDialog(parent)
    , clickUrl(link)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MNotificationsDlg"));
    setWindowTitle(QCoreApplication::translate("MNotificationsDlg", "Vorn Software Notification"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(182, 127);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_imageLabel = new MClickableLabel(this);
    m_imageLabel->setObjectName(QStringLiteral("imageLabel"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(m_imageLabel->sizePolicy().hasHeightForWidth());
    m_imageLabel->setSizePolicy(policy);
    layout->addWidget(m_imageLabel);
    layout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    row->addWidget(m_buttonBox);
    row->addItem(new QSpacerItem(8, 5, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addLayout(row);
    layout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_imageLabel->setPixmap(pixmap);
    if (clickUrl.isValid() && !clickUrl.isEmpty())
        m_imageLabel->setCursor(Qt::PointingHandCursor);
    connect(m_imageLabel, &MClickableLabel::clicked, this, &MNotificationsDlg::imageLabel_clicked);
}

void MNotificationsDlg::imageLabel_clicked()
{
    if (clickUrl.isValid() && !clickUrl.isEmpty())
        vnOpenUrl(clickUrl);
}
