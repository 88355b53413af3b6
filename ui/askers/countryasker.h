// SPDX-License-Identifier: GPL-3.0-or-later
// "Où est le Niger ?": the names on the map are the countries', each at its place for the
// language shown (a longer name may sit elsewhere than the French one).
#pragma once

#include "asker.h"

class CountryAsker : public Asker {
public:
    explicit CountryAsker(BoardParts parts) : Asker(std::move(parts)) {}
    bool namesAsBuilt(quiz::Language language) const override;
    void showNames(quiz::Edition edition, quiz::Language language) override;
};
