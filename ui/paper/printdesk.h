// SPDX-License-Identifier: GPL-3.0-or-later
// "Imprimer...": the print window of the game being played, kept here as the progress window is
// by Learning and the class window by Classroom. Whoever builds the popup menu connects its entry.
#pragma once

#include <QObject>

#include <memory>

class GameSession;
class Learning;
class PrintWindow;
class QWidget;

class PrintDesk : public QObject {
    Q_OBJECT
public:
    // owner: the window the print window stays over.
    PrintDesk(GameSession &session, Learning &learning, QWidget *owner);
    ~PrintDesk() override;

    // Shown in front: the one open, or, once it was closed, a new one from the game's choices
    // (edition, region, last misses, the review) that follows the games while it is open.
    void showPrint();
    PrintWindow *printWindow() const { return window_.get(); }

private:
    GameSession &session_;
    Learning &learning_;
    QWidget *owner_;
    std::unique_ptr<PrintWindow> window_;
};
