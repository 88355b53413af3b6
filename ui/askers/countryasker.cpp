// SPDX-License-Identifier: GPL-3.0-or-later
#include "countryasker.h"

#include "TLabel.h"

// Decides whether the labels may stay as the window made them: TForm1::showNames skips the
// renaming below while this holds and nothing has been renamed yet.
bool CountryAsker::namesAsBuilt(quiz::Language language) const
{
    return language == quiz::Language::French;
}

void CountryAsker::showNames(quiz::Edition edition, quiz::Language language)
{
    for (int n : quiz::editionCountries(edition)) {
        TLabel *label = parts().name(n);
        const auto [left, top] = quiz::labelPlace(n, edition, language);
        label->setCaption(QString::fromUtf8(quiz::caption(n, edition, language)));
        label->move(left, top);
    }
}
