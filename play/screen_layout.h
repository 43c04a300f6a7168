// Where everything is on the screen and in the sprite sheet. The table of the classic window
// comes first; ScreenLayout makes every rectangle of it at the size of the board shown, and
// the paint, the hit tests, the repaints and the screen readers all ask it, so a region and
// its picture cannot drift apart. The sprite sheet's rectangles are the same at every size.
#pragma once

#include <array>

#include "model/cell.h"
#include "play/geometry.h"

namespace tessarim::layout {

// Client size the fixed layout needs (the palette strip ends at x 408, y 338).
inline constexpr int kWindowWidth = 430;
inline constexpr int kWindowHeight = 400;

// Board: cell (x, y) at (30 + 24x, 50 + 24y); each sprite is 25 x 25, so neighbours share
// their 1-pixel frame.
inline constexpr int kBoardLeft = 30;
inline constexpr int kBoardTop = 50;
inline constexpr int kCellPitch = 24;
inline constexpr int kCellSprite = 25;
constexpr int CellLeft(int x) {
    return kBoardLeft + kCellPitch * x;
}
constexpr int CellTop(int y) {
    return kBoardTop + kCellPitch * y;
}

// Top-left corners of the pictures on the screen.
inline constexpr int kBannerX = 10, kBannerY = 5;
inline constexpr int kSwitchX = 300, kSwitchY = 20;
inline constexpr int kStatusX = 30, kStatusY = 30;
inline constexpr int kDifficultyX = 150, kStarsX = 200;
inline constexpr int kUpperButtonX = 300, kUpperButtonY = 70;
inline constexpr int kLowerButtonX = 300, kLowerButtonY = 120;
inline constexpr int kSumPaletteX = 10, kSumPaletteY = 300;
inline constexpr int kDigitPaletteX = 30, kDigitPaletteY = 310;

// The palette strip when no palette shows there.
inline constexpr PixelRect kPaletteStrip{11, 301, 407, 337};

// The background: every place that no picture covers, as the rectangles the paint fills in
// the phase colour, in the order it fills them (drawn with a 2-pixel pen, each reaches one
// pixel further up and left than its left and top: see the paint).
inline constexpr std::array<PixelRect, 11> kBackgroundRects{{
    {0, 0, 1024, 50},
    {0, 0, 30, 300},
    {401, 50, 1024, 291},
    {10, 292, 1024, 300},
    {0, 301, 10, 337},
    {408, 301, 1024, 337},
    {0, 338, 1024, 800},
    {272, 51, 300, 291},
    {300, 50, 400, 70},
    {300, 101, 400, 120},
    {300, 151, 400, 291},
}};

// The view must show at least this much (the palette strip's last pixel is at x 406, y 336,
// and its frame of background one pixel more).
inline constexpr int kLayoutWidth = 408;
inline constexpr int kLayoutHeight = 338;

// Where a black cell's sums go, from its top-left corner: the across sum in the upper-right
// half, the down sum in the lower-left half, either side of the diagonal.
inline constexpr int kAcrossSumDx = 12, kAcrossSumDy = 1;
inline constexpr int kDownSumDx = 2, kDownSumDy = 13;

// Which half of a black cell a press at (dx, dy) inside it hit: below the split the across
// (upper-right) half, above it the down half, on it neither. The dividing line runs parallel
// to the drawn diagonal, 4 pixels to its right.
inline constexpr int kTriangleSplit = 20;
constexpr int Triangle(int dx, int dy) {
    return kCellPitch - dx + dy;
}

// The sum palette: the sums 3 to 45 in two rows of 22 boxes, 19 x 19 at an 18-pixel pitch
// (neighbours share a frame line), with a filler box after 45.
inline constexpr int kFirstPaletteSum = 3;
inline constexpr int kLastPaletteSum = 45;
inline constexpr int kSumsPerRow = 22;
inline constexpr int kSumBoxPitch = 18;
inline constexpr int kSumBoxSize = 19;
constexpr int SumPaletteRow(int v) {
    return v < kFirstPaletteSum + kSumsPerRow ? 0 : 1;
}
constexpr int SumPaletteColumn(int v) {
    return v - kFirstPaletteSum - kSumsPerRow * SumPaletteRow(v);
}
// The sum whose box holds (x, y) in the palette region; above 45 for the filler box. A press
// on the frame line two boxes share selects the right-hand box.
constexpr int SumAt(int x, int y) {
    return (x - kSumPaletteX) / kSumBoxPitch +
           kSumsPerRow * ((y - kSumPaletteY - 1) / kSumBoxPitch) + kFirstPaletteSum;
}
// The digit palette: the digits 1 to 9 at the board's pitch.
constexpr int DigitAt(int x) {
    return (x - kDigitPaletteX) / kCellPitch + 1;
}

// Press regions.
inline constexpr Region kModeSwitchRegion{301, 21, 370, 39};
inline constexpr Region kUpperButtonRegion{301, 71, 399, 99};
inline constexpr Region kLowerButtonRegion{301, 121, 399, 149};
inline constexpr Region kBoardRegion{31, 51, 269, 289};
inline constexpr Region kSumPaletteRegion{11, 301, 405, 336};
inline constexpr Region kDigitPaletteRegion{31, 311, 245, 334};

// Repaint rectangles (right and bottom exclusive).
constexpr PixelRect SetupCellRect(int c, int r) {  // 25 x 25: the cell and its shared frame
    return {CellLeft(c), CellTop(r), CellLeft(c) + kCellSprite, CellTop(r) + kCellSprite};
}
constexpr PixelRect PlayCellRect(int c, int r) {  // 24 x 24
    return {CellLeft(c), CellTop(r), CellLeft(c) + kCellPitch, CellTop(r) + kCellPitch};
}
// Where the box of sum v is highlighted on the screen (v may lie outside 3..45: the highlight
// then falls outside the palette).
constexpr int SelectedSumScreenX(int v) {
    return kSumPaletteX + kSumBoxPitch * SumPaletteColumn(v);
}
constexpr int SelectedSumScreenY(int v) {
    return kSumPaletteY + kSumBoxPitch * SumPaletteRow(v);
}
// The repaint of a sum box: the upper row's box with its frame, the lower row's from one
// pixel below its top frame line (which the upper row's repaint covers).
constexpr PixelRect SumBoxRect(int v) {
    const int left = SelectedSumScreenX(v);
    return SumPaletteRow(v) == 0
               ? PixelRect{left, kSumPaletteY, left + kSumBoxSize, kSumPaletteY + kSumBoxSize}
               : PixelRect{left, kSumPaletteY + kSumBoxPitch + 1, left + kSumBoxSize,
                           kSumPaletteY + 2 * kSumBoxPitch + 1};
}
constexpr PixelRect DigitBoxRect(int v) {
    const int left = kDigitPaletteX + kCellPitch * (v - 1);
    return {left, kDigitPaletteY, left + kCellPitch, kDigitPaletteY + kCellSprite};
}
inline constexpr PixelRect kStatusLineRect{30, 30, 300, 50};
inline constexpr PixelRect kUpperButtonRect{300, 70, 400, 100};
inline constexpr PixelRect kStarsRect{200, 30, 300, 50};
inline constexpr PixelRect kBoardRect{30, 30, 270, 290};  // status line and board together
// The free area right of the board under the buttons, where the helps write (phase colour
// only, in the game of old).
inline constexpr PixelRect kAssistPanelRect{300, 151, 400, 291};
// The clock of the game in play, in the status line's row right of the stars, where the
// mode switch is in the set-up.
inline constexpr int kClockX = 300;
inline constexpr PixelRect kClockRect{300, 30, 400, 50};
// The panel's text size, and the smallest it shrinks to for a long text.
inline constexpr int kAssistPanelPixelSize = 11;
inline constexpr int kAssistPanelSmallestPixelSize = 9;

}  // namespace tessarim::layout

