// SPDX-License-Identifier: GPL-3.0-or-later
// Learning that lasts: every answer of the session's games goes to the record, "Réviser (N pays)"
// starts a game over the countries due, and "Mes progrès..." opens the progress window. Whoever
// builds the popup menu places the two entries.
#pragma once

#include "record.h"

#include <QObject>

#include <functional>
#include <memory>

namespace record {
class ClassLink;
}

class GameSession;
class ProgressWindow;
class ClassWindow;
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
    // "Ma classe...": shown only once the class server says the login is a teacher's.
    QAction *classAction() const { return class_; }
    void showClass();
    ClassWindow *classWindow() const;

    // Opens the record and counts the review; start-up calls it once the window is drawn, so
    // that it never waits for the file. Anything that needs the record opens it before.
    void open();
    // The record, opened on first use.
    record::Record &record();
    // Milliseconds since 1970, UTC; tests may set another clock.
    static std::function<qint64()> &clock();

    // "Réviser (N pays)": the number of countries due now in the session's edition.
    void refreshReview();
    void startReview();
    void showProgress();
    ProgressWindow *progressWindow() const { return window_.get(); }
    // Forgets every game and answer; false when nothing could be forgotten.
    bool forget();
    // The class server's link, once started where a "quelmar" service exists; null otherwise.
    record::ClassLink *classLink() const { return link_.get(); }
    void startClassLink();

signals:
    // An answer is in the file, committed.
    void answerKept(qint64 id, int country, quiz::Outcome outcome);
    // The record changed, or the edition it is read for: an answer, a game's end, everything forgotten.
    void changed();

private:
    GameSession &session_;
    record::Record &record_;
    QWidget *owner_;
    QAction *review_ = nullptr;
    int dueCount_ = 0; // as the review's entry last counted them
    QAction *progress_ = nullptr;
    std::unique_ptr<ProgressWindow> window_;
    // The link stops before the record it reads goes; the class window, which reads the link, before it.
    std::unique_ptr<record::ClassLink> link_;
    QAction *class_ = nullptr;
    std::unique_ptr<ClassWindow> classWindow_;
};
