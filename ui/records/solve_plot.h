// SPDX-License-Identifier: GPL-3.0-or-later
// SolvePlot, one of the statistics window's plots: a size's recent solves, oldest on the left,
// with running averages drawn over them.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// One line of the plot. A value that is not a number leaves a gap: an average before enough
// solves have come to make it.
struct PlotLine {
    QString Name;
    std::vector<double> Values;
};

class SolvePlot : public QWidget {
    Q_OBJECT

public:
    // The title names the plot for the eye and for a screen reader; the format writes a value
    // on the axis, "12.5 s" or "48".
    SolvePlot(const QString& title, std::function<QString(double)> format, QWidget* parent);

    // The first line is the solves themselves, drawn with points; the others are drawn over it.
    // Every line has the same length, one value a solve. The description is what a screen reader
    // says of the plot, in words.
    void Show(std::vector<PlotLine> lines, const QString& description);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawAxes(QPainter& painter, const QRectF& area, double low, double high) const;
    void DrawLine(QPainter& painter, const QRectF& area, const PlotLine& line, int index, double low,
        double high) const;
    void DrawLegend(QPainter& painter, const QRectF& area) const;
    double LegendWidth() const;

    QString Title;
    std::function<QString(double)> Format;
    std::vector<PlotLine> Lines;
};
