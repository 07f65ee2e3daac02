// SPDX-License-Identifier: GPL-3.0-or-later
// DrawnPicture, a picture drawn afresh at whatever size it is shown, in device pixels: sharp at
// any scale of the window and on a screen of any pixel ratio, where an enlarged bitmap blurs.
#pragma once

#include <QSize>
#include <QWidget>

#include <functional>

class DrawnPicture : public QWidget {
    Q_OBJECT

public:
    // `paint` draws the picture in the pixels of its design size; it is scaled to fill the widget.
    DrawnPicture(QWidget* parent, QSize designSize, std::function<void(QPainter&)> paint);

    QSize DesignSize() const { return Design; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize Design;
    std::function<void(QPainter&)> Paint;
};
