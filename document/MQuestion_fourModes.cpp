/*
 * Builds a dialog that pictures one question as free response and multiple choice, each with
 * answers hidden and revealed. In the five-column grid the headings, pictures and row labels take
 * even rows and columns, the separator lines odd ones. Options, if there are some, follow below
 * the last line.
 */
#include "document/MQuestion.h"

#include "core/CObject.h"
#include "core/CRect.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

QFrame* fourModeLine(QFrame::Shape shape)
{
    auto* line = new QFrame;
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

std::optional<QStringList> MQuestion::fourModeOptions() const
{
    return std::nullopt;
}

QDialog* MQuestion::makeFourModeWindow(QWidget* parent)
{
    auto* window = new QDialog(parent);
    window->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* grid = new QGridLayout(window);
    const std::optional<QStringList> options = fourModeOptions();
    // Horizontal lines fall on rows 1 and 3, and on 5 when options follow. The vertical lines span
    // lastLineRow + 1 rows: 5 without options, 6 with them.
    const int lastLineRow = options ? 5 : 4;

    const auto centred = [](const QString& text) {
        auto* label = new QLabel(text);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    grid->addWidget(centred(QStringLiteral("Ans Hidden")), 0, 2);
    grid->addWidget(centred(QStringLiteral("Ans Revealed")), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Free Response")), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Multiple Choice")), 4, 0);
    for (int row = 1; row <= lastLineRow; row += 2)
        grid->addWidget(fourModeLine(QFrame::HLine), row, 0, 1, 5);
    for (const int column : {1, 3})
        grid->addWidget(fourModeLine(QFrame::VLine), 0, column, lastLineRow + 1, 1);

    // Copies, so that the question itself never changes.
    for (const int type : {9, 8}) {
        for (const int shown : {0, 1}) {
            std::unique_ptr<CObject> copy(copyObject(this));
            auto* question = dynamic_cast<MQuestion*>(copy.get());
            if (!question)
                continue;
            question->m_type = type;
            question->m_answersShown = shown;
            // The copy may carry a size measured under the former type and answer display, so it
            // is dropped before drawing.
            question->resetSizeData();
            auto* picture = new QLabel;
            picture->setPixmap(QPixmap::fromImage(question->asImage(100, CRect(20, 20, 20, 20), 18, 10)));
            // Free response with the answer shown is named mode91 and lands in row 2, column 4.
            picture->setObjectName(QStringLiteral("mode%1%2").arg(type).arg(shown));
            grid->addWidget(picture, type == 9 ? 2 : 4, shown ? 4 : 2, Qt::AlignTop | Qt::AlignLeft);
        }
    }
    if (options) {
        int row = 6;
        for (const QString& option : *options)
            grid->addWidget(new QLabel(option), row++, 0, 1, 5);
    }
    return window;
}

void MQuestion::displayInAllFourModes()
{
    // The window has no parent, so this pointer is its only owner and deletes it after the modal
    // run.
    std::unique_ptr<QDialog> window(makeFourModeWindow(nullptr));
    window->exec();
}
