/*
 * Turns a document read in the older format into the current one, taking its question sets over
 * instead of copying them.
 */
#include "document/MDocument.h"

#include "document/MMFCDocument.h"
#include "document/shell/MGlobalObject.h"

#include <cmath>

namespace {

// Older files store the paper as a size in twips; A4 was rounded in several ways by older programs.
QPageSize::PageSizeId pageSizeOfLegacyPaper(const CSize& paper)
{
    if (paper.cx == 12240 && paper.cy == 15840)
        return QPageSize::Letter;
    if (paper.cx == 12240 && paper.cy == 20160)
        return QPageSize::Legal;
    // Under 72 twips off on each side still counts, so 11952 by 16834, off by about 46 and 4, is
    // A4.
    if (std::abs(paper.cx - 11905.92) < 72 && std::abs(paper.cy - 16837.92) < 72)
        return QPageSize::A4;
    return QPageSize::Letter;
}

} // namespace

void MDocument::fromMFCDocument(MMFCDocument& legacy)
{
    m_orientation = legacy.m_orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    m_margins = legacy.m_desiredMargins;
    m_layoutTechnique = static_cast<MLayoutTechnique::Type>(g.preferences().m_layoutTechnique);
    m_answersRevealed = legacy.m_answersRevealed;
    m_startNum = legacy.m_startNum;
    m_modified = false;
    m_numColumns = 2;
    m_heading.fromMFCDocument(legacy);
    deleteGenerators();
    m_generators.AddTail(&legacy.m_generators);
    // AddTail copied only the pointers and RemoveAll deletes no object, so the sets now hang on
    // this document's list alone.
    legacy.m_generators.RemoveAll();
    setPageSizeId(pageSizeOfLegacyPaper(legacy.m_physicalPageSize));
    keepMarginsInsideRules();
}
