/*
 * Keeps a question set in read-only form: the identity of its source plus the source's options as
 * bytes. copyFrom fills these fields, Serialize carries the bytes through a file without
 * interpreting them, and getOriginalGenerator reads them back into a set and moves the questions
 * there. The getters for Ovrelt answer from the stored identity, so the set is reported as its
 * source rather than as this class.
 */
#include "document/MReadOnlyGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MLogFile.h"
#include "core/MSerializeHelper.h"
#include "core/VnBuffer.h"
#include "core/VnDigest.h"
#include "core/VnLog.h"
#include "document/MExpQuestion.h"
#include "document/MQueryOptionsHooks.h"
#include "document/MRecordReading.h"
#include "document/shell/MProgramInfo.h"

#include <QtCore/QCoreApplication>

#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MReadOnlyGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int kReadOnlyVersion = 1;
// Written inside the option bytes, apart from the version of the set's own record.
// getOriginalGenerator returns null for bytes that carry another number, so raising it cuts off
// options already saved.
constexpr unsigned int kOptionsVersion = 1;

bool isThisProduct(const CString& name)
{
    // Zero means equal, so names that differ only in case count as the same product.
    return name.CompareNoCase(MProgramInfo::productName()) == 0;
}

} // namespace

MReadOnlyGenerator::MReadOnlyGenerator()
{
    // A virtual call in a constructor reaches this class's makeQueryBox, not an override in a
    // derived class.
    if (!m_dialogDeferred)
        m_queryBox = makeQueryBox();
}

MQueryOptions* MReadOnlyGenerator::makeQueryBox()
{
    // Without a creation hook the result is null, so users of m_queryBox must allow for a set that
    // has no dialog.
    return queryOptionsHooks().createReadOnlyDialog ? queryOptionsHooks().createReadOnlyDialog(this)
                                                    : nullptr;
}

MReadOnlyGenerator::MReadOnlyGenerator(WithoutDialog) {}

MReadOnlyGenerator::~MReadOnlyGenerator()
{
    if (m_queryBox && queryOptionsHooks().deleteDialog)
        queryOptionsHooks().deleteDialog(m_queryBox);
    m_queryBox = nullptr;
}

void MReadOnlyGenerator::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Base data, version, keyed record: loading takes them in this same order.
        MGenerator::Serialize(ar);
        ar << kReadOnlyVersion;
        MSerializeHelper record;
        record.addValue("ProblemType", m_problemType);
        record.addValue("ImportedFrom", m_importedFrom);
        record.addValue("OriginalDescription", m_originalDescription);
        record.addValue("OriginalClass", m_originalClass);
        record.addValue("OriginalSettingsForOvrelt", m_originalSettings);
        if (m_originalOptions)
            record.addValue("OriginalOptions", m_originalOptions->bytes());
        record.store(ar);
        return;
    }

    loadBaseAndVersion(ar, kReadOnlyVersion);
    // Reset before the record is read, so that a load that throws there leaves none of these
    // fields with values from before.
    m_problemType = 0;
    m_importedFrom = CString();
    m_originalDescription = CString();
    m_originalClass = CString();
    m_originalOptions.reset();
    m_originalSettings.clear();
    MSerializeHelper record;
    loadKeyedRecord(ar, record);
    record.getValue("ProblemType", m_problemType);
    record.getValue("ImportedFrom", m_importedFrom);
    record.getValue("OriginalDescription", m_originalDescription);
    record.getValue("OriginalClass", m_originalClass);
    record.getByteArrayFromBuffer("OriginalSettingsForOvrelt", m_originalSettings, 1);
    m_originalOptions.reset(record.getBuffer("OriginalOptions", 1));
    // The description is rebuilt at each load: "Triangles" from this product becomes "[Geo]
    // Triangles" when untranslated, and from another product "[Unknown] Triangles".
    m_description =
        CString(QStringLiteral("[") + productAbbreviation(m_importedFrom) + QStringLiteral("] ")) +
        m_originalDescription;
    transferOptionsToDialog();
}

MExpQuestion* MReadOnlyGenerator::generate()
{
    auto* question = new MExpQuestion;
    // Any nonzero problem type gives 8, multiple choice; zero gives 9, free response.
    question->setType(m_problemType ? 8 : 9);
    question->m_answersShown = m_answersShown;
    return question;
}

void MReadOnlyGenerator::setType(int type)
{
    // Not set and mixed are ignored before the base class sees them.
    if (type != 8 && type != 9)
        return;
    MGenerator::setType(type);
    // A change to 8 is recorded only if no question is limited to free response; otherwise the
    // problem type keeps its value, and a set at 0 goes on generating type 9.
    if (type == 9)
        m_problemType = 0;
    else if (!hasQuestionWhichIsFreeResponseOnly())
        m_problemType = 1;
}

QByteArray MReadOnlyGenerator::getSettingsForOvrelt()
{
    // A digest stands in for the settings this program cannot produce.
    if (!m_originalSettings.isEmpty())
        return m_originalSettings;
    return vnSha256(originalOptions());
}

