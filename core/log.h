// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one logging category: what it could not do and quietly did without.
// QT_LOGGING_RULES="quelmar.warning=false" silences it; a normal run prints nothing.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcQuelmar)
