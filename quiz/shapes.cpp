// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder body, replaced by the generated table.
#include "shapes.h"

namespace quiz::shapes {

std::span<const Ring> outline(int, Edition)
{
    return {};
}

} // namespace quiz::shapes
