// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-width bit rotations on unsigned patterns: one rotation for every width (the word's
// unsigned type, 128 bits included), and the routine library's names for the four widths of
// old. Pass a signed value and it is taken as its two's-complement pattern (the narrow ones
// keep only their low 8, 16 or 32 bits); cast the result back to the signed type when needed.
//
// The count is taken modulo the width, so every count is defined: 0 and multiples of the width
// leave the value as it is, and a negative count turns the other way.
#pragma once

#include <cstdint>

#include "core/word/KelWord.h"

template <class U>
constexpr U KelRotateLeft(U Value, int Count) {
  constexpr int width = int(sizeof(U)) * 8;
  const int n = ((Count % width) + width) % width;
  if (n == 0) return Value;
  return U(U(Value << n) | U(Value >> (width - n)));
}
template <class U>
constexpr U KelRotateRight(U Value, int Count) {
  constexpr int width = int(sizeof(U)) * 8;
  return KelRotateLeft<U>(Value, width - ((Count % width) + width) % width);
}

constexpr uint8_t RotateLeft8(uint8_t Value, int Count) {
  return KelRotateLeft(Value, Count);
}
constexpr uint8_t RotateRight8(uint8_t Value, int Count) {
  return KelRotateRight(Value, Count);
}
constexpr uint16_t RotateLeft16(uint16_t Value, int Count) {
  return KelRotateLeft(Value, Count);
}
constexpr uint16_t RotateRight16(uint16_t Value, int Count) {
  return KelRotateRight(Value, Count);
}
constexpr uint32_t RotateLeft32(uint32_t Value, int Count) {
  return KelRotateLeft(Value, Count);
}
constexpr uint32_t RotateRight32(uint32_t Value, int Count) {
  return KelRotateRight(Value, Count);
}
constexpr uint64_t RotateLeft64(uint64_t Value, int Count) {
  return KelRotateLeft(Value, Count);
}
constexpr uint64_t RotateRight64(uint64_t Value, int Count) {
  return KelRotateRight(Value, Count);
}
