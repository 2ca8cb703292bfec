#pragma once

#include "topics/similarity/MRightTriangleSimilarityGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MRightTriangleSimilarityOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Right Triangles and Similarity": the size of numbers, whole lengths only, and how many
// steps a problem takes; every control stays enabled.
class MRightTriangleSimilarityOptions : public MTopicOptionsDialog<MRightTriangleSimilarityOptionBlock>
{
    Q_OBJECT

public:
    explicit MRightTriangleSimilarityOptions(QWidget* parent = nullptr);
    ~MRightTriangleSimilarityOptions() override;

    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void updateControls();

    VnUi::Ridoreva::MRightTriangleSimilarityOptions* form() const { return m_form; }

private:
    VnUi::Ridoreva::MRightTriangleSimilarityOptions* m_form;
};
