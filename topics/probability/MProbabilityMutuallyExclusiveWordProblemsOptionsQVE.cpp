/*
 * Moves the question count and three option choices between the dialog's widgets and its members,
 * and offers three difficulty presets.
 */
#include "topics/probability/MProbabilityMutuallyExclusiveWordProblemsOptionsQVE.h"

#include "VnUi_MProbabilityMutuallyExclusiveWordProblemsOptionsQVE.h"
#include "dialogs/exchange/MDataExchange.h"

MProbabilityMutuallyExclusiveWordProblemsOptionsQVE::MProbabilityMutuallyExclusiveWordProblemsOptionsQVE(
    QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MProbabilityMutuallyExclusiveWordProblemsOptionsQVE)
{
    // Creates the widgets behind m_form, so it must precede any use of them.
    m_form->setupUi(this);
    oneTimeInit();
}

MProbabilityMutuallyExclusiveWordProblemsOptionsQVE::~MProbabilityMutuallyExclusiveWordProblemsOptionsQVE()
{
    // Frees only the struct of widget pointers; the widgets are the dialog's children and go with
    // it.
    delete m_form;
}

void MProbabilityMutuallyExclusiveWordProblemsOptionsQVE::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    // Names the group's first button; the member holds the chosen button's index, from 0.
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->eventIndependent, m_options.events);
    DDX_Radio(exchange, m_form->determineIndependent, m_options.complexity);
    clampFields();
}

void MProbabilityMutuallyExclusiveWordProblemsOptionsQVE::setEasyOptions()
{
    // The three presets differ only in the last value: 0, 1, 2.
    applyPreset({0, 2, 0});
}

void MProbabilityMutuallyExclusiveWordProblemsOptionsQVE::setMediumOptions()
{
    applyPreset({0, 2, 1});
}

void MProbabilityMutuallyExclusiveWordProblemsOptionsQVE::setHardOptions()
{
    applyPreset({0, 2, 2});
}
