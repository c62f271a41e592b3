#pragma once

namespace chess_engine {

// A pair of 32-bit floats: a square (x column, y row) or a direction on the engine board. Squares
// hold whole numbers; a pair is turned into grid indices by cutting the fractions toward zero.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2, Vector2) = default;
};

}  // namespace chess_engine
