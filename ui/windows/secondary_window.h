// SPDX-License-Identifier: GPL-3.0-or-later
// The frame shared by the Custom window and the About box: a small modeless window of its own,
// owned by the main window, sized by its outer frame in twips and opened centred over its owner.
#pragma once

#include "ui/layout/frame_fitting.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QWidget>

class QPushButton;

class SecondaryWindow : public QWidget {
    Q_OBJECT

public:
    // The window goes when it is closed, and with its owner; it never blocks the owner.
    SecondaryWindow(QWidget* owner, const QString& caption, const QColor& background);

    // The outer frame's size at the designed scale, title bar and borders included.
    void SetOuterTwips(double width, double height);

    // Opens the window drawn at the given scale, centred over its owner; a window already up is
    // brought to the front as it stands.
    void ShowInFront(double factor);

    // The button that Enter presses, wherever the focus is in the window; drawn as the default.
    void SetEnterButton(QPushButton* button);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyOuterSize();
    void FitToFrame();
    QSize ControlsExtent() const;

    QSize AppliedFrame;
    QPushButton* EnterButton = nullptr;
    FrameFitting* Framing = nullptr;
};

// The owner's open window of the given kind. A closed one lingers until the event loop deletes
// it, and must not be mistaken for an open one.
template <class Window>
Window* FindOpenWindow(const QWidget& owner)
{
    for (Window* window : owner.findChildren<Window*>(Qt::FindDirectChildrenOnly))
        if (!window->isHidden())
            return window;
    return nullptr;
}

// The owner's one window of the given kind: the open one, or one that `make` makes.
template <class Window, class Make>
Window& OneWindow(const QWidget& owner, Make make)
{
    Window* window = FindOpenWindow<Window>(owner);
    return window != nullptr ? *window : *make();
}