namespace tessarim {

// The window's layout for a board of width x height white cells: one object asked for every
// rectangle the paint, the hit tests, the repaints and the screen readers use. The board
// keeps its corner; the buttons, the mode switch, the clock and the panel stay right of it
// and the palettes below it, where the classic window has them, and move on by a cell's
// pitch for each column or row beyond the classic nine (a smaller board leaves them where
// they are). At 9 x 9 every rectangle is the classic table's above.
class ScreenLayout {
  public:
    constexpr ScreenLayout() : ScreenLayout(kClassicField, kClassicField) {}
    constexpr ScreenLayout(int width, int height)
        : width_(width),
          height_(height),
          dx_(layout::kCellPitch * (width > kClassicField ? width - kClassicField : 0)),
          dy_(layout::kCellPitch * (height > kClassicField ? height - kClassicField : 0)) {}
    static ScreenLayout For(const Board& board) { return {board.width(), board.height()}; }

    // The cells the window shows: the field with its clue column and row.
    constexpr int VisibleColumns() const { return width_ + 1; }
    constexpr int VisibleRows() const { return height_ + 1; }
    constexpr bool OnBoard(int column, int row) const {
        return column >= 0 && column < VisibleColumns() && row >= 0 && row < VisibleRows();
    }

    // The 1x size the view needs, and the client size of the classic window's frame.
    constexpr int LayoutWidth() const { return layout::kLayoutWidth + dx_; }
    constexpr int LayoutHeight() const { return layout::kLayoutHeight + dy_; }
    constexpr int WindowWidth() const { return layout::kWindowWidth + dx_; }
    constexpr int WindowHeight() const { return layout::kWindowHeight + dy_; }

