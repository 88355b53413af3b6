// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers see of our widgets: the dots as buttons, the labels as text (links when
// they react to clicks), the pictures, the buttons with their access letters, and our windows
// as windows named after their titles.
#pragma once

namespace toolkit {

// Installs the factory of our interfaces, once. It costs nothing until a screen reader asks.
void installAccessibility();


} // namespace toolkit
