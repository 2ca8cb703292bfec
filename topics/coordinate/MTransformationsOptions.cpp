/*
 * Moves the options of a coordinate transformation topic between the dialog's controls and
 * m_options, in both directions, and enables only the controls that the current choices use.
 * DoDataExchange pairs each control with its field; updateControls and optionsChanged run it
 * through UpdateData, and the presets hand a filled block to applyPreset. The form is created in
 * the constructor and deleted in the destructor.
 */
#include "topics/coordinate/MTransformationsOptions.h"

#include "VnUi_MTransformationsOptions.h"
#include "dialogs/VnWriteControls.h"
#include "dialogs/exchange/MDataExchange.h"

MTransformationsOptions::MTransformationsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MTransformationsOptions)
{
    // setupUi creates the widgets that DoDataExchange reaches through m_form, so it comes before
    // any further set-up.
    m_form->setupUi(this);
    oneTimeInit();
}

MTransformationsOptions::~MTransformationsOptions()
{
    delete m_form;
}

void MTransformationsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped here so that a write to the controls starts from values within the rules, and again
    // at the end because a read has just stored whatever the user ticked.
    clampFields();
    MTransformationsOptionBlock& o = m_options;
    DDX_Radio(exchange, m_form->freeResponse, o.questionType);
    DDX_Radio(exchange, m_form->IDC_GRAPH, o.given);
    DDX_Radio(exchange, m_form->IDC_WORDS, o.ruleStyle);
    DDX_Radio(exchange, m_form->IDC_AXES, o.reflectAbout);
    DDX_Radio(exchange, m_form->IDC_COUNTERCLOCKWISE, o.rotateDirection);
    DDX_Radio(exchange, m_form->IDC_RULE, o.complexity);
    DDX_Check(exchange, m_form->IDC_POINT, o.singlePoint);
    DDX_Check(exchange, m_form->IDC_TRIANGLES, o.triangles);
    DDX_Check(exchange, m_form->IDC_QUAD, o.quadrilaterals);
    DDX_Check(exchange, m_form->IDC_TRANSLATION, o.translations);
    DDX_Check(exchange, m_form->IDC_REFLECTION, o.reflections);
    DDX_Check(exchange, m_form->IDC_ROTATION, o.rotations);
    DDX_Check(exchange, m_form->IDC_DILATION, o.dilations);
    clampFields();
}

void MTransformationsOptions::updateControls()
{
    // Reading the controls applies the tick rules (clampFields); writing shows what they changed.
    UpdateData(true);
    const MTransformationsOptionBlock& o = m_options;
    // Complexity 0 with dilations ticked is the one pair that locks the point box; unticking
    // dilations or choosing another complexity frees it.
    m_form->IDC_POINT->setEnabled(!(o.complexity == 0 && o.dilations == 1));
    for (auto* radio : {m_form->IDC_COUNTERCLOCKWISE, m_form->IDC_CLOCKWISE, m_form->IDC_EITHER})
        radio->setEnabled(o.rotations == 1);
    for (auto* radio : {m_form->IDC_AXES, m_form->IDC_HORZVERT, m_form->IDC_HORZVERTDIAG})
        radio->setEnabled(o.reflections == 1);
    for (auto* radio : {m_form->IDC_WORDS, m_form->IDC_ARROWNOT, m_form->IDC_DISPLACEMENT})
        radio->setEnabled(o.translations == 1);
    vnWriteControls(*this);
}

void MTransformationsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

namespace {

// Options 1 to 12 of a preset row; the question type stays.
MTransformationsOptionBlock transformationsPresetRow(MTransformationsOptionBlock o, const int (&row)[12])
{
    // The order of these members is the order of the numbers in a preset row, so moving one here
    // changes the meaning of all three rows. The loop bound and the row length must grow with the
    // list.
    int MTransformationsOptionBlock::*const fields[] = {
        &MTransformationsOptionBlock::given,        &MTransformationsOptionBlock::ruleStyle,
        &MTransformationsOptionBlock::reflectAbout, &MTransformationsOptionBlock::rotateDirection,
        &MTransformationsOptionBlock::complexity,   &MTransformationsOptionBlock::singlePoint,
        &MTransformationsOptionBlock::triangles,    &MTransformationsOptionBlock::quadrilaterals,
        &MTransformationsOptionBlock::translations, &MTransformationsOptionBlock::reflections,
        &MTransformationsOptionBlock::rotations,    &MTransformationsOptionBlock::dilations};
    for (int i = 0; i < 12; ++i)
        o.*fields[i] = row[i];
    return o;
}

} // namespace

void MTransformationsOptions::setEasyOptions()
{
    applyPreset(transformationsPresetRow(m_options, {0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0}));
}

void MTransformationsOptions::setMediumOptions()
{
    applyPreset(transformationsPresetRow(m_options, {0, 0, 1, 0, 2, 0, 1, 1, 1, 1, 1, 0}));
}

void MTransformationsOptions::setHardOptions()
{
    // Read by position: reflectAbout 2, rotateDirection 2, complexity 0, no single point, both
    // polygon kinds, and each transformation except dilations.
    applyPreset(transformationsPresetRow(m_options, {0, 0, 2, 2, 0, 0, 1, 1, 1, 1, 1, 0}));
}