    // The board.
    static constexpr int CellLeft(int x) { return layout::CellLeft(x); }
    static constexpr int CellTop(int y) { return layout::CellTop(y); }
    // Past the last visible column and row: where the board's shared frame line ends.
    constexpr int BoardRight() const { return CellLeft(VisibleColumns()); }
    constexpr int BoardBottom() const { return CellTop(VisibleRows()); }
    constexpr Region BoardRegion() const {
        return {layout::kBoardLeft + 1, layout::kBoardTop + 1, BoardRight() - 1, BoardBottom() - 1};
    }
    // The cells' pictures, their last shared frame line included.
    constexpr PixelRect CellsRect() const {
        return {CellLeft(0), CellTop(0), BoardRight() + 1, BoardBottom() + 1};
    }
    // The status line and the board together.
    constexpr PixelRect BoardRect() const {
        return {layout::kStatusX, layout::kStatusY, BoardRight(), BoardBottom()};
    }
    static constexpr PixelRect SetupCellRect(int c, int r) { return layout::SetupCellRect(c, r); }
    static constexpr PixelRect PlayCellRect(int c, int r) { return layout::PlayCellRect(c, r); }
    // The cell under a press in the board's region, and which half of it.
    static constexpr int ColumnAt(int x) { return (x - layout::kBoardLeft) / layout::kCellPitch; }
    static constexpr int RowAt(int y) { return (y - layout::kBoardTop) / layout::kCellPitch; }

    // Right of the board: the switch, the buttons, the clock and the panel.
    constexpr int SwitchX() const { return layout::kSwitchX + dx_; }
    constexpr int UpperButtonX() const { return layout::kUpperButtonX + dx_; }
    constexpr int LowerButtonX() const { return layout::kLowerButtonX + dx_; }
    constexpr int ClockX() const { return layout::kClockX + dx_; }
    constexpr Region ModeSwitchRegion() const { return Right(layout::kModeSwitchRegion); }
    constexpr Region UpperButtonRegion() const { return Right(layout::kUpperButtonRegion); }
    constexpr Region LowerButtonRegion() const { return Right(layout::kLowerButtonRegion); }
    constexpr PixelRect UpperButtonRect() const { return Right(layout::kUpperButtonRect); }
    constexpr PixelRect LowerButtonRect() const {
        return Right(PixelRect{layout::kLowerButtonX, layout::kLowerButtonY,
                               layout::kLowerButtonX + 100, layout::kLowerButtonY + 30});
    }
    constexpr PixelRect ModeSwitchRect() const {
        return Right(PixelRect{layout::kSwitchX, layout::kSwitchY, layout::kSwitchX + 71,
                               layout::kSwitchY + 20});
    }
    constexpr PixelRect ClockRect() const { return Right(layout::kClockRect); }
    // The panel grows down with the board.
    constexpr PixelRect AssistPanelRect() const {
        PixelRect r = Right(layout::kAssistPanelRect);
        r.bottom += dy_;
        return r;
    }
    // The status line's row left of the switch stays as it is.
    static constexpr PixelRect StatusLineRect() { return layout::kStatusLineRect; }
    static constexpr PixelRect StarsRect() { return layout::kStarsRect; }

    // Below the board: the palettes.
    constexpr int SumPaletteY() const { return layout::kSumPaletteY + dy_; }
    constexpr int DigitPaletteY() const { return layout::kDigitPaletteY + dy_; }
    constexpr PixelRect PaletteStrip() const { return Below(layout::kPaletteStrip); }
    constexpr Region SumPaletteRegion() const { return Below(layout::kSumPaletteRegion); }
    constexpr Region DigitPaletteRegion() const { return Below(layout::kDigitPaletteRegion); }
    constexpr int SumAt(int x, int y) const { return layout::SumAt(x, y - dy_); }
    static constexpr int DigitAt(int x) { return layout::DigitAt(x); }
    constexpr int SelectedSumScreenY(int v) const { return layout::SelectedSumScreenY(v) + dy_; }
    constexpr PixelRect SumBoxRect(int v) const { return Below(layout::SumBoxRect(v)); }
    constexpr PixelRect DigitBoxRect(int v) const { return Below(layout::DigitBoxRect(v)); }

    // The background: every place no picture covers, filled as layout::kBackgroundRects is
    // (see the paint): the classic table's rectangles, moved with the parts they lie between,
    // stretched along the board, and out to the edge of any window the view may be given.
    static constexpr int kBackgroundCount = 11;
    constexpr std::array<PixelRect, kBackgroundCount> BackgroundRects() const;

    friend constexpr bool operator==(const ScreenLayout&, const ScreenLayout&) = default;

