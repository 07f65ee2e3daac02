// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/secondary_window.h"

#include "ui/layout/dialog_placement.h"
#include "ui/layout/twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <cmath>

SecondaryWindow::SecondaryWindow(QWidget* owner, const QString& caption, const QColor& background)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setWindowTitle(caption);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
    Framing = new FrameFitting(*this, [this] { FitToFrame(); });
}

// The twips are kept on the window as on any control, so they read back exactly.
void SecondaryWindow::SetOuterTwips(double width, double height)
{
    KeepTwips(this, QRectF(0, 0, width, height));
    ApplyOuterSize();
}

// A window that is up stays as the player left it; only a new one takes the owner's scale.
void SecondaryWindow::ShowInFront(double factor)
{
    if (isHidden()) {
        SetTwipsScale(this, {factor, QPoint()});
        ApplyOuterSize();
        CentreOnOwner(*this);
    }
    show();
    raise();
    activateWindow();
}

void SecondaryWindow::SetEnterButton(QPushButton* button)
{
    EnterButton = button;
    button->setDefault(true);
}

// The keys of any small desktop window: Enter for its button, Escape for its close box. The
// lists and the button pass these keys on to the window, unless a list's own popup is open.
void SecondaryWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier)
                       || (event->key() == Qt::Key_Enter
                           && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
    if (enter && EnterButton != nullptr) {
        EnterButton->click();
        return;
    }
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Qt sizes the inside of the frame, so the frame's own thickness comes off. The size is fixed:
// the controls stand where they were put and would gain nothing from a larger window.
void SecondaryWindow::ApplyOuterSize()
{
    const QRectF twips = TwipsGeometry(this);
    const int dpi = logicalDpiX();
    const QSize frame = FrameThickness(*this);
    QSize size = QSize(TwipsToPixels(twips.width(), dpi), TwipsToPixels(twips.height(), dpi)) - frame;
    // A title bar taller than the one the layout was drawn for must not cut off the buttons at
    // the bottom: then the window grows to fit them, with as much room below GO as the Custom
    // window has when no frame is drawn at all, so that they do not sit on the border.
    const int room = TwipsToPixels(90, dpi);
    const QSize extent = ControlsExtent();
    if (extent.width() > size.width())
        size.setWidth(extent.width() + room);
    if (extent.height() > size.height())
        size.setHeight(extent.height() + room);
    AppliedFrame = frame;
    const double factor = TwipsScaleOf(this).Factor;
    setFixedSize(int(std::lround(size.width() * factor)), int(std::lround(size.height() * factor)));
}

// The right and bottom edges of the controls at the designed scale, in pixels.
QSize SecondaryWindow::ControlsExtent() const
{
    QRectF extent;
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            extent |= TwipsGeometry(control);
    const int dpi = logicalDpiX();
    return {TwipsToPixels(extent.right(), dpi), TwipsToPixels(extent.bottom(), dpi)};
}

// The window system reports its frame only once the window is on screen; the window is then
// sized and centred again with it.
void SecondaryWindow::FitToFrame()
{
    if (FrameThickness(*this) == AppliedFrame)
        return;
    ApplyOuterSize();
    CentreOnOwner(*this);
}

bool SecondaryWindow::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool handled = QWidget::event(event);
    // Events come while the window is still being made, before its framing is.
    if (FrameFitting::Concerns(type) && Framing != nullptr)
        Framing->Notice(type);
    return handled;
}
