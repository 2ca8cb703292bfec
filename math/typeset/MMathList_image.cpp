// Inked sizes and images of math lists: the list drawn into a white bitmap at one pixel per twip and
// the blank margins measured; the same drawing at a chosen resolution gives an image.

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/VnNumeric.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Guards making the measuring device of getAsImage, which worker threads call too.
QMutex g_MutexFor_getAsImage;

namespace {

// Images beyond this many pixels are refused: a list whose size is garbage must not exhaust memory.
constexpr long long maxImagePixels = 64LL * 1024 * 1024;
constexpr int inkMargin = 50;
constexpr unsigned white = 0xFFFFFFFF;

bool imageSizeAllowed(long long width, long long height)
{
    return width > 0 && height > 0 && width * height <= maxImagePixels;
}

struct InkGaps
{
    MTextSize box;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    bool inked = false;
    bool tooLarge = false;
};

// The list drawn with the top-left corner of its box 50 pixels inside a white image 100 pixels larger
// than the box, and the blank rows and columns around the ink. No ink, or an image too large to make,
// leaves inked false.
InkGaps measureInk(MMathList& list, double scale)
{
    InkGaps gaps;
    gaps.box = list.getSize(nullptr);
    const long long width = gaps.box.width() + 2 * inkMargin;
    const long long height = gaps.box.height() + 2 * inkMargin;
    if (!imageSizeAllowed(width, height)) {
        gaps.tooLarge = true;
        return gaps;
    }
    QImage image(int(width), int(height), QImage::Format_RGB32);
    image.fill(white);
    {
        VnPainter painter(&image);
        prepareOutputPD(&painter, 0, scale);
        const QRect viewport = painter.viewport();
        painter.setWindow(QRect(0, 0, viewport.width(), -viewport.height()));
        CPoint at(inkMargin, int(-gaps.box.ascent() - inkMargin));
        list.PDOutput(&painter, at, 0);
    }
    getGapsInBitmap(&image, gaps.top, gaps.bottom, gaps.left, gaps.right, white);
    gaps.inked = gaps.top < height;
    return gaps;
}

// The thread's base font as a key. QFont::key spells out every attribute of the font, which costs more
// than the rest of a label's key; the base font seldom changes between labels.
const std::string& baseFontKey()
{
    struct KnownKey
    {
        bool known = false;
        QFont font;
        std::string key;
    };
    thread_local KnownKey known;
    const QFont& font = *setBaseFont();
    if (!known.known || !(known.font == font)) {
        known.font = font;
        known.key = font.key().toStdString();
        known.known = true;
    }
    return known.key;
}

// What decides how a list of plain and styled text draws, which the letters of figures are: the text and
// style of each object, the box it is drawn in and the thread's base font. Empty for a list holding
// anything else.
std::string textInkKey(const MMathList& list, const MTextSize& box)
{
    std::string key;
    const auto add = [&key](long long value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const auto addText = [&](const CString& text) {
        add(text.GetLength());
        key.append(static_cast<const char*>(text), std::size_t(text.GetLength()));
    };
    add(box.width());
    add(box.height());
    add(box.descent());
    bool plainText = false;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list[i];
        if (!object || !object->getObject())
            return {};
        add(object->getType());
        add(object->getBaseFontSize());
        add(object->getTextColor());
        add(object->getTextBoldness());
        add(object->getTextItalic());
        add(object->getTextUnderlined());
        if (const MFancyText* fancy = object->getFancyText()) {
            addText(fancy->m_text);
            add(fancy->m_flags);
            add(fancy->m_pointSize);
            add(fancy->m_colour);
            addText(fancy->m_family);
        } else if (object->getType() == MMathObject::textType) {
            addText(*static_cast<const CString*>(object->getObject()));
            plainText = true;
        } else {
            return {};
        }
    }
    if (plainText)
        key += baseFontKey();
    return key;
}

// What decides how any other short list draws: the bytes it stores, the box it is drawn in, the thread's
// base font, the drawing preferences and whether an online export (which sets symbols in another family)
// runs. Empty for a long list, whose key would cost more to keep than its ink costs to find again.
std::string storedInkKey(MMathList& list, const MTextSize& box, const MDrawingPreferences& preferences)
{
    constexpr int maxStoredBytes = 512;
    const QByteArray bytes = list.getSerializeBytes(false, 0);
    if (bytes.isEmpty() || bytes.size() > maxStoredBytes)
        return {};
    std::string key;
    const auto add = [&key](long long value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    add(box.width());
    add(box.height());
    add(box.descent());
    add(preferences.greatIntStyle);
    add(preferences.combinatoricsStyle);
    add(preferences.vectorStyle);
    key.append(reinterpret_cast<const char*>(&preferences.lineThickness), sizeof preferences.lineThickness);
    add(isOnlineExportActive() ? 1 : 0);
    add(bytes.size());
    key.append(bytes.constData(), std::size_t(bytes.size()));
    key += baseFontKey();
    return key;
}

// The ink of text lists by textInkKey, per thread: a figure drawn again makes its letters anew, each
// measured at every place it is tried at. Forgotten whole when it grows large.
struct TextInkMemo
{
    static constexpr std::size_t maxEntries = 4096;
    std::unordered_map<std::string, CRect> ink;
    // Other short lists by storedInkKey: a plane's tick numbers, a figure's measures.
    std::unordered_map<std::string, CRect> storedInk;
};

TextInkMemo& textInkMemo()
{
    thread_local TextInkMemo memo;
    return memo;
}

int screenDotsPerInch()
{
    static int dotsPerInch = 0;
    static std::once_flag once;
    std::call_once(once, [] {
        const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        const QScreen* screen = gui ? QGuiApplication::primaryScreen() : nullptr;
        // Without a screen the resolution of a standard display.
        dotsPerInch = screen ? roundToInt(screen->logicalDotsPerInch()) : 96;
    });
    return dotsPerInch;
}

} // namespace

MTextSize MMathList::getTrueSize()
{
    const InkGaps gaps = measureInk(*this, 1.0);
    // Beyond the bitmap bound the typeset box stands in; without ink the box is empty.
    if (gaps.tooLarge)
        return gaps.box;
    if (!gaps.inked)
        return MTextSize();
    MTextSize size = gaps.box;
    size.changeSize(inkMargin - gaps.right, 2 * inkMargin - gaps.top - gaps.bottom, inkMargin - gaps.bottom);
    return size;
}

void MMathList::rememberInkAtScaleOne(int signature, const MDrawingPreferences& preferences, const CRect& ink)
{
    m_ink = InkAtScaleOne{true, signature, preferences, ink.left, ink.top, ink.right, ink.bottom};
}

CRect MMathList::getTrueOutputRect(double scale)
{
    const bool atScaleOne = scale == 1.0;
    int signature = 0;
    MDrawingPreferences preferences;
    if (atScaleOne) {
        signature = getSignature();
        preferences = getDrawingPreferences();
        if (m_ink.known && m_ink.signature == signature && m_ink.preferences == preferences)
            return CRect(m_ink.left, m_ink.top, m_ink.right, m_ink.bottom);
    }
    std::string key;
    std::unordered_map<std::string, CRect>* memo = nullptr;
    if (atScaleOne) {
        const MTextSize box = getSize(nullptr);
        key = textInkKey(*this, box);
        memo = &textInkMemo().ink;
        if (key.empty()) {
            key = storedInkKey(*this, box, preferences);
            memo = &textInkMemo().storedInk;
        }
        if (!key.empty()) {
            const auto known = memo->find(key);
            if (known != memo->end()) {
                rememberInkAtScaleOne(signature, preferences, known->second);
                return known->second;
            }
        }
    }
    const InkGaps gaps = measureInk(*this, scale);
    const MTextSize& box = gaps.box;
    CRect ink(0, 0, 0, 0);
    if (gaps.tooLarge)
        ink = CRect(0, int(box.ascent()), int(box.width()), int(-box.descent()));
    else if (gaps.inked)
        ink = CRect(gaps.left - inkMargin, int(box.ascent() - gaps.top + inkMargin),
                    int(box.width() - gaps.right + inkMargin), int(gaps.bottom - box.descent() - inkMargin));
    if (atScaleOne) {
        rememberInkAtScaleOne(signature, preferences, ink);
        if (!key.empty()) {
            if (memo->size() >= TextInkMemo::maxEntries)
                memo->clear();
            memo->emplace(std::move(key), ink);
        }
    }
    return ink;
}

QImage MMathList::getAsImage(int dotsPerInch, double marginInches)
{
    if (dotsPerInch <= 0)
        return QImage();
    const int screen = screenDotsPerInch();
    const bool guiThread = QCoreApplication::instance() &&
                           QThread::currentThread() == QCoreApplication::instance()->thread() &&
                           qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    MTextSize box;
    CRect pixels;
    {
        // Pixmaps belong to the GUI thread; elsewhere an image of the same resolution measures.
        QMutexLocker lock(&g_MutexFor_getAsImage);
        QPixmap pixmap;
        QImage scratch;
        QPaintDevice* device = nullptr;
        if (guiThread) {
            pixmap = QPixmap(screen, screen);
            device = &pixmap;
        } else {
            scratch = QImage(screen, screen, QImage::Format_RGB32);
            const int dotsPerMetre = roundToInt(screen / 0.0254);
            scratch.setDotsPerMeterX(dotsPerMetre);
            scratch.setDotsPerMeterY(dotsPerMetre);
            device = &scratch;
        }
        lock.unlock();
        VnPainter painter(device);
        prepareOutputPD(&painter, 0, 1.0);
        box = getSize(&painter);
        prepareOutputPD(&painter, 0, dotsPerInch / 72.0);
        const int margin = roundToInt(marginInches * 1440);
        pixels = CRect(0, 0, int(box.width()) + 2 * margin, -(int(box.height()) + 2 * margin));
        LPtoDP(&painter, pixels);
    }
    const long long width = pixels.right - pixels.left;
    const long long height = std::llabs(static_cast<long long>(pixels.bottom) - pixels.top);
    if (!imageSizeAllowed(width, height))
        return QImage();
    QImage image(int(width), int(height), QImage::Format_RGB32);
    image.fill(0xFFFFFF);
    VnPainter painter(&image);
    prepareOutputPD(&painter, 0, dotsPerInch / 72.0);
    const int margin = roundToInt(marginInches * 1440);
    CPoint at(margin, int(-margin - box.ascent()));
    PDOutput(&painter, at, 0);
    return image;
}

void MMathList::saveAsImage(QString path, int dotsPerInch, const char* format)
{
    const QImage image = getAsImage(dotsPerInch, 0.1);
    if (!image.isNull())
        image.save(path, format, -1);
}

void MMathList::displayInDlg(int zoom)
{
    showInNewWindow(zoom, true, CString());
}

namespace {

struct MeasuredOnce
{
    const char* kind;
    CString text;
    int size;
    MMathList list;
};

// Such texts are few; a thread that somehow meets many starts its table again.
constexpr std::size_t maxMeasuredOnce = 256;

std::vector<MeasuredOnce>& measuredOnce()
{
    thread_local std::vector<MeasuredOnce> kept;
    return kept;
}

} // namespace

const MMathList* findMeasuredOncePerThread(const char* kind, const CString& text, int size)
{
    for (const MeasuredOnce& known : measuredOnce()) {
        if (known.size == size && std::strcmp(known.kind, kind) == 0 && known.text == text)
            return &known.list;
    }
    return nullptr;
}

const MMathList& keepMeasuredOncePerThread(const char* kind, const CString& text, int size, MMathList list)
{
    std::vector<MeasuredOnce>& kept = measuredOnce();
    if (kept.size() >= maxMeasuredOnce)
        kept.clear();
    list.getSize(nullptr);
    list.getTrueOutputRect(1);
    kept.push_back({kind, text, size, std::move(list)});
    return kept.back().list;
}
