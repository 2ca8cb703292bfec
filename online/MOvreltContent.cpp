/*
 * Holds one piece of question text as HTML or as a picture, and offers the same hashing, JSON
 * output and search for both. The constructors decide the form, and the other methods branch on
 * isImage.
 */
#include "online/MOvreltContent.h"

#include "math/typeset/MMathList.h"
#include "online/MOvreltImage.h"
#include "online/VnTandrel.h"

MOvreltContent::MOvreltContent(MOvreltImage* picture)
    : image(picture)
{
}

MOvreltContent::MOvreltContent(MMathList& list, MMathJax::Type type)
{
    // The picture is the fallback, made when the list has no form for this MathJax type; html then
    // stays empty, which isImage depends on.
    if (list.canGetForMathJax(type))
        html = list.getForMathJax(type).toUnicode("UTF-8");
    else
        image = new MOvreltImage(list);
}

MOvreltContent::~MOvreltContent()
{
    delete image;
}

QByteArray MOvreltContent::sha256() const
{
    return isImage() ? image->imageId : tandrelSha256(html.toUtf8());
}

QJsonObject MOvreltContent::toJson() const
{
    QJsonObject object;
    if (isImage())
        object.insert(QStringLiteral("Image"), tandrelBase64Url(image->imageId));
    else
        object.insert(QStringLiteral("Html"), html);
    return object;
}

// The table does not own its pictures, so it must not be used after this object is destroyed.
void MOvreltContent::collectImages(QHash<QByteArray, MOvreltImage*>& images) const
{
    if (isImage())
        images.insert(image->imageId, image);
}

bool MOvreltContent::contains(const QString& text, Qt::CaseSensitivity sensitivity) const
{
    // An empty search text matches everything, pictures included.
    if (text.isEmpty())
        return true;
    if (!isImage())
        return html.contains(text, sensitivity);
    const QByteArray needle = text.toLatin1();
    if (sensitivity == Qt::CaseSensitive)
        return image->svgData.contains(needle);
    // Only ASCII letters fold, as the bytes are UTF-8.
    auto fold = [](QByteArray bytes) {
        for (char& c : bytes) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return bytes;
    };
    return fold(image->svgData).contains(fold(needle));
}
