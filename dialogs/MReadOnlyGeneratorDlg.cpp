#include "dialogs/MReadOnlyGeneratorDlg.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("MReadOnlyGeneratorDlg", text);
}

} // namespace

MReadOnlyGeneratorDlg::MReadOnlyGeneratorDlg(QWidget* parent)
    : MQueryOptions(parent)
{
    setObjectName(QStringLiteral("MReadOnlyGeneratorDlg"));
    resize(346, 122);
    setWindowTitle(translated("Read-Only Question Set"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* label =
        new QLabel(translated("This question set was created in a different program.  The questions in "
                              "it cannot be regenerated in this program."),
                   this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}
