#pragma once

#include "output/MMathJax.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <memory>

class MMathList;
class MOvreltImage;

// One piece of content of an exported question: text with math in a MathJax syntax, or a picture.
class MOvreltContent
{
public:
    MOvreltContent(MMathList& list, MMathJax::Type type);
    // Takes the picture.
    explicit MOvreltContent(MOvreltImage* image);
    ~MOvreltContent();
    MOvreltContent(const MOvreltContent&) = delete;
    MOvreltContent& operator=(const MOvreltContent&) = delete;

    bool isImage() const { return m_image != nullptr; }
    const QString& text() const { return m_text; }
    const MOvreltImage* image() const { return m_image.get(); }
    // SHA-256 of the text, or of the picture's identifier: equal content, equal digest.
    QByteArray sha256() const;
    // {"Text": ...} or {"Image": the SVG text}.
    QJsonValue toJson() const;

private:
    QString m_text;
    std::unique_ptr<MOvreltImage> m_image;
};
