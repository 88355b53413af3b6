// SPDX-License-Identifier: GPL-3.0-or-later
#include "secondarywindow.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace secondarywindow {
namespace {

// Sees the keys the window's controls left, as the window's own keyPressEvent would.
class EscapeCloses : public QObject {
public:
    explicit EscapeCloses(QWidget *window) : QObject(window), window_(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                window_->close();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window_;
};

} // namespace

void setUp(QWidget *window)
{
    window->setAttribute(Qt::WA_QuitOnClose, false); // only the main window ends the program
    window->installEventFilter(new EscapeCloses(window));
}

void showInFront(QWidget *window, QWidget *owner)
{
    // The native window first, so that its transient parent is set before it is mapped.
    window->winId();
    if (QWindow *w = window->windowHandle(); w && owner && owner->windowHandle())
        w->setTransientParent(owner->windowHandle());
    window->show();
    window->raise();
    window->activateWindow();
}

void askWhereToSave(QWidget *window, const SaveDialog &dialog, std::function<void(const QString &path)> saveTo)
{
    auto *ask = new QFileDialog(window, dialog.title, QDir::homePath(), dialog.filter);
    ask->setObjectName(dialog.objectName);
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setAcceptMode(QFileDialog::AcceptSave);
    ask->setDefaultSuffix(dialog.suffix);
    ask->selectFile(dialog.suggested);
    QObject::connect(ask, &QFileDialog::fileSelected, window, std::move(saveTo));
    ask->open();
}

} // namespace secondarywindow
