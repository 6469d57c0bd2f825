// The fixed pixel layout that both graphs share.
#pragma once

namespace vesk {

// Size of the surface the graphs are drawn on, in pixels.
inline constexpr int kPictureWidth = 1100;
inline constexpr int kPictureHeight = 830;

// The grid spans x = 50..1050 and y = 50..750; eleven vertical grid
// positions, 100 pixels apart, carry the labels 0.0 to 1.0 below them.
inline constexpr int kGridLeft = 50;
inline constexpr int kGridRight = 1050;
inline constexpr int kGridTop = 50;
inline constexpr int kGridBottom = 750;
inline constexpr int kAxisPositions = 11;
inline constexpr int kAxisStep = 100;

// Axis labels start 10 pixels left of their grid position, at this row.
inline constexpr int kAxisLabelOffset = 10;
inline constexpr int kAxisLabelTop = 770;

// Labels of the horizontal grid lines start at the left edge, 6 pixels
// above their line.
inline constexpr int kScaleLabelLeft = 0;
inline constexpr int kScaleLabelRise = 6;

// Top-left corner of the caption.
inline constexpr int kCaptionLeft = 460;
inline constexpr int kCaptionTop = 790;

}  // namespace vesk
