// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A register layout: the named fields of a word, as a data sheet draws them ("bits 3 to 1 are
// MODE, 3 means FAST"). The readers (layouts.ini, C bit-fields, #define pairs) make layouts
// and report what they could not read as errors that name the file and the line; a layout
// with an error is kept out whole, so that nobody works with half a register.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/word/KelWord.h"

// The highest bit a field may reach: the widest word.
inline constexpr int kKelLayoutTopBit = kKelMaxWordBits - 1;
// Names longer than this are no register's.
inline constexpr size_t kKelLayoutMaxName = 255;

// A name for one value of a field, and that value as the field's bits.
struct TKelLayoutValue {
  std::string Name;
  TKelUInt128 Pattern = 0;
  friend bool operator==(const TKelLayoutValue&, const TKelLayoutValue&) = default;
};

struct TKelLayoutField {
  std::string Name;  // as written: the texts keep its case
  int Hi = 0, Lo = 0;
  bool Signed = false;  // read as two's complement of its width
  std::vector<TKelLayoutValue> Values;
  int Line = 0;  // where a reader found it, for its messages; no part of the field

  int Width() const { return Hi - Lo + 1; }
  // The low Width() bits.
  TKelUInt128 Mask() const { return WordMask(Width()); }
  friend bool operator==(const TKelLayoutField& A, const TKelLayoutField& B) {
    return A.Name == B.Name && A.Hi == B.Hi && A.Lo == B.Lo && A.Signed == B.Signed &&
           A.Values == B.Values;
  }
};

struct TKelLayout {
  std::string Name;
  std::vector<TKelLayoutField> Fields;  // in the order they were written or arranged
  int Line = 0;                         // where a reader found it
  friend bool operator==(const TKelLayout& A, const TKelLayout& B) {
    return A.Name == B.Name && A.Fields == B.Fields;
  }
};

// ---- Messages -------------------------------------------------------------------------------

// Every message a reader gives, with %1, %2 ... for its parts. The window translates the
// format and fills in the parts; Text() is the English line.
enum class TKelLayoutMessage {
  Unreadable,
  FieldOutsideLayout,
  BadLayoutName,
  BadFieldName,
  BadBits,
  PastTopBit,
  BadValueItem,
  ValueDoesNotFit,
  DuplicateLayout,
  DuplicateField,
  DuplicateValueName,
  Overlap,
  ZeroWidth,
  Packed,
  CrossesUnit,
  WiderThanType,
  UnknownType,
  PlainChar,
  UnreadableMember,
  NestedStruct,
  NoEnd,
  BadWidth,
  NoPartner,
  BadPos,
  BadMask,
  MaskNotRun,
  NoLayout,
  NoLayouts,
  FileUnreadable,
  FileTooLarge,
  FileNotRegular,
};

// The English format of each message, in the order of TKelLayoutMessage.
std::string_view KelLayoutMessageFormat(TKelLayoutMessage Kind);
inline constexpr int kKelLayoutMessageCount = int(TKelLayoutMessage::FileNotRegular) + 1;

struct TKelLayoutError {
  std::string File;
  int Line = 0;  // 0: the file as a whole
  TKelLayoutMessage Kind = TKelLayoutMessage::Unreadable;
  std::vector<std::string> Args;
  std::string Layout;  // the layout it keeps out; empty when it belongs to none
  // When set, the last of Args is a message of the C expression language (why a constant
  // has no value): this format of kKelCExprMessageFormats filled with these parts, which the
  // window shows in its language.
  std::string_view DetailFormat = {};
  std::vector<std::string> DetailParts = {};

  // "file:line: message" ("file: message" without a line).
  std::string Text() const;
};

// The format with %1, %2 ... replaced by Args, each once, left to right.
std::string KelFillMessage(std::string_view Format, const std::vector<std::string>& Args);

// What a reader gives: the layouts it read whole, and the errors of the others.
struct TKelLayoutRead {
  std::vector<TKelLayout> Layouts;
  std::vector<TKelLayoutError> Errors;
};

// ---- Names and bits -------------------------------------------------------------------------

// A field's or a value's name: a C identifier, as the initializer and "Fields" need it.
bool KelIsFieldName(std::string_view Name);
// A layout's name: printable ASCII without "[", "]" or ":" (the twin splits FILE:NAME at
// its last colon), blanks inside only.
bool KelIsLayoutName(std::string_view Name);
// "3:1", or "5" for one bit.
std::string KelBitsText(int Hi, int Lo);
inline std::string KelBitsText(const TKelLayoutField& Field) {
  return KelBitsText(Field.Hi, Field.Lo);
}

// The errors of one layout as a whole: fields past the top bit, names that are not names or
// appear twice (in ASCII case, as the file's keys compare), values that do not fit their
// field, fields that overlap. Each names the line of the field it is about (or the layout's).
std::vector<TKelLayoutError> KelCheckLayout(const TKelLayout& Layout, const std::string& File);

// The layout of that name: exactly as written first, else in ASCII case; nullptr if none.
const TKelLayout* KelFindLayout(const std::vector<TKelLayout>& Layouts, std::string_view Name);

// ---- Values ---------------------------------------------------------------------------------

// The field's bits of the word, shifted down.
constexpr TKelUInt128 KelFieldPattern(const TKelLayoutField& Field, TKelUInt128 Word) {
  return (Word >> Field.Lo) & WordMask(Field.Hi - Field.Lo + 1);
}
// The word with the field's bits replaced by the low bits of Pattern.
constexpr TKelUInt128 KelWithField(const TKelLayoutField& Field, TKelUInt128 Word,
                                   TKelUInt128 Pattern) {
  const TKelUInt128 mask = WordMask(Field.Hi - Field.Lo + 1);
  return (Word & ~(mask << Field.Lo)) | ((Pattern & mask) << Field.Lo);
}
// The field's bits as its number: sign-extended when the field is signed.
TKelWord KelFieldNumber(const TKelLayoutField& Field, TKelUInt128 Pattern);
// The field's bits in decimal, as the field reads them.
std::string KelFieldDecText(const TKelLayoutField& Field, TKelUInt128 Pattern);
// The name of the value, or nullptr: the first name of that value.
const TKelLayoutValue* KelValueOf(const TKelLayoutField& Field, TKelUInt128 Pattern);
// A number as the field's bits, when it fits: 0 to 2^w-1, and for a signed field also from
// -2^(w-1) (the same bits read as signed).
bool KelNumberFits(const TKelLayoutField& Field, TKelWord Number, TKelUInt128& Pattern);
// The same for a number given as its sign and magnitude (up to 2^128-1, as a text may hold).
bool KelMagnitudeFits(const TKelLayoutField& Field, bool Negative, TKelUInt128 Magnitude,
                      TKelUInt128& Pattern);
// Whether the field lies within a word of WordBits bits; the others are above the word.
inline bool KelFieldInWord(const TKelLayoutField& Field, int WordBits) {
  return Field.Hi < WordBits;
}
