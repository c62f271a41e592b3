#pragma once

#include <array>
#include <cstdint>

namespace chess::expert {

// A move of the expert's board: squares 0-63 (file + 8 * rank), the promotion kind (0 for none)
// and what kind of move it is.
struct Move {
    enum Flag : std::uint8_t { kNormal = 0, kDoubleStep = 1, kEnPassant = 2, kCastle = 3 };

    std::uint8_t from = 0;
    std::uint8_t to = 0;
    std::uint8_t promotion = 0;
    std::uint8_t flag = kNormal;

    constexpr bool IsNone() const { return from == 0 && to == 0; }
    constexpr std::uint32_t Bits() const {
        return static_cast<std::uint32_t>(from) | static_cast<std::uint32_t>(to) << 6 |
               static_cast<std::uint32_t>(promotion) << 12 | static_cast<std::uint32_t>(flag) << 15;
    }
    static constexpr Move FromBits(std::uint32_t b) {
        return Move{static_cast<std::uint8_t>(b & 63), static_cast<std::uint8_t>((b >> 6) & 63),
                    static_cast<std::uint8_t>((b >> 12) & 7), static_cast<std::uint8_t>((b >> 15) & 3)};
    }
    friend constexpr bool operator==(Move a, Move b) { return a.Bits() == b.Bits(); }
};

// A fixed-capacity move list: generating moves never allocates.
class MoveList {
  public:
    static constexpr int kCapacity = 256;

    void Add(Move m) { moves_[static_cast<std::size_t>(size_++)] = m; }
    int Size() const { return size_; }
    Move operator[](int i) const { return moves_[static_cast<std::size_t>(i)]; }
    Move& operator[](int i) { return moves_[static_cast<std::size_t>(i)]; }
    void Clear() { size_ = 0; }
    const Move* begin() const { return moves_.data(); }
    const Move* end() const { return moves_.data() + size_; }

  private:
    std::array<Move, kCapacity> moves_{};
    int size_ = 0;
};

}  // namespace chess::expert