CString MReadOnlyGenerator::getDescriptionForOvrelt()
{
    return m_originalDescription;
}

CString MReadOnlyGenerator::getProductIdForOvrelt()
{
    if (m_importedFrom.IsEmpty())
        return "?";
    if (isThisProduct(m_importedFrom))
        return "XR";
    // Another product's name is cut to 16 characters; a shorter one passes whole.
    return m_importedFrom.Left(16);
}

CString MReadOnlyGenerator::getClassNameForOvrelt()
{
    // The same test as in getSettingsForOvrelt, so the RO- prefix goes with a digest and the plain
    // class name with real settings. Change both together.
    return m_originalSettings.isEmpty() ? CString("RO-") + m_originalClass : m_originalClass;
}

QByteArray MReadOnlyGenerator::originalOptions() const
{
    return m_originalOptions ? m_originalOptions->bytes() : QByteArray();
}

void MReadOnlyGenerator::setOriginalOptions(MGenerator& source)
{
    QByteArray bytes;
    {
        // The block ends the detachment as soon as the writing is done, and unwinding ends it as
        // well when the writing throws.
        WithoutQuestions detached(source);
        CArchive ar(&bytes, CArchive::store);
        ar << kOptionsVersion;
        ar.WriteObject(&source);
        ar.Close();
    }
    // Replaced only after the writing has succeeded; a throw above leaves the former options in
    // place.
    m_originalOptions = std::make_unique<vn::Buffer>(bytes);
}

MGenerator* MReadOnlyGenerator::getOriginalGenerator()
{
    // Custom questions are accepted from any product, other classes only from this one.
    if (!m_originalOptions ||
        !(isThisProduct(m_importedFrom) || m_originalClass == "MCustomQuestionGenerator"))
        return nullptr;
    QByteArray bytes = m_originalOptions->bytes();
    std::unique_ptr<MGenerator> original;
    try {
        CArchive ar(&bytes, CArchive::load);
        unsigned int version = 0;
        ar >> version;
        if (version != kOptionsVersion)
            return nullptr;
        std::unique_ptr<CObject> object(ar.ReadObject(nullptr));
        auto* set = dynamic_cast<MGenerator*>(object.get());
        if (!set)
            throw MArchiveWrongClass();
        // Both pointers name one object, so ownership is let go here before original takes it.
        // Until then object frees whatever was read, also when it is of the wrong class.
        object.release();
        original.reset(set);
    } catch (const MArchiveException& exception) {
        vnLog(MLogInfo,
              "Exception while trying to convert a read-only generator back to its original form: '%s'",
              exception.what());
        return nullptr;
    }
    // Reached only after a successful read, so each null return above leaves this set's questions
    // where they are.
    original->removeAll();
    stealQuestionList(&original->m_questionList);
    // The reveal state comes from this set as it is now, not from the stored options.
    original->setRevealAns(m_answersShown);
    return original.release();
}

QString MReadOnlyGenerator::productAbbreviation(const CString& productName)
{
    if (isThisProduct(productName))
        return QCoreApplication::translate("Abbreviation for Solvenna Ridoreva", "Geo");
    return QStringLiteral("Unknown");
}

MReadOnlyGenerator* MGenerator::copyToReadOnly()
{
    // A set whose record cannot be written raises an archive exception below; the copy must not leak.
    auto copy = std::make_unique<MReadOnlyGenerator>();
    copy->copyValuesAndQuestions(*this);
    copy->copyFrom(*this);
    return copy.release();
}

MReadOnlyGenerator* MGenerator::copyToReadOnlySharingQuestions()
{
    // The questions come last: a copy that failed before holding them deletes none of them.
    auto copy = std::make_unique<MReadOnlyGenerator>(MReadOnlyGenerator::WithoutDialog::tag);
    copy->copyFrom(*this);
    copy->copyValuesAndQuestions(*this, false);
    return copy.release();
}

void MReadOnlyGenerator::copyFrom(MGenerator& source)
{
    // A source that is already read-only passes on its stored identity and options, so a copy of a
    // copy still names the first source and its options are not wrapped twice.
    if (auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(&source)) {
        m_problemType = readOnly->m_problemType;
        m_importedFrom = readOnly->m_importedFrom;
        m_originalDescription = readOnly->m_originalDescription;
        m_originalClass = readOnly->m_originalClass;
        m_originalSettings = readOnly->m_originalSettings;
        if (readOnly->m_originalOptions)
            m_originalOptions.reset(copyBuffer(readOnly->m_originalOptions.get()));
        return;
    }
    const MQuestion* first = source.getQuestion(0);
    // The first question alone decides, and anything but type 9 counts as multiple choice; without
    // a first question the result is 0.
    m_problemType = first && first->getType() != 9 ? 1 : 0;
    m_importedFrom = MProgramInfo::productName();
    m_originalDescription = source.getDescription();
    m_originalSettings = source.getSettingsForOvrelt();
    m_originalClass = source.GetRuntimeClass()->GetClassName();
    setOriginalOptions(source);
}
