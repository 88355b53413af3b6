// SPDX-License-Identifier: GPL-3.0-or-later
// "Parmi quatre noms": four names as buttons under the question, the right one among three near
// it; keys 1 to 4 choose as the buttons do.
#pragma once

#include "recallanswerer.h"

#include <array>

class QPushButton;
class QShortcut;

class ChooseAnswerer : public RecallAnswerer {
    Q_OBJECT
public:
    explicit ChooseAnswerer(AnswerParts parts);
    QPushButton *choice(int i) const { return buttons_[std::size_t(i)]; }
    // The countries the buttons name, in their order; 0s when no question waits.
    const std::array<int, 4> &offered() const { return offered_; }

protected:
    void ask(int country) override;
    void stopAsking() override;
    void retranslateControls() override;
    QString spokenControls() const override;

private:
    void choose(int i);
    void nameButtons();

    std::array<QPushButton *, 4> buttons_{};
    std::array<int, 4> offered_{};
    std::array<QShortcut *, 8> keys_{}; // the digit keys, on the keypad too
};
