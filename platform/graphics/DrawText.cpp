#include "platform/graphics/DrawText.h"

#include "platform/graphics/QtSupport.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr std::u16string_view Ellipsis = u"...";

bool Has(int format, int flag) {
    return (format & flag) != 0;
}

int FloorHalf(int value) {
    return static_cast<int>(std::floor(value / 2.0));
}

// A stretch of display text with the positions of its '&'-marked characters.
struct TRun {
    String Text;
    std::vector<std::size_t> Underline;
};

TRun Slice(const TRun& run, std::size_t begin, std::size_t end) {
    TRun slice{run.Text.substr(begin, end - begin), {}};
    for (const std::size_t position : run.Underline)
        if (position >= begin && position < end)
            slice.Underline.push_back(position - begin);
    return slice;
}

// "&x" marks x and "&&" is a plain '&'; a lone '&' at the end marks nothing and is dropped.
TRun RemovePrefixes(std::u16string_view text) {
    TRun run;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            run.Text += text[i];
            continue;
        }
        if (++i == text.size())
            break;
        if (text[i] != u'&')
            run.Underline.push_back(run.Text.size());
        run.Text += text[i];
    }
    return run;
}

bool IsLineBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// Paragraphs at CR LF, CR or LF; a single line keeps everything but the break characters.
std::vector<TRun> SplitParagraphs(const TRun& run, bool singleLine) {
    std::vector<TRun> paragraphs;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= run.Text.size(); ++i) {
        if (i < run.Text.size() && !IsLineBreak(run.Text[i]))
            continue;
        paragraphs.push_back(Slice(run, start, i));
        if (i + 1 < run.Text.size() && run.Text[i] == u'\r' && run.Text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (!singleLine)
        return paragraphs;
    TRun line;
    for (const TRun& paragraph : paragraphs) {
        for (const std::size_t position : paragraph.Underline)
            line.Underline.push_back(line.Text.size() + position);
        line.Text += paragraph.Text;
    }
    return {line};
}

// Greedy breaking between words: a line ends before the word that would take it past maxWidth;
// the blanks at a break belong to no line, and a word wider than maxWidth gets a line of its own.
void BreakWords(const TRun& paragraph, int maxWidth, const TTextMeasure& measure,
                std::vector<TRun>& lines) {
    const String& text = paragraph.Text;
    std::size_t lineStart = 0;
    std::size_t lineEnd = 0; // end of the last word on the line; 0: no word yet
    std::size_t pos = 0;
    while (true) {
        const std::size_t wordStart = text.find_first_not_of(u' ', pos);
        if (wordStart == String::npos)
            break;
        const std::size_t wordEnd = std::min(text.find(u' ', wordStart), text.size());
        if (lineEnd != 0 && measure.Width(std::u16string_view(text).substr(
                                lineStart, wordEnd - lineStart)) > maxWidth) {
            lines.push_back(Slice(paragraph, lineStart, lineEnd));
            lineStart = wordStart;
        }
        lineEnd = wordEnd;
        pos = wordEnd;
    }
    lines.push_back(lineEnd == 0 ? paragraph : Slice(paragraph, lineStart, lineEnd));
}

// Keeps the longest head of the line that fits in maxWidth with "..." after it.
void CutWithEllipsis(TRun& line, int maxWidth, const TTextMeasure& measure) {
    if (measure.Width(line.Text) <= maxWidth)
        return;
    std::size_t keep = line.Text.size();
    while (keep > 0 && measure.Width(line.Text.substr(0, keep) + String(Ellipsis)) > maxWidth)
        --keep;
    line = Slice(line, 0, keep);
    line.Text += Ellipsis;
}

} // namespace

TDrawTextLayout LayoutDrawText(std::u16string_view text, const TRect& rect, int format,
                               const TTextMeasure& measure) {
    const bool singleLine = Has(format, DT_SINGLELINE);
    const TRun display = Has(format, DT_NOPREFIX) ? TRun{String(text), {}} : RemovePrefixes(text);
    std::vector<TRun> lines;
    for (const TRun& paragraph : SplitParagraphs(display, singleLine)) {
        if (Has(format, DT_WORDBREAK) && !singleLine)
            BreakWords(paragraph, rect.Width(), measure, lines);
        else
            lines.push_back(paragraph);
    }
    TDrawTextLayout layout;
    layout.Extent = {rect.Left, rect.Top, rect.Left, rect.Top};
    // An empty text draws nothing; a single line of it still has a line's height.
    if (text.empty()) {
        if (singleLine)
            layout.Extent.Bottom = rect.Top + measure.LineHeight;
        return layout;
    }
    const int height = static_cast<int>(lines.size()) * measure.LineHeight;
    int top = rect.Top;
    if (singleLine && Has(format, DT_VCENTER))
        top = FloorHalf(rect.Top + rect.Bottom - height);
    else if (singleLine && Has(format, DT_BOTTOM))
        top = rect.Bottom - height;
    int widest = 0;
    for (TRun& run : lines) {
        if (Has(format, DT_END_ELLIPSIS))
            CutWithEllipsis(run, rect.Width(), measure);
        TDrawTextLine line{std::move(run.Text), std::move(run.Underline), rect.Left, top, 0};
        line.Width = measure.Width(line.Text);
        if (Has(format, DT_CENTER))
            line.X = FloorHalf(rect.Left + rect.Right - line.Width);
        else if (Has(format, DT_RIGHT))
            line.X = rect.Right - line.Width;
        widest = std::max(widest, line.Width);
        top += measure.LineHeight;
        layout.Lines.push_back(std::move(line));
    }
    layout.Extent.Right = rect.Left + widest;
    layout.Extent.Bottom = rect.Top + height;
    layout.Height = top - rect.Top;
    return layout;
}

