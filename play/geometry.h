// Client-pixel rectangles and press regions: the vocabulary the layout table, the game flow
// and the view share.
#pragma once

namespace tessarim {

// Client pixels; right and bottom are exclusive.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A press region, as inclusive pixel ranges.
struct Region {
    int left, top, right, bottom;  // all inclusive
    constexpr bool Contains(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

}  // namespace tessarim
