// SPDX-License-Identifier: GPL-3.0-or-later
// "Toute la classe": the game of the board shown full screen, on the board's screen, for a
// projector or an interactive board; two teams take turns. The window is made when first
// opened; Esc puts the board back as it was, the game where it stood.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class GameSession;
class QWidget;
class WholeClassWindow;

class WholeClass : public QObject {
    Q_OBJECT
public:
    // board: the main window, hidden while the class plays and shown again after.
    WholeClass(GameSession &session, QWidget *board);
    ~WholeClass() override;

    // Made by the first open; null before.
    WholeClassWindow *window() const { return window_.get(); }
    bool isOpen() const;

public slots:
    void open();
    // Back to the board, its focus where it was.
    void leave();

private:
    GameSession &session_;
    QWidget *board_;
    QPointer<QWidget> boardFocus_;
    std::unique_ptr<WholeClassWindow> window_;
};
