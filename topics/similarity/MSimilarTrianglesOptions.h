#pragma once

#include "topics/similarity/MSimilarTrianglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MSimilarTrianglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Similar Triangles": the size of numbers, nested figures, the problem type;
// reason and statement only for the similarity test, the unknown in two places only in nested figures.
class MSimilarTrianglesOptions : public MTopicOptionsDialog<MSimilarTrianglesOptionBlock>
{
    Q_OBJECT

public:
    explicit MSimilarTrianglesOptions(QWidget* parent = nullptr);
    ~MSimilarTrianglesOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MSimilarTrianglesOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MSimilarTrianglesOptions* m_form;
};
