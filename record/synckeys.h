// SPDX-License-Identifier: GPL-3.0-or-later
// What the class server's sender keeps in the record between runs (Record::syncValue), by key.
#pragma once

#include <QLatin1StringView>

namespace record::syncKey {

// Set when the record was cleared: the server is to forget this pupil's answers too.
constexpr QLatin1StringView kForget("forget");
// How far the answers from the pupil's other machines were fetched.
constexpr QLatin1StringView kFetched("fetched");

} // namespace record::syncKey
