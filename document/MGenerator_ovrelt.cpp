/*
 * Collects what the service is told about a generator into one MGeneratorExportValues record.
 * getExportValues fills it from the small getters, from queries on the question set and from the
 * effective preferences. The conversion of the active directions to TeX comes last, and its
 * failure does not hold back the other values.
 */
#include "document/MGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnLog.h"
#include "document/MGeneratorExportValues.h"
#include "math/typeset/MMathList.h"

namespace {

// Expression kinds the service is told about.
constexpr int kGreatestInteger = 38;
constexpr int kPermutation = 40;
constexpr int kCombination = 41;
constexpr int kVectorVariable = 42;
// Directions are never wrapped for the service.
constexpr int kUnwrappedWidth = 1440000;

} // namespace

QByteArray MGenerator::getSettingsForOvrelt()
{
    return stripDownSerialize();
}

CString MGenerator::getDescriptionForOvrelt()
{
    return m_description;
}

CString MGenerator::getProductIdForOvrelt()
{
    return CString();
}

CString MGenerator::getClassNameForOvrelt()
{
    // Without a runtime class record the name is an empty string, so the pointer is tested before
    // use.
    const CRuntimeClass* record = GetRuntimeClass();
    return record ? record->GetClassName() : CString();
}

MGeneratorExportValues MGenerator::getExportValues()
{
    MGeneratorExportValues values;
    values.className = getClassNameForOvrelt();
    values.settings = getSettingsForOvrelt();
    values.description = getDescriptionForOvrelt();
    values.numChoices = getNumChoices();
    values.productId = getProductIdForOvrelt();
    values.greatestIntegerUsed = hasQuestionWhichContainsExpressionType(kGreatestInteger);
    // Either kind is enough: a set with permutations (40) but no combinations (41) still sets the
    // flag.
    values.combinatoricsUsed = hasQuestionWhichContainsExpressionType(kPermutation) ||
                               hasQuestionWhichContainsExpressionType(kCombination);
    values.vectorNotationUsed = hasQuestionWhichContainsExpressionType(kVectorVariable);
    values.lineThicknessUsed = hasQuestionWhichChangesWithLineThicknessPreference();
    values.noneOfThese = isUsingChoiceNoneOfThese();
    values.units = effectivePreferenceForUnits();
    values.variablePreference = effectivePreferenceForVariablePreference();
    // Custom directions count as a change only while switched on and different from m_directions;
    // a custom question set counts by itself.
    values.modifiedByUser =
        (m_useCustomDirections && m_customDirections != m_directions) || isCustomQuestionSet();

    MMathList directions;
    directions.parseString(getActiveDirections(), kUnwrappedWidth, nullptr);
    // If no TeX can be made, directionsTeX keeps its initial value and the record is still
    // returned.
    if (directions.canGetForMathJax(MMathJax::TeX))
        values.directionsTeX = directions.getForMathJax(MMathJax::TeX);
    else
        vnLog(MLogWarning, "%s - Can't convert to directions to MathJax: '%s'",
              static_cast<const char*>(values.className), static_cast<const char*>(getActiveDirections()));
    return values;
}