  private:
    constexpr Region Right(Region r) const {
        return {r.left + dx_, r.top, r.right + dx_, r.bottom};
    }
    constexpr PixelRect Right(PixelRect r) const {
        return {r.left + dx_, r.top, r.right + dx_, r.bottom};
    }
    constexpr Region Below(Region r) const {
        return {r.left, r.top + dy_, r.right, r.bottom + dy_};
    }
    constexpr PixelRect Below(PixelRect r) const {
        return {r.left, r.top + dy_, r.right, r.bottom + dy_};
    }

    int width_;
    int height_;
    int dx_;  // how far the parts right of the board move on from the classic window
    int dy_;  // and the parts below it
};

}  // namespace tessarim

namespace tessarim::layout {

// Sprite sheet (399 x 292): source rectangles as top-left and size.
struct Sprite {
    int x, y, width, height;
};
inline constexpr int kSheetWidth = 399;
inline constexpr int kSheetHeight = 292;

constexpr Sprite DigitSprite(int d) {
    return {24 * (d - 1), 0, 25, 25};
}
inline constexpr Sprite kDigitRowSprite{0, 0, 217, 25};
constexpr Sprite SelectedDigitSprite(int d) {
    return {24 * (d - 1), 25, 25, 25};
}
constexpr Sprite CandidateSprite(int d) {
    return {24 * (d - 1), 50, 25, 25};
}
inline constexpr Sprite kEmptyCellSprite{192, 75, 25, 25};
inline constexpr Sprite kBlackCellSprite{192, 100, 25, 25};
inline constexpr Sprite kBannerSetupSprite{1, 76, 156, 19};
inline constexpr Sprite kBannerPlayingSprite{1, 97, 156, 19};
inline constexpr Sprite kBannerSolvedSprite{1, 118, 156, 19};
inline constexpr Sprite kSwitchAutoSprite{1, 139, 71, 20};
inline constexpr Sprite kSwitchManualSprite{73, 139, 71, 20};
constexpr Sprite SumSprite(int s) {  // 1..45; 1 and 2 are blank black squares
    return s <= 15   ? Sprite{12 * s - 11, 161, 11, 11}
           : s <= 30 ? Sprite{12 * s - 191, 173, 11, 11}
                     : Sprite{12 * s - 371, 185, 11, 11};
}
inline constexpr Sprite kButtonAnotherPuzzle{218, 1, 100, 30};   // 別の問題
inline constexpr Sprite kButtonSolve{218, 32, 100, 30};          // 問題を解く
inline constexpr Sprite kButtonClear{218, 63, 100, 30};          // 画面クリア
inline constexpr Sprite kButtonSolveManual{218, 94, 100, 30};    // 問題を解く, second copy
inline constexpr Sprite kButtonSeeAnswer{218, 125, 100, 30};     // 答えを見る
inline constexpr Sprite kButtonDoOver{218, 156, 100, 30};        // やり直す
inline constexpr Sprite kButtonChoosePuzzle{218, 187, 100, 30};  // 問題を選ぶ
inline constexpr Sprite kSumPaletteSprite{0, 218, 397, 37};
inline constexpr int kSelectedSumsTop = 255;  // the highlighted copy of the palette's rows
// Highlighted sum box v: the piece of the selected rows, and where it goes on the screen.
constexpr Sprite SelectedSumSprite(int v) {
    return {kSumBoxPitch * SumPaletteColumn(v), kSelectedSumsTop + kSumBoxPitch * SumPaletteRow(v),
            kSumBoxSize, kSumBoxSize};
}

}  // namespace tessarim::layout

namespace tessarim {

constexpr std::array<PixelRect, ScreenLayout::kBackgroundCount> ScreenLayout::BackgroundRects()
    const {
    static_assert(layout::kBackgroundRects.size() == kBackgroundCount);
    constexpr int far = 1 << 14;
    std::array<PixelRect, kBackgroundCount> r = layout::kBackgroundRects;
    const auto down = [&](PixelRect& rect) { rect.bottom += dy_; };
    r[0].right = far;    // above the board
    down(r[1]);          // left of it
    r[2] = Right(r[2]);  // right of the buttons
    r[2].right = far;
    down(r[2]);
    r[3].top = BoardBottom() + 2;  // between the board and the palettes
    r[3].right = far;
    down(r[3]);
    r[4] = Below(r[4]);  // left and right of the palettes
    r[5] = Below(r[5]);
    r[5].right = far;
    r[6] = Below(r[6]);  // below them
    r[6].right = r[6].bottom = far;
    r[7].left = BoardRight() + 2;  // between the board and the buttons
    r[7].right += dx_;
    down(r[7]);
    for (std::size_t i = 8; i < kBackgroundCount; ++i)  // between the buttons, and the panel
        r[i] = Right(r[i]);
    down(r[10]);
    return r;
}

}  // namespace tessarim
