// Thins a polyline to at most four points per pixel column while lighting
// exactly the same pixels with the platform's LineTo (start lit, end left
// out), so that a curve of 100001 points over 1000 columns costs about 4000
// lines instead of 100000.
//
// Consecutive points in one column are joined by vertical lines. Of those
// the reduced polyline keeps the entry (the first), the lowest and the
// highest row, and the exit (the last). The lines between columns are the
// same as before, and the vertical ones light the rows from the lowest to
// the highest. Only the last column of a piece needs care: its exit pixel
// is lit only if the polyline once moved on from it, so when the exit is an
// extreme the extremes are visited in the order that keeps that.
#pragma once

#include "plot/canvas.h"
#include "plot/pixel_geometry.h"

namespace vesk {

class ColumnReducer {
public:
    explicit ColumnReducer(Canvas& canvas) : canvas_(canvas) {}

    // Starts a new piece at `p`, ending the current one.
    void MoveTo(PixelPoint p);
    // Continues the current piece to `p`; starts one when there is none.
    void LineTo(PixelPoint p);
    // Ends the current piece: what it draws is on the canvas.
    void Finish();

private:
    struct Column {
        int x = 0;
        int entry = 0;
        int exit = 0;
        int low = 0;
        int high = 0;
        // The polyline has moved on from the lowest (highest) row since it
        // reached it.
        bool low_left = false;
        bool high_left = false;
    };

    void StartColumn(PixelPoint p);
    void AddToColumn(int y);
    void FlushColumn(bool piece_goes_on);
    void Emit(PixelPoint p);

    Canvas& canvas_;
    bool has_column_ = false;
    Column column_;
    // The last point handed to the canvas within this piece, and whether the
    // move to it is still owed: a piece that draws nothing makes no move.
    bool has_position_ = false;
    bool move_owed_ = false;
    PixelPoint position_;
};

}  // namespace vesk
