// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder bodies, replaced by the real ones.
#include "recall.h"

#include "neighbours.h"

namespace quiz::recall {

Judgement judge(std::string_view written, int n, QuestionKind kind, Edition edition, Language language)
{
    Judgement j;
    const std::string name = kind == QuestionKind::Capitals ? std::string(capitalName(n, edition, language))
                                                            : oneLineCaption(n, edition, language);
    if (written == name) {
        j.verdict = Verdict::Right;
        j.named = n;
    }
    return j;
}

std::vector<std::string> suggestions(QuestionKind kind, Edition edition, Language language)
{
    std::vector<std::string> names;
    for (int n : editionCountries(edition))
        names.push_back(choiceName(n, kind, edition, language));
    return names;
}

std::array<int, 4> fourChoices(int n, Edition edition, const std::vector<int> &, std::uint64_t)
{
    std::array<int, 4> four{n, 0, 0, 0};
    int k = 1;
    for (int c : regionCountries(regionOf(n), edition))
        if (c != n && k < 4)
            four[std::size_t(k++)] = c;
    for (int c : editionCountries(edition))
        if (k < 4 && c != n && c != four[1] && c != four[2])
            four[std::size_t(k++)] = c;
    return four;
}

std::string choiceName(int n, QuestionKind kind, Edition edition, Language language)
{
    return kind == QuestionKind::Capitals ? std::string(capitalName(n, edition, language)) : oneLineCaption(n, edition, language);
}

std::span<const int> neighbours(int n, Edition edition)
{
    return landNeighbours(n, edition);
}

std::string describe(int, Edition, Language)
{
    return {};
}

} // namespace quiz::recall
