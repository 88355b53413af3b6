// SPDX-License-Identifier: GPL-3.0-or-later
// What writing a name and choosing among four share: the map marks the country asked (or the
// flag shows, for a flag's country), the question line asks for its name, a screen reader hears
// it described by its region and neighbours, and the dots answer nothing. Each way puts its
// own controls in a band under the map.
#pragma once

#include "answerer.h"

class CountryMark;
class TLabel;

class RecallAnswerer : public Answerer {
    Q_OBJECT
public:
    bool dotsAnswer() const override { return false; }
    int bandHeight() const override;
    void take() override;
    void leave() override;
    void questionPut(int country) override;
    void moved(quiz::Phase phase) override;
    void reset() override;
    void retranslate() override;

    QWidget *band() const { return band_; }
    // The country asked now, or 0 when no question waits.
    int asked() const { return asked_; }

protected:
    explicit RecallAnswerer(AnswerParts parts);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The way's controls: made in the band once, told of each question and of the end of one.
    virtual void ask(int country) = 0;
    virtual void stopAsking() = 0;
    virtual void retranslateControls() = 0;
    // What a screen reader hears of the way's controls after the question; nothing by default.
    virtual QString spokenControls() const { return {}; }
    // The player's answer, right or not; what they gave and what the board then shows are said
    // with its result.
    void answer(bool right, const QString &given, const QString &shown = {});
    // What a screen reader hears of the question put.
    QString spokenQuestion(int country) const;
    // Puts a control of the band at its place, given left to right: mirrored in a language
    // written right to left, so that the band reads in its order.
    void place(QWidget *control, const QRect &leftToRight) const;
    // A line of the band that tells what happened (the spelling of a right answer...).
    TLabel *feedback() const { return feedback_; }

private:
    void showQuestion();

    QWidget *band_;
    TLabel *feedback_;
    CountryMark *mark_ = nullptr;
    int asked_ = 0;
};
