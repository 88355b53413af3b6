// SPDX-License-Identifier: GPL-3.0-or-later
// Learning that lasts: every answer of the session's games goes to the record, "Réviser (N pays)"
// starts a game over the countries due, and "Mes progrès..." opens the progress window. Whoever
// builds the popup menu places the two entries.
#pragma once

#include "record.h"

#include <QObject>

#include <functional>
#include <memory>


class GameSession;
class ProgressWindow;
class QAction;
class QWidget;

class Learning : public QObject {
    Q_OBJECT
public:
    // owner: the window the progress window stays over.
    Learning(GameSession &session, record::Record &record, QWidget *owner);
    ~Learning() override;

    QAction *reviewAction() const { return review_; }
    QAction *progressAction() const { return progress_; }
    // The entries' texts again, in the language now shown.
    void retranslate();
    // Opens the record and counts the review; start-up calls it once the window is drawn, so
    // that it never waits for the file. Anything that needs the record opens it before.
    void open();
    // The record, opened on first use.
    record::Record &record();
    // Milliseconds since 1970, UTC; tests may set another clock.
    static std::function<qint64()> &clock();

    // "Réviser (N pays)": the number of countries due now in the session's edition, for its kind
    // of question and way of answering.
    void refreshReview();
    void startReview();
    void showProgress();
    ProgressWindow *progressWindow() const { return window_.get(); }
    // Forgets every game and answer; false when nothing could be forgotten.
    bool forget();
    // The record changed in another way than by this session's play (answers from another
    // machine): what was read of it is read again.
    void recordChangedElsewhere();

signals:
    // An answer is in the file, committed.
    void answerKept(qint64 id, int country, quiz::Outcome outcome);
    // The record changed, or the edition it is read for: an answer, a game's end, everything forgotten.
    void changed();
    // The record can be read: opened, or migrated to this version.
    void recordReady();

private:
    GameSession &session_;
    record::Record &record_;
    QWidget *owner_;
    QAction *review_ = nullptr;
    int dueCount_ = 0; // as the review's entry last counted them
    QAction *progress_ = nullptr;
    std::unique_ptr<ProgressWindow> window_;
};