namespace {

// QPainter::save on creation, restore when the scope ends, however it ends.
class TPainterStateScope {
public:
    explicit TPainterStateScope(QPainter& painter)
        : FPainter(painter) {
        FPainter.save();
    }
    ~TPainterStateScope() { FPainter.restore(); }
    TPainterStateScope(const TPainterStateScope&) = delete;
    TPainterStateScope& operator=(const TPainterStateScope&) = delete;

private:
    QPainter& FPainter;
};

void DrawLine(QPainter& painter, const QFontMetrics& metrics, const TDrawTextLine& line,
              const TDeviceContext::TState& state) {
    const TPainterStateScope scope(painter);
    painter.translate(line.X, line.Y);
    // The font's orientation turns the line about its top-left corner, counter-clockwise on a
    // screen whose y axis points down.
    if (state.Font.Orientation != 0)
        painter.rotate(-state.Font.Orientation / 10.0);
    const int lineHeight = metrics.ascent() + metrics.descent();
    if (state.BkMode == OPAQUE)
        painter.fillRect(QRect(0, 0, line.Width, lineHeight), ToQColor(ColorToRGB(state.BkColor)));
    const QString text = ToQString(line.Text);
    const QColor color = ToQColor(ColorToRGB(state.TextColor));
    painter.setPen(color);
    painter.drawText(QPoint(0, metrics.ascent()), text);
    for (const std::size_t position : line.Underline) {
        const int x = metrics.horizontalAdvance(text.left(static_cast<qsizetype>(position)));
        const int width = metrics.horizontalAdvance(text.at(static_cast<qsizetype>(position)));
        painter.fillRect(QRect(x, metrics.ascent() + metrics.underlinePos(), width,
                               std::max(1, metrics.lineWidth())),
                         color);
    }
}

// Qt rasterises every glyph it is asked to draw, also where none of it shows, and for large text
// that takes long. So a line of plain text (not turned, no world transform) that lies wholly
// outside what shows, allowing a line height around it for glyphs that overhang, is passed over.
bool MayShow(const TDrawTextLine& line, int lineHeight, const QRectF& visible,
             const TDeviceContext::TState& state) {
    if (state.Font.Orientation != 0 || state.GraphicsMode == GM_ADVANCED)
        return true;
    const QRectF reach(static_cast<qreal>(line.X) - lineHeight,
                       static_cast<qreal>(line.Y) - lineHeight,
                       static_cast<qreal>(line.Width) + 2.0 * lineHeight, 3.0 * lineHeight);
    return reach.intersects(visible);
}

} // namespace

int DrawText(HDC dc, std::u16string_view text, int count, TRect& rect, int format) {
    if (count >= 0)
        text = text.substr(0, static_cast<std::size_t>(count));
    const QFont font = ToQFont(dc->State.Font);
    const QFontMetrics metrics(font);
    const TTextMeasure measure{
        [&](std::u16string_view run) { return metrics.horizontalAdvance(ToQString(run)); },
        metrics.ascent() + metrics.descent()};
    const TDrawTextLayout layout = LayoutDrawText(text, rect, format, measure);
    if (Has(format, DT_CALCRECT)) {
        rect = layout.Extent;
        return layout.Height;
    }
    const TContextPainter painter(*dc);
    if (layout.Lines.empty() || !painter)
        return layout.Height;
    // The clip and the font are this call's; the painter goes back to the context's state after.
    const TPainterStateScope scope(*painter);
    painter->setClipRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
    painter->setFont(font);
    const QRectF visible = QRectF(rect.Left, rect.Top, static_cast<qreal>(rect.Right) - rect.Left,
                                  static_cast<qreal>(rect.Bottom) - rect.Top) &
                           QRectF(0, 0, dc->Surface->width(), dc->Surface->height());
    const int lineHeight = metrics.ascent() + metrics.descent();
    for (const TDrawTextLine& line : layout.Lines)
        if (MayShow(line, lineHeight, visible, dc->State))
            DrawLine(*painter, metrics, line, dc->State);
    return layout.Height;
}
