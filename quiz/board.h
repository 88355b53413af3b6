// What the rules need from the window: controls found by name, nothing more.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quiz {

using Rgb = std::uint32_t; // 0xRRGGBB

constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kLime = 0x00FF00;
constexpr Rgb kRed = 0xFF0000;

class Board {
public:
    virtual ~Board() = default;

    // Dots "sp<n>": fill colour.
    virtual void setColour(std::string_view name, Rgb colour) = 0;
    virtual Rgb colour(std::string_view name) const = 0;

    // Any control of the window.
    virtual void setEnabled(std::string_view name, bool enabled) = 0;
    virtual void setVisible(std::string_view name, bool visible) = 0;
    virtual void setCaption(std::string_view name, std::string_view utf8) = 0;
    virtual std::string caption(std::string_view name) const = 0;
};

} // namespace quiz
