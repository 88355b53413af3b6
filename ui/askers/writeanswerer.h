// SPDX-License-Identifier: GPL-3.0-or-later
// "En écrivant le nom": a line to write the name in, focused at each question; Enter answers.
// With "Proposer les noms", the names of the edition are offered as one writes.
#pragma once

#include "recallanswerer.h"

class QCompleter;
class QLineEdit;
class QPushButton;

class WriteAnswerer : public RecallAnswerer {
    Q_OBJECT
public:
    explicit WriteAnswerer(AnswerParts parts);
    QLineEdit *line() const { return line_; }
    // Whether the names are offered while writing.
    void setSuggesting(bool on) override;
    bool suggesting() const { return suggesting_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void ask(int country) override;
    void stopAsking() override;
    void retranslateControls() override;

private:
    void give();
    void offerNames();

    QLineEdit *line_;
    QPushButton *send_;
    QCompleter *names_ = nullptr;
    bool suggesting_ = false;
};
