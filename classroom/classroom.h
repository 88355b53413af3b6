// SPDX-License-Identifier: GPL-3.0-or-later
// The class on the school's server, as the program joins it: once the record can be read, the
// link sends the pupil's answers and fetches those of the pupil's other machines; a teacher gets
// "Ma classe..." and its window. Whoever builds the popup menu places the entry.
#pragma once

#include <QObject>

#include <memory>

namespace record {
class ClassLink;
}
class ClassWindow;
class Homework;
class GameSession;
class Learning;
class QAction;
class QWidget;

class Classroom : public QObject {
    Q_OBJECT
public:
    // owner: the window the class window stays over.
    Classroom(Learning &learning, GameSession &session, QWidget *owner);
    ~Classroom() override;

    // "Ma classe...": shown only once the class server says the login is a teacher's.
    QAction *classAction() const { return class_; }
    // The pupil's work due first, shown first in the popup once known.
    QAction *homeworkAction() const;
    Homework &homework() const { return *homework_; }
    void retranslate();
    void showClass();
    ClassWindow *classWindow() const { return window_.get(); }
    // The class server's link, once started where a "quelmar" service exists; null otherwise.
    record::ClassLink *classLink() const { return link_.get(); }
    // Starts the link, unless it runs or the record is being migrated (it waits for a record it can read).
    void startClassLink();

private:
    Learning &learning_;
    GameSession &session_;
    QWidget *owner_;
    QAction *class_ = nullptr;
    std::unique_ptr<Homework> homework_; // goes after the link, whose thread may still answer it
    // The link stops before the record it reads goes; the class window, which reads the link, before it.
    std::unique_ptr<record::ClassLink> link_;
    std::unique_ptr<ClassWindow> window_;
};
