#include "plot/column_reducer.h"

#include <utility>

namespace vesk {

void ColumnReducer::MoveTo(PixelPoint p) {
    Finish();
    StartColumn(p);
}

void ColumnReducer::LineTo(PixelPoint p) {
    if (!has_column_) {
        StartColumn(p);
    } else if (p.x == column_.x) {
        AddToColumn(p.y);
    } else {
        FlushColumn(true);
        StartColumn(p);
    }
}

void ColumnReducer::Finish() {
    if (has_column_) FlushColumn(false);
    has_column_ = false;
    has_position_ = false;
    move_owed_ = false;
}

void ColumnReducer::StartColumn(PixelPoint p) {
    has_column_ = true;
    column_ = Column{.x = p.x, .entry = p.y, .exit = p.y, .low = p.y, .high = p.y};
}

void ColumnReducer::AddToColumn(int y) {
    Column& c = column_;
    if (y != c.exit) {
        c.low_left = c.low_left || c.exit == c.low;
        c.high_left = c.high_left || c.exit == c.high;
    }
    if (y < c.low) {
        c.low = y;
        c.low_left = false;
    }
    if (y > c.high) {
        c.high = y;
        c.high_left = false;
    }
    c.exit = y;
}

// Between the columns the exit's pixel is the start of the next line, so it
// is lit whatever the order of the extremes; the order that starts at the
// entry or ends at the exit saves a point. At the end of a piece it is lit
// only if the polyline moved on from it: an exit on the lowest row keeps
// that by going to the lowest row before the highest, or the other way
// round; likewise an exit on the highest row.
void ColumnReducer::FlushColumn(bool piece_goes_on) {
    const Column& c = column_;
    bool low_first = c.entry == c.low || c.exit == c.high;
    if (!piece_goes_on && c.low != c.high) {
        if (c.exit == c.low) low_first = c.low_left;
        if (c.exit == c.high) low_first = !c.high_left;
    }
    const auto [first, second] = low_first ? std::pair(c.low, c.high) : std::pair(c.high, c.low);
    Emit({c.x, c.entry});
    Emit({c.x, first});
    Emit({c.x, second});
    Emit({c.x, c.exit});
}

void ColumnReducer::Emit(PixelPoint p) {
    if (!has_position_) {
        has_position_ = true;
        move_owed_ = true;
        position_ = p;
        return;
    }
    if (p == position_) return;  // a line of no length lights nothing
    if (move_owed_) canvas_.MoveTo(position_.x, position_.y);
    move_owed_ = false;
    canvas_.LineTo(p.x, p.y);
    position_ = p;
}

}  // namespace vesk
