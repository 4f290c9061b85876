#include "platform/graphics/QtSupport.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <memory>

void EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "totp";
    static char* argv[] = {name, nullptr};
    // Destroyed at exit, which also lets Qt hand back what fontconfig holds for it.
    static const std::unique_ptr<QGuiApplication> application =
        std::make_unique<QGuiApplication>(argc, argv);
}

QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

QColor ToQColor(TColor rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

namespace {

// Windows picks the em size from a negative height and the cell (ascent + descent) from a
// positive one; Qt sizes fonts by the em. The em is held to 1 to MaxFontPixels, which Qt renders.
int EmPixels(const QFont& font, int height) {
    if (height == 0)
        return -TFontData{}.Height;
    if (height < 0)
        return static_cast<int>(std::min<qint64>(-qint64{height}, MaxFontPixels));
    // The cell grows in proportion to the em, so the ratio is taken at a height Qt renders.
    const int probeHeight = std::min(height, MaxFontPixels);
    QFont probe(font);
    probe.setPixelSize(probeHeight);
    const QFontMetricsF metrics(probe);
    const qreal cell = metrics.ascent() + metrics.descent();
    const qreal em = cell > 0 ? static_cast<qreal>(height) * probeHeight / cell : height;
    return static_cast<int>(std::lround(std::clamp<qreal>(em, 1, MaxFontPixels)));
}

} // namespace

QFont ToQFont(const TFontData& data) {
    EnsureGuiApplication();
    // Tahoma, the layouts' font, is not on Linux; of the free fonts DejaVu Sans Condensed comes
    // closest to its widths (fontconfig's own choice, DejaVu Sans, is about 13% wider, so the
    // designed labels would overlap their fields).
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("Tahoma"),
                                  QStringLiteral("DejaVu Sans Condensed"));
        return true;
    }();
    (void)substituted;
    QFont font(ToQString(data.Name));
    font.setBold(data.Style.Contains(fsBold));
    font.setItalic(data.Style.Contains(fsItalic));
    font.setUnderline(data.Style.Contains(fsUnderline));
    font.setStrikeOut(data.Style.Contains(fsStrikeOut));
    font.setPixelSize(EmPixels(font, data.Height));
    return font;
}
