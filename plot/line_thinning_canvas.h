// A canvas that passes every operation on to another one, with each run of
// lines thinned to at most four points per pixel column (ColumnReducer):
// the same pixels with the platform's LineTo where one canvas pixel is one
// device pixel, and about 4000 lines instead of 100000 for a curve of
// 100001 points over 1000 columns.
#pragma once

#include "plot/canvas.h"
#include "plot/column_reducer.h"
#include "plot/pixel_geometry.h"

namespace vesk {

class LineThinningCanvas final : public Canvas {
public:
    explicit LineThinningCanvas(Canvas& target) : target_(target), reducer_(target) {}
    ~LineThinningCanvas() override { EndLines(); }
    LineThinningCanvas(const LineThinningCanvas&) = delete;
    LineThinningCanvas& operator=(const LineThinningCanvas&) = delete;

    int width() const override { return target_.width(); }
    int height() const override { return target_.height(); }

    void SelectPen(Color color) override;
    void SelectBrush(Color color) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void SetTextColor(Color color) override;
    void SetBkColor(Color color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view utf8) override;

    // Hands the lines so far to the target; done before every other
    // operation. Each thinned piece starts with a move on the target, so the
    // target's own current position never matters.
    void EndLines();

private:
    Canvas& target_;
    ColumnReducer reducer_;
    bool in_lines_ = false;  // a run of lines is being thinned
    PixelPoint position_;    // the current position, the platform's starts at the origin
};

}  // namespace vesk
