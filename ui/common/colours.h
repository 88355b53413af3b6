// SPDX-License-Identifier: GPL-3.0-or-later
// The named colours of both windows.
#pragma once

#include <QColor>

namespace colours {
inline const QColor aqua{0x00, 0xFF, 0xFF};
inline const QColor blue{0x00, 0x00, 0xFF};
inline const QColor yellow{0xFF, 0xFF, 0x00};
inline const QColor purple{0x80, 0x00, 0x80};
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor navy{0x00, 0x00, 0x80};
inline const QColor lime{0x00, 0xFF, 0x00};
inline const QColor red{0xFF, 0x00, 0x00};
inline const QColor white{0xFF, 0xFF, 0xFF};
} // namespace colours
