// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words a button records against the words the replay understands: recording an
// operation and replaying the text must do what the operation does on an engine directly.
#include <gtest/gtest.h>

#include <functional>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/KelKitVextalEngine.h"
#include "core/expression/KelEqnRecorder.h"
#include "core/expression/KelEqnReplay.h"

namespace {

TKelReplayResult Replay(const std::string& text) {
  std::string unknown;
  const std::string tokens = TokeniseStr(text, unknown);
  EXPECT_EQ(unknown, "") << text;
  return ComputeTokens(tokens, false, true);
}

}  // namespace

TEST(EqnWordsTest, EveryRecordedOperationReplaysAsTheSameEngineCall) {
  for (const TKelOpDef& def : kKelOps) {
    if (def.Recorded.empty()) continue;  // C trims the text instead
    const TKelEqnOp op = def.Op;
    for (const char* operands : {"53", "C7", "0A"}) {
      TKelEqnRecorder recorder;
      recorder.Clear(eb64Bits, bdHex);
      auto direct = std::make_shared<TKelVextalEngine>();
      direct->AllClear();
      direct->SetPrefixFunctions(false);
      direct->InputDigit(char16_t(operands[0]));
      recorder.AddDigit(operands[0]);
      RunEqnOp(*direct, op, 3);
      recorder.AddOp(op, 3);
      direct->InputDigit(char16_t(operands[1]));
      recorder.AddDigit(operands[1]);
      direct->DoEquals();
      recorder.AddOp(TKelEqnOp::Equals);
      const TKelReplayResult replayed = Replay(recorder.Text());
      EXPECT_EQ(replayed.Value, direct->GetDisplayValue())
          << recorder.Text() << " (" << EqnText(op) << ")";
    }
  }
}

TEST(EqnWordsTest, BaseAndSizeWordsReplayAsModeChanges) {
  for (TKelBaseDisplay base : {bdBin, bdDec, bdHex, bdOct}) {
    for (const TKelWordSizeRow& row : kKelWordSizes) {
      const TKelBitSize size = row.Size;
      TKelEqnRecorder recorder;
      recorder.Clear(eb64Bits, bdHex);
      recorder.AddBitsWord(size);
      recorder.AddBaseWord(base);
      const TKelReplayResult r = Replay(recorder.Text());
      EXPECT_EQ(r.Modes.Base, base) << recorder.Text();
      EXPECT_EQ(r.Modes.Size, KelSizeInBase(size, base, false)) << recorder.Text();
    }
  }
}

TEST(EqnRecorderTest, WritesTheTextsOfTheKeypad) {
  TKelEqnRecorder r;
  r.Clear(eb64Bits, bdHex);
  EXPECT_EQ(r.Text(), "bits64  Hex ");
  r.Clear(eb8Bits, bdBin);
  EXPECT_EQ(r.Text(), "bits8  Bin ");
  r.AddDigit('1');
  r.AddOp(TKelEqnOp::Shl, 12);
  r.AddOp(TKelEqnOp::MemoryClear);
  r.AddOp(TKelEqnOp::LeftBracket);
  r.AddOp(TKelEqnOp::RightBracket);
  r.AddBitsWord(eb32Bits);
  EXPECT_EQ(r.Text(), "bits8  Bin 1 SHL 12  MC   ()  Bits32 ");

  struct {
    TKelBaseDisplay base;
    int64_t value;
    const char* text;
  } const values[] = {{bdHex, 255, "FF"},  {bdBin, 255, "11111111"},
                      {bdOct, 255, "377"}, {bdDec, 255, "255"},
                      {bdDec, -5, "-5"},   {bdHex, -1, "FFFFFFFFFFFFFFFF"}};
  for (const auto& v : values) {
    r.SetText("");
    r.AddValue(v.value, v.base);
    EXPECT_EQ(r.Text(), v.text);
  }
}

// The reading and the shift mode: recorded at the start only when they are not the defaults,
// so that a replay starts as the calculator does, and a decimal value as the display shows it.
TEST(EqnRecorderTest, WritesTheReadingAndTheShiftMode) {
  TKelEqnRecorder r;
  r.Clear(eb64Bits, bdHex, false, smAsDesigned);
  EXPECT_EQ(r.Text(), "bits64  Hex ");
  r.Clear(eb64Bits, bdDec, true, smLogical);
  EXPECT_EQ(r.Text(), "bits64  Dec  Unsigned  ShrLogical ");
  r.AddValue(-1, bdDec, true);
  r.AddUnsignedWord(false);
  r.AddValue(-1, bdDec, false);
  r.AddShiftModeWord(smArithmetic);
  r.AddShiftModeWord(smAsDesigned);
  r.AddValue(-1, bdHex, true, eb8Bits);
  EXPECT_EQ(r.Text(),
            "bits64  Dec  Unsigned  ShrLogical 18446744073709551615 Signed -1 ShrArithmetic  "
            "ShrDesigned FFFFFFFFFFFFFFFF");
  r.SetText("");
  r.AddValue(-1, bdDec, true, eb16Bits);
  EXPECT_EQ(r.Text(), "65535");
}

TEST(EqnRecorderTest, ClearAndBackspaceTrimOnlyWhatTheyTakeAway) {
  struct {
    const char* text;
    const char* afterClear;
    const char* afterBackspace;
  } const cases[] = {
      {"x 1F", "x 1F", "x 1F"},  // a hexadecimal letter may end a word
      {"x F12", "x F", "x F1"}, {"x 1,234.5", "x ", "x 1,234."},
      {"x A", "x A", "x A"},    {"", "", ""},
  };
  for (const auto& c : cases) {
    TKelEqnRecorder r;
    r.SetText(c.text);
    r.TrimByClear(",", ".");
    EXPECT_EQ(r.Text(), c.afterClear) << c.text;
    r.SetText(c.text);
    r.TrimByBackspace();
    EXPECT_EQ(r.Text(), c.afterBackspace) << c.text;
  }
}

