#pragma once

#include <array>

// The numbers of the embedded reference tables, and the order in which a table stored in parts is
// read joined. The data builder writes these tables and the programs read them; the build reads
// the list `all` from this file too (cmake/TableNumbers.cmake), so a table is numbered only here.
//
//   101 stroke counts            102, 104 the characters of each syllable   105, 106 input codes
//   107 the syllables            108 … 112 one reading per character        113 stroke-count index
//   114, 115, 119 stroke orders  116, 117, 118 radicals                     121 polyphonic words
namespace TableNumbers
{
// Every table, in ascending order. The build reads this list as written here.
inline constexpr std::array<int, 19> all = {101, 102, 104, 105, 106, 107, 108, 109, 110, 111,
                                            112, 113, 114, 115, 116, 117, 118, 119, 121};

inline constexpr int strokeCounts = 101;
inline constexpr std::array<int, 2> syllableCharacters = {102, 104};
inline constexpr std::array<int, 2> inputCodes = {105, 106};
inline constexpr int syllables = 107;
inline constexpr std::array<int, 5> characterReadings = {108, 109, 110, 111, 112};
inline constexpr int strokeIndex = 113;
inline constexpr std::array<int, 3> strokeOrders = {114, 115, 119};
inline constexpr std::array<int, 3> radicals = {116, 117, 118};
inline constexpr int polyphonicWords = 121;
} // namespace TableNumbers
