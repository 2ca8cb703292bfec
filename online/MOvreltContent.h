#pragma once

#include "output/MMathJax.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

class MMathList;
class MOvreltImage;

// One piece of an exported question's text: HTML with math for MathJax, or, where the material has no
// MathJax form (figures, graphs), a picture. A picture exactly when html is empty and image is set.
class MOvreltContent
{
public:
    MOvreltContent() = default;
    // Takes the picture.
    explicit MOvreltContent(MOvreltImage* image);
    MOvreltContent(MMathList& list, MMathJax::Type type);
    ~MOvreltContent();
    MOvreltContent(const MOvreltContent&) = delete;
    MOvreltContent& operator=(const MOvreltContent&) = delete;

    bool isImage() const { return html.isEmpty() && image != nullptr; }
    // 32 raw bytes: the picture's identifier, or the SHA-256 of the text.
    QByteArray sha256() const;
    // {"Image": base64url identifier} or {"Html": text}.
    QJsonObject toJson() const;
    // Borrows the picture into the table under its identifier.
    void collectImages(QHash<QByteArray, MOvreltImage*>& images) const;
    bool contains(const QString& text, Qt::CaseSensitivity sensitivity) const;

    QString html;
    // Owned.
    MOvreltImage* image = nullptr;
};
