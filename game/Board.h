// The board grid and its tile codes: 18 columns of 11 cells, indexed column by column.
#pragma once

#include <array>

namespace game {

inline constexpr int Columns = 18;
inline constexpr int Rows = 11;
inline constexpr int CellCount = Columns * Rows;  // 198

// Tile codes. 1 to 10 are the ordinary shapes; code c shows picture c - 1 of the current set.
inline constexpr int Empty = 0;
inline constexpr int FirstShape = 1;
inline constexpr int LastShape = 10;
inline constexpr int Wild = 11;
inline constexpr int Bomb = 12;

// Picture positions of a set: 0 to 9 the shapes, 10 the wild shape, 11 the bomb.
inline constexpr int PictureCount = 12;
inline constexpr int WildPicture = 10;
inline constexpr int BombPicture = 11;

inline constexpr int MinLevel = 3;
inline constexpr int MaxLevel = 10;
inline constexpr int DefaultLevel = 5;

// Index 0 is the top-left cell, 10 the bottom of column 0, 11 the top of column 1.
constexpr int cellIndex(int column, int row) { return column * Rows + row; }
constexpr int columnOf(int cell) { return cell / Rows; }
constexpr int rowOf(int cell) { return cell % Rows; }
constexpr int pictureOf(int code) { return code - 1; }

using Codes = std::array<int, CellCount>;
using Reserves = std::array<int, Columns>;
using ShapeOrder = std::array<int, 10>;

}  // namespace game
