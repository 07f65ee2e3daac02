// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/solve_plot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The solves in the look's own highlight, the averages in two colours that read on light and dark
// grounds alike, and in dashes as well, so that no line is told from another by colour alone.
struct LineStyle {
    QColor Colour;
    Qt::PenStyle Dashes;
};

// Index 0 is the solves; index 1 has its own style, and every index from 2 on shares the third.
LineStyle StyleOfLine(int index, const QPalette& palette)
{
    switch (index) {
    case 0:
        return {palette.color(QPalette::Highlight), Qt::SolidLine};
    case 1:
        return {QColor(0xd9, 0x5f, 0x02), Qt::DashLine};
    default:
        return {QColor(0x1b, 0x9e, 0x77), Qt::DashDotLine};
    }
}

// A step between ticks of 1, 2 or 5 times a power of ten, giving about four intervals.
double TickStep(double span)
{
    // The rough step, a quarter of the span, is rounded up to the next 1, 2 or 5 times its power
    // of ten: a span of 8 gives 2, a span of 120 a rough 30 and a step of 50, a span of 37 a rough
    // 9.25 and a step of 10.
    const double rough = span / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 5.0})
        if (rough <= multiple * power)
            return multiple * power;
    return 10 * power;
}

} // namespace

SolvePlot::SolvePlot(const QString& title, std::function<QString(double)> format, QWidget* parent)
    : QWidget(parent), Title(title), Format(std::move(format))
{
    setAccessibleName(title);
    // Drawn on the palette's base colour, which Qt fills in before each paint.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void SolvePlot::Show(std::vector<PlotLine> lines, const QString& description)
{
    Lines = std::move(lines);
    setAccessibleDescription(description);
    // The minimum width hangs on the legend's names, so the layout is told to ask again.
    updateGeometry();
    update();
}

QSize SolvePlot::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // About sixty characters wide and twelve lines tall.
    return {metrics.averageCharWidth() * 60, metrics.lineSpacing() * 12};
}

// Wide enough for the legend in one line, in any language.
QSize SolvePlot::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {std::max(metrics.averageCharWidth() * 30, int(std::ceil(LegendWidth()))), metrics.lineSpacing() * 8};
}

double SolvePlot::LegendWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    double width = 0;
    for (const PlotLine& line : Lines)
        width += metrics.averageCharWidth() * 7 + metrics.horizontalAdvance(line.Name);
    return width;
}

void SolvePlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    painter.setPen(palette().color(QPalette::Text));
    // The title takes the top line, centred.
    painter.drawText(QRectF(0, 0, width(), line), Qt::AlignHCenter | Qt::AlignVCenter, Title);

    // The range covers every finite value of every line; NaN and infinite values are left out.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const PlotLine& plotted : Lines)
        for (const double value : plotted.Values)
            if (std::isfinite(value)) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
    // With nothing finite to plot, a message takes the place of the axes.
    if (!std::isfinite(low)) {
        painter.drawText(rect(), Qt::AlignCenter, tr("No solves to show yet."));
        return;
    }
    // Whole ticks above and below, and room for one at least.
    const double step = TickStep(std::max(high - low, 1e-9 + std::abs(high) * 0.1));
    low = std::floor(low / step) * step;
    // The ends snap outward to whole steps, and high stays at least one step above low.
    high = std::max(std::ceil(high / step) * step, low + step);

    // The top label sets the left margin, plus two characters of space.
    const double labelWidth = metrics.horizontalAdvance(Format(high)) + metrics.averageCharWidth() * 2;
    // A line and a half is left above for the title and two lines below, the last line and a half
    // of which hold the legend.
    const QRectF area(labelWidth, line * 1.5, width() - labelWidth - metrics.averageCharWidth() * 2,
        height() - line * 3.5);
    // A widget too small for a plot shows the title only.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    DrawAxes(painter, area, low, high);
    for (int index = int(Lines.size()) - 1; index >= 0; --index)
        DrawLine(painter, area, Lines[std::size_t(index)], index, low, high);
    DrawLegend(painter, QRectF(0, height() - line * 1.5, width(), line * 1.5));
}

void SolvePlot::DrawAxes(QPainter& painter, const QRectF& area, double low, double high) const
{
    const QColor text = palette().color(QPalette::Text);
    QColor grid = text;
    grid.setAlphaF(0.2);
    const double step = TickStep(high - low);
    const QFontMetrics metrics = fontMetrics();
    // Half a step of slack lets the last tick at high through despite the rounding of the running
    // sum.
    for (double tick = low; tick <= high + step / 2; tick += step) {
        // low maps to the bottom of the area, high to its top.
        const double y = area.bottom() - (tick - low) / (high - low) * area.height();
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(text);
        const QRectF label(0, y - metrics.height() / 2.0, area.left() - metrics.averageCharWidth(), metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, Format(tick));
    }
    painter.setPen(text);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
}

void SolvePlot::DrawLine(QPainter& painter, const QRectF& area, const PlotLine& line, int index, double low,
    double high) const
{
    const std::size_t count = line.Values.size();
    const auto pointAt = [&](std::size_t i) {
        // A single value sits in the middle; otherwise the first and last values touch the left
        // and right edges.
        const double x = count == 1 ? area.center().x() : area.left() + area.width() * double(i) / double(count - 1);
        return QPointF(x, area.bottom() - (line.Values[i] - low) / (high - low) * area.height());
    };
    const LineStyle style = StyleOfLine(index, palette());
    QPainterPath path;
    bool drawing = false;
    for (std::size_t i = 0; i < count; ++i) {
        // A non-finite value breaks the line, and the next finite one starts a new piece with
        // moveTo.
        if (!std::isfinite(line.Values[i])) {
            drawing = false;
            continue;
        }
        drawing ? path.lineTo(pointAt(i)) : path.moveTo(pointAt(i));
        drawing = true;
    }
    // The solves are drawn in a thin line, the averages twice as thick.
    painter.setPen(QPen(style.Colour, index == 0 ? 1.0 : 2.0, style.Dashes));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    // Only the solves get a dot at each game.
    if (index != 0)
        return;
    painter.setBrush(style.Colour);
    for (std::size_t i = 0; i < count; ++i)
        if (std::isfinite(line.Values[i]))
            painter.drawEllipse(pointAt(i), 2.5, 2.5);
}

void SolvePlot::DrawLegend(QPainter& painter, const QRectF& area) const
{
    const QFontMetrics metrics = fontMetrics();
    // Each line's sample, a small gap, its name and a gap before the next: LegendWidth in all.
    const double sample = metrics.averageCharWidth() * 4;
    const double gap = metrics.averageCharWidth() * 2;
    // Centred in the area, at the width LegendWidth gives.
    double x = area.center().x() - LegendWidth() / 2;
    const double y = area.center().y();
    for (int index = 0; index < int(Lines.size()); ++index) {
        const LineStyle style = StyleOfLine(index, palette());
        painter.setPen(QPen(style.Colour, 2.0, style.Dashes));
        painter.drawLine(QPointF(x, y), QPointF(x + sample, y));
        // After the sample comes half the gap, then the name and the full gap: seven characters in
        // all with the sample, as LegendWidth counts them.
        x += sample + gap / 2;
        painter.setPen(palette().color(QPalette::Text));
        const QString& name = Lines[std::size_t(index)].Name;
        // One pixel of slack so the name's box is never narrower than its text.
        painter.drawText(QRectF(x, area.top(), metrics.horizontalAdvance(name) + 1, area.height()),
            Qt::AlignLeft | Qt::AlignVCenter, name);
        x += metrics.horizontalAdvance(name) + gap;
    }
}
