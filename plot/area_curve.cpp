/*
 * Feeds possibly missing points to a ColumnReducer as pieces that lie inside the area. A step that
 * crosses the edge is cut to its span inside. A missing point, or a step that misses the area,
 * ends the piece. Finish must follow the last Add so the final piece reaches the canvas.
 */
#include "plot/area_curve.h"

#include "plot/segment_clip.h"

namespace vesk {

void AreaCurve::Add(std::optional<PixelPoint> p) {
    if (!p) {
        EndPiece();
    } else if (piece_open_ && area_.Contains(*p)) {
        reducer_.LineTo(*p);
        piece_end_ = *p;
    } else if (const auto span = previous_ ? LitSpanInside(*previous_, *p, area_) : std::nullopt) {
        if (!piece_open_) StartPiece(span->first);
        if (area_.Contains(*p)) {
            reducer_.LineTo(*p);
            piece_end_ = *p;
        } else {
            reducer_.LineTo(span->last);
            piece_end_ = span->last;
            EndPiece();
        }
    } else {
        EndPiece();
        if (area_.Contains(*p)) StartPiece(*p);
    }
    previous_ = p;
}

void AreaCurve::Finish() {
    EndPiece();
    previous_.reset();
}

void AreaCurve::StartPiece(PixelPoint p) {
    reducer_.MoveTo(p);
    piece_open_ = true;
    piece_end_ = p;
}

// A line of one step from the last point lights it and ends inside the area.
void AreaCurve::EndPiece() {
    if (!piece_open_) return;
    // The extra pixel goes right unless the end already sits on the right edge; an area at least
    // two pixels wide keeps it inside either way.
    const int step = piece_end_.x < area_.right ? 1 : -1;
    reducer_.LineTo({piece_end_.x + step, piece_end_.y});
    reducer_.Finish();
    piece_open_ = false;
}

}  // namespace vesk
