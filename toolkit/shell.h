// SPDX-License-Identifier: GPL-3.0-or-later
// Hands a document name or an address to the desktop, fire and forget.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

using Opener = std::function<void(QWidget *owner, const QString &target)>;

// target: a bare file name, taken in the current directory, or an address with a scheme.
void shellOpen(QWidget *owner, const char *target);

// Replaces the desktop opener (tests record instead); returns the previous one.
Opener setOpener(Opener opener);

} // namespace toolkit
