#include "online/MOvreltContent.h"

#include "core/VnDigest.h"
#include "math/typeset/MMathList.h"
#include "online/MOvreltImage.h"

#include <QtCore/QJsonObject>

MOvreltContent::MOvreltContent(MMathList& list, MMathJax::Type type)
    : m_text(list.getForMathJax(type).toUnicode("UTF-8"))
{
}

MOvreltContent::MOvreltContent(MOvreltImage* image)
    : m_image(image)
{
}

MOvreltContent::~MOvreltContent() = default;

QByteArray MOvreltContent::sha256() const
{
    return vnSha256(m_image ? m_image->identifier() : m_text.toUtf8());
}

QJsonValue MOvreltContent::toJson() const
{
    QJsonObject object;
    if (m_image)
        object.insert(QStringLiteral("Image"), QString::fromUtf8(m_image->svg()));
    else
        object.insert(QStringLiteral("Text"), m_text);
    return object;
}