// The number at the end is what the keys recorded as one: digits typed since the last word or
// operator and the values entered after them; anything else, an edited text too, ends it.
TEST(EqnRecorderTest, KnowsHowMuchOfItsEndIsTheNumberRecordedLast) {
  TKelEqnRecorder r;
  r.Clear(eb64Bits, bdHex);
  EXPECT_EQ(r.NumberAtEnd(), 0u);
  r.AddDigit('1');
  r.AddDigit('F');
  EXPECT_EQ(r.NumberAtEnd(), 2u);
  r.AddValue(255, bdHex);
  EXPECT_EQ(r.NumberAtEnd(), 4u);  // "1FFF"
  r.TrimByBackspace();             // F is no decimal digit: nothing goes
  EXPECT_EQ(r.NumberAtEnd(), 4u);
  r.AddOp(TKelEqnOp::And);
  EXPECT_EQ(r.NumberAtEnd(), 0u);
  r.AddValue(-12, bdDec);
  EXPECT_EQ(r.NumberAtEnd(), 3u);  // "-12", its sign its own
  r.TrimByClear(",", ".");
  EXPECT_EQ(r.Text(), "bits64  Hex 1FFF AND -");
  EXPECT_EQ(r.NumberAtEnd(), 1u);
  const TKelEqnState picture = r.SaveState();
  for (const auto& word : std::initializer_list<std::function<void()>>{
           [&] { r.AddBaseWord(bdDec); }, [&] { r.AddBitsWord(eb8Bits); },
           [&] { r.AddUnsignedWord(true); }, [&] { r.AddShiftModeWord(smLogical); },
           [&] { r.SetText("5 and1"); }, [&] { r.Clear(eb8Bits, bdBin); }}) {
    r.RestoreState(picture);
    EXPECT_EQ(r.NumberAtEnd(), 1u);
    word();
    EXPECT_EQ(r.NumberAtEnd(), 0u) << r.Text();
  }
  r.AddDigit('1');
  EXPECT_EQ(r.NumberAtEnd(), 1u);
}

// Undo keeps a picture of the text before every step; of a long text (an expression of a
// quarter of a megabyte pasted into the dialog) each picture holds little more than what its step
// changed, and every picture gives its text back, also after C cut into what the pictures share.
TEST(EqnRecorderTest, PicturesOfALongTextShareItsBeginning) {
  TKelEqnRecorder r;
  r.SetText(std::string(size_t(1) << 18, '1'));
  std::vector<TKelEqnState> states;
  std::vector<std::string> texts;
  for (int i = 0; i < 300; ++i) {
    if (i % 11 == 10) {  // one step that takes a digit away and types another
      r.TrimByBackspace();
      r.AddDigit('5');
    } else if (i % 5 == 4)
      r.TrimByBackspace();
    else if (i % 3 == 0)
      r.AddOp(TKelEqnOp::Add);
    else
      r.AddDigit('7');
    // Steps that take away what the pictures share and write as much again.
    if (i == 150) {
      r.SetText(std::string(10000, '1'));
      (void)r.SaveState();
      r.TrimByBackspace();
      r.AddDigit('5');
    }
    if (i == 160) {
      r.SetText("x" + std::string(10000, '1'));
      (void)r.SaveState();
      r.TrimByClear(",", ".");  // every digit, back to "x"
      for (int k = 0; k < 2000; ++k) r.AddOp(TKelEqnOp::Xnor);
    }
    if (i == 170) {  // an edit in the middle, as the dialog or a flipped bit gives back
      r.SetText(std::string(10000, '1'));
      (void)r.SaveState();
      r.SetText(std::string(5000, '1') + std::string(6000, '2'));
    }
    if (i == 200) r.SetText(r.Text().substr(0, 1000) + " edited");
    states.push_back(r.SaveState());
    texts.push_back(r.Text());
    EXPECT_LE(states.back().OwnSize(), 4096u + 64u) << i;
  }
  for (size_t i = 0; i < states.size(); ++i) {
    TKelEqnRecorder back;
    back.RestoreState(states[i]);
    ASSERT_EQ(back.Text(), texts[i]) << i;
    EXPECT_TRUE(states[i] == states[i]);
    if (i > 0) {
      EXPECT_EQ(states[i] == states[i - 1], texts[i] == texts[i - 1]) << i;
    }
    // A restored recorder goes on as the original did.
    back.AddDigit('9');
    EXPECT_EQ(back.Text(), texts[i] + '9');
  }
}

// Each word of the catalogue, alone and in any case, is its row's token; each mode word
// replays as its mode.
TEST(EqnWordsTest, EveryWordOfTheCatalogueIsReadInAnyCase) {
  auto check = [](std::string_view word, char token) {
    std::string upper(word);
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& text : {std::string(word), upper}) {
      std::string unknown;
      EXPECT_EQ(TokeniseStr(text, unknown), std::string(1, token)) << text;
      EXPECT_EQ(unknown, "") << text;
    }
  };
  for (const TKelOpDef& op : kKelOps)
    for (std::string_view w : op.Words)
      if (!w.empty()) check(w, op.Token);
  for (const TKelModeWordDef& m : kKelModeWords) check(m.Word, m.Token);
}
