// A canvas that draws nothing and records every operation into a Picture.
#pragma once

#include <string>
#include <utility>

#include "plot/canvas.h"
#include "plot/layout.h"
#include "plot/picture.h"

namespace vesk {

class RecordingCanvas final : public Canvas {
public:
    explicit RecordingCanvas(int width = kPictureWidth, int height = kPictureHeight);

    int width() const override { return picture_.width; }
    int height() const override { return picture_.height; }
    void ExpectOperations(std::size_t count) override { picture_.ops.reserve(picture_.ops.size() + count); }

    void SelectPen(Color color) override;
    void SelectBrush(Color color) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void SetTextColor(Color color) override;
    void SetBkColor(Color color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view utf8) override;

    // The operations recorded so far; the canvas starts over, empty.
    Picture TakePicture();

private:
    void Record(const DrawOp& op) { picture_.ops.push_back(op); }

    Picture picture_;
};

// What `draw(canvas)` draws on a fresh recording canvas of the layout's size.
template <typename Draw>
Picture RecordPicture(Draw&& draw) {
    RecordingCanvas canvas;
    std::forward<Draw>(draw)(static_cast<Canvas&>(canvas));
    return canvas.TakePicture();
}

}  // namespace vesk
