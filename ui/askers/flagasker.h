// SPDX-License-Identifier: GPL-3.0-or-later
// "Où est le pays de ce drapeau ?": the names on the map are the countries', and the flag of the
// question put shows from its question to the next one, heard with the question line.
#pragma once

#include "countryasker.h"

class FlagPicture;

class FlagAsker : public CountryAsker {
public:
    explicit FlagAsker(BoardParts parts) : CountryAsker(std::move(parts)) {}
    void questionPut(int country) override;
    void reset() override;
    void leave() override;
    QString namingQuestion() const override;
    bool marksCountry() const override { return false; }
    void retranslate() override;

private:
    void showFlag(int country); // 0 for none
    FlagPicture *flag_ = nullptr; // made with the first flag asked, a child of the board
};
