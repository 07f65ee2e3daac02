// SPDX-License-Identifier: GPL-3.0-or-later
// TileHover: the pointer entering a tile, told only when the player might as well have clicked it.
#pragma once

#include <QObject>
#include <QPoint>

#include <array>
#include <optional>

class QPushButton;
class QWidget;

class TileHover : public QObject {
    Q_OBJECT

public:
    // Follows the pointer over the application on its way to `tiles`, which stand on `area`; the
    // parent holds the array, and the hover goes with it.
    TileHover(QWidget& area, const std::array<QPushButton*, 100>& tiles, QObject* parent);

signals:
    // The pointer came into the tile from elsewhere on the board's window, which is active, with no
    // menu open and no modal window up.
    void Entered(int tile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SeePointer(const QObject* receiver, QPoint at);
    void SeeEntry(const QObject* receiver, QPoint at);
    bool CameFromOutside(const QWidget* tile) const;

    QWidget& Area;
    const std::array<QPushButton*, 100>& Tiles;
    // Where the pointer was last seen moving on the board's window, on the screen; none once it has
    // moved over a menu, a modal window or another window, or while the board was not the player's.
    std::optional<QPoint> LastPointer;
};
