// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes: modal over the main window, with each style's icon and buttons.
#include "main_window.h"

#include "dialog_placement.h"

#include <QShowEvent>

namespace {

// Qt places a box before the window system has drawn its frame, and misses the main window's
// middle by the frame's thickness. The box's size is final only once its own showEvent has run.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            CentreOnOwner(*this);
    }
};

} // namespace

// A box comes up over the board it speaks of: the slide that led to it is drawn to its end first.
MessageAnswer MainWindow::ShowMessageBox(std::string_view text, std::string_view title, MessageStyle style)
{
    Slide.WaitUntilDrawn();
    CentredMessageBox box(this);
    box.setWindowModality(Qt::ApplicationModal);
    box.setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    box.setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));
    switch (style) {
    case MessageStyle::ExclamationOk:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::InformationOk:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::QuestionYesNo:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Answering by reflex must not overwrite a saved game.
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    switch (RunMessageBox(box)) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        // Closing a Yes/No box by its close box or Escape answers No.
        return style == MessageStyle::QuestionYesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}
