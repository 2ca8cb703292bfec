#pragma once

#include "document/MExpQuestion.h"
#include "document/MGenerator.h"

#include <memory>

namespace vn {
class Buffer;
}

// A question set whose generator class this program cannot create (a set of another program of the
// family), or the read-only copy that every saved document carries of each of its sets. Its questions
// print, number, reveal answers and export like any others; its options are opaque bytes. The copy of a
// set of this program turns back into the set itself (getOriginalGenerator).
class MReadOnlyGenerator : public MGenerator
{
    VN_DECLARE_PERSISTENT(MReadOnlyGenerator)

public:
    // Makes its own dialog, when the dialogs layer offers one (when first wanted, if dialogs are deferred).
    MReadOnlyGenerator();
    // A copy that is only written goes without a dialog.
    enum class WithoutDialog
    {
        tag
    };
    explicit MReadOnlyGenerator(WithoutDialog);
    // Deletes the dialog at once.
    ~MReadOnlyGenerator() override;

    // Version 1 after the base record: a keyed record of the source set's identity and options.
    void Serialize(CArchive& ar) override;
    // An empty question of the set's type; a read-only set cannot make real ones.
    MExpQuestion* generate() override;
    void setType(int type) override;
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
    QByteArray getSettingsForOvrelt() override;
    CString getDescriptionForOvrelt() override;
    CString getProductIdForOvrelt() override;
    CString getClassNameForOvrelt() override;

    // The source set read back from the source options, with this set's questions moved into it; null
    // when the set did not come from this program (or from teacher-written questions) or cannot be read.
    // The caller owns it.
    MGenerator* getOriginalGenerator();
    // The source options as they were written (u32 1 and the set as an object), empty when there are none.
    QByteArray originalOptions() const;
    // Takes the source set's options: u32 1 and the set written as an object, while its questions are
    // detached.
    void setOriginalOptions(MGenerator& source);

    // The short name of a product of the family, shown in brackets before the description.
    static QString productAbbreviation(const CString& productName);

    // 1 when the source questions were multiple choice, 0 free response.
    int m_problemType = 0;
    CString m_importedFrom;
    CString m_originalDescription;
    CString m_originalClass;
    QByteArray m_originalSettings;

protected:
    MQueryOptions* makeQueryBox() override;

private:
    friend class MGenerator;
    // Everything of source but its questions.
    void copyFrom(MGenerator& source);
    std::unique_ptr<vn::Buffer> m_originalOptions;
};
