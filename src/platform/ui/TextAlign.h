#pragma once

namespace engine {

// Where a text sits inside its rectangle; the horizontal part also aligns the lines of a
// multi-line text with each other.
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

}  // namespace engine
