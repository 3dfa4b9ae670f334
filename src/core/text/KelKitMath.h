// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-width bit rotations on unsigned patterns. Pass a signed value and it is taken as its
// two's-complement pattern (the narrow ones keep only their low 8, 16 or 32 bits); cast the
// result back to the signed type when needed.
//
// The count is taken modulo the width, so every count is defined: 0 and multiples of the width
// leave the value as it is, and a negative count turns the other way.
#pragma once

#include <bit>
#include <cstdint>

constexpr uint8_t RotateLeft8(uint8_t Value, int Count) {
  return std::rotl(Value, Count % 8);
}
constexpr uint8_t RotateRight8(uint8_t Value, int Count) {
  return std::rotr(Value, Count % 8);
}
constexpr uint16_t RotateLeft16(uint16_t Value, int Count) {
  return std::rotl(Value, Count % 16);
}
constexpr uint16_t RotateRight16(uint16_t Value, int Count) {
  return std::rotr(Value, Count % 16);
}
constexpr uint32_t RotateLeft32(uint32_t Value, int Count) {
  return std::rotl(Value, Count % 32);
}
constexpr uint32_t RotateRight32(uint32_t Value, int Count) {
  return std::rotr(Value, Count % 32);
}
constexpr uint64_t RotateLeft64(uint64_t Value, int Count) {
  return std::rotl(Value, Count % 64);
}
constexpr uint64_t RotateRight64(uint64_t Value, int Count) {
  return std::rotr(Value, Count % 64);
}
