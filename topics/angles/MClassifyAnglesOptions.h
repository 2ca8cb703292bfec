#pragma once

#include "dialogs/MQueryOptions.h"
#include "topics/angles/MClassifyAnglesGenerator.h"

namespace VnUi {
namespace Ridoreva {
class MClassifyAnglesOptions;
} // namespace Ridoreva
} // namespace VnUi

// The options of "Classifying Angles": at least two classes stay selected.
class MClassifyAnglesOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MClassifyAnglesOptions(QWidget* parent = nullptr);
    ~MClassifyAnglesOptions() override;

    int questionTypeChoice() const override { return m_questionType; }
    void DoDataExchange(CDataExchange* exchange) override;
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The class rule alone, on the fields as last read.
    void updateControls();

    MClassifyAnglesGenerator::Options options() const;
    void setOptions(const MClassifyAnglesGenerator::Options& options);
    VnUi::Ridoreva::MClassifyAnglesOptions* form() const { return m_form; }

    int m_questionType = 0;
    int m_useAcute = 1;
    int m_useObtuse = 1;
    int m_useRight = 1;
    int m_useStraight = 1;
    int m_complexity = 0;

private:
    VnUi::Ridoreva::MClassifyAnglesOptions* m_form;
};
