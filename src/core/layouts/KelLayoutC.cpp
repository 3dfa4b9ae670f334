// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layouts/KelLayoutC.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/layouts/KelLayoutCScan.h"
#include "core/text/KelKitDigits.h"

namespace {

using M = TKelLayoutMessage;

// Source text as an error may quote it: at most 80 bytes, with "..." after a cut, and control
// characters such as tabs and line ends turned into blanks so that a message stays on one line.
std::string Shown(std::string_view s) {
  constexpr size_t kMax = 80;
  std::string out;
  // The byte is compared as unsigned, because where char is signed the bytes of a UTF-8 letter are
  // negative and would be blanked as well.
  for (size_t i = 0; i < s.size() && i < kMax; ++i)
    out += static_cast<unsigned char>(s[i]) < ' ' ? ' ' : s[i];
  if (s.size() > kMax) out += "...";
  return out;
}

// A constant's refusal by the C expression language goes with the error as its last part's
// format and parts, for the window's translation.
void WithDetail(TKelLayoutError& Error, const TKelConstValue& Value) {
  // The detail describes the last part of the message, so it is set just when that part is the
  // evaluator's own text. A constant that has a value but is refused for its size, such as a
  // position of 500, gets none.
  if (Value.Value || Value.ErrorFormat.empty() || Error.Args.empty() ||
      Error.Args.back() != Value.Error)
    return;
  Error.DetailFormat = Value.ErrorFormat;
  Error.DetailParts = Value.ErrorParts;
}

// Words that change neither the size nor the place of a member, so the reader skips them before,
// between and after the words of a type.
bool IsQualifier(std::string_view w) {
  return w == "const" || w == "volatile" || w == "__volatile__" || w == "__volatile" ||
         w == "__const" || w == "__extension__" || w == "register" ||
         // The access macros of microcontroller headers, which stand for volatile and const,
         // pasted without the header that defines them.
         w == "__I" || w == "__O" || w == "__IO" || w == "__IM" || w == "__OM" || w == "__IOM";
}

// One struct's fields as they are read, and the first thing that stops it.
struct TBody {
  // Filled by Place in the order of the members. Once Error is set, the fields gathered so far are
  // dropped with it.
  TKelLayout Layout;
  std::optional<TKelLayoutError> Error;
};

// Walks the tokens once and turns each struct or union with a body into a layout or into errors.
// Definition finds the name and the body, Members splits the body at ";", Member reads the type,
// Declarator works out the bits and Place adds the field. The bit offset is passed down by
// reference, and the first error in a body ends its reading. File and Eval are held by reference
// and must outlive the reader.
class TStructReader {
 public:
  TStructReader(std::string_view Text, const std::string& File, const TKelConstEvaluator& Eval)
      : c(ScanKelC(Text)), file(File), eval(Eval), macros(KelCMacros(c)), toks(c.Tokens) {}

  TKelLayoutRead Run() {
    // Definition returns a later index than it was given, so the loop ends. After a closed body it
    // goes on behind the closing brace, so structs nested in it are not read again as layouts of
    // their own.
    for (size_t i = 0; i < toks.size();) i = IsAny(i, "struct", "union") ? Definition(i) : i + 1;
    // This moves the result out, so a reader serves for one Run.
    return std::move(out);
  }

 private:
  // A qualifier, or a macro of the text that stands for qualifiers ("#define __RW volatile").
  bool Qualifier(std::string_view w) const {
    // The macro's body must consist of qualifiers alone, as in "volatile const". An empty body
    // does not count, nor does a macro that names another macro, since its words are looked up in
    // the fixed list and not among the macros.
    if (IsQualifier(w)) return true;
    const auto it = macros.find(std::string(w));
    if (it == macros.end()) return false;
    std::string_view body = it->second->Body;
    bool any = false;
    while (!body.empty()) {
      const size_t blank = body.find_first_of(" \t");
      const std::string_view word = body.substr(0, blank);
      if (!word.empty()) {
        if (!IsQualifier(word)) return false;
        any = true;
      }
      if (blank == std::string_view::npos) break;
      body.remove_prefix(blank + 1);
    }
    return any;
  }

  // An index past the last token simply matches nothing, so callers can look ahead without a
  // bounds check of their own.
  bool Is(size_t i, std::string_view w) const { return i < toks.size() && toks[i].Text == w; }
  bool IsAny(size_t i, std::string_view a, std::string_view b) const {
    return Is(i, a) || Is(i, b);
  }
  bool IsIdent(size_t i) const { return i < toks.size() && toks[i].Kind == TKelCToken::Ident; }
  int LineOf(size_t i) const {
    // Past the end the last token's line stands in, and 1 for a text without tokens, so an error
    // has a line to name.
    return i < toks.size() ? toks[i].Line : toks.empty() ? 1 : toks.back().Line;
  }

  // The token after the bracket that opens at i, or npos when it never closes.
  size_t AfterMatching(size_t i, size_t end) const {
    // The token at i must be an opening bracket. Just its own kind is counted: from the "(" of
    // "((packed))" the depth goes 1, 2, 1, 0 and the result is the index after the last ")".
    const std::string_view open = toks[i].Text;
    const std::string_view close = open == "(" ? ")" : open == "[" ? "]" : "}";
    int depth = 0;
    for (size_t k = i; k < end; ++k) {
      if (toks[k].Text == open) ++depth;
      if (toks[k].Text == close && --depth == 0) return k + 1;
    }
    return std::string_view::npos;
  }

  // Attributes from i on, skipped; Packed is set when one of them packs.
  size_t SkipAttributes(size_t i, size_t end, bool& Packed, int& PackedLine) const {
    // Packed is set but not cleared here, so a caller can pass the same flag to several calls and
    // learn whether any of them met a packing attribute.
    for (;;) {
      if (Is(i, "__packed")) {
        Packed = true;
        PackedLine = LineOf(i);
        ++i;
        continue;
      }
      if (!IsAny(i, "__attribute__", "__attribute") || !Is(i + 1, "(")) return i;
      const size_t after = AfterMatching(i + 1, end);
      // An attribute whose bracket does not close takes in everything up to end.
      const size_t stop = after == std::string_view::npos ? end : after;
      // Looks through the whole argument list, so "packed" is found in "((aligned(4), packed))"
      // too.
      for (size_t k = i + 2; k < stop; ++k)
        if (toks[k].Text == "packed" || toks[k].Text == "__packed__") {
          Packed = true;
          PackedLine = LineOf(k);
        }
      i = stop;
    }
  }

  // Reads the definition whose "struct" or "union" stands at i and returns where Run goes on: the
  // next token for a mere use of the type, the token behind the body once that is closed, or the
  // end of the text when it is not.
  size_t Definition(size_t i) {
    const bool isUnion = Is(i, "union");
    const size_t end = toks.size();
    bool packed = false;
    int packedLine = 0;
    size_t j = SkipAttributes(i + 1, end, packed, packedLine);
    std::string tag;
    if (IsIdent(j) && !Is(j, "__attribute__")) tag = std::string(toks[j++].Text);
    j = SkipAttributes(j, end, packed, packedLine);
    if (!Is(j, "{")) return i + 1;  // a declaration or a use of the type
    const size_t open = j;
    const size_t after = AfterMatching(open, end);
    if (after == std::string_view::npos) {
      out.Errors.push_back(TKelLayoutError{
          file, LineOf(i), M::NoEnd, {tag.empty() ? std::string(toks[i].Text) : tag}, tag});
      return end;
    }
    // Looks back to the end of the previous statement, so that "typedef" is found with other words
    // between it and the struct.
    bool isTypedef = false;
    for (size_t k = i; k > 0; --k) {
      const std::string_view w = toks[k - 1].Text;
      if (w == ";" || w == "{" || w == "}") break;
      if (w == "typedef") isTypedef = true;
    }
    j = SkipAttributes(after, end, packed, packedLine);
    // The name behind a typedef's body wins over the tag: "typedef struct tag { ... } NAME;" gives
    // NAME. Without a typedef the word there is a variable, and the tag stands.
    std::string name = tag;
    if (isTypedef && IsIdent(j)) name = std::string(toks[j].Text);
    if (name.empty()) return after;  // an unnamed struct's variable
    // The scan can mark the brace itself as packed, without an attribute here. The message then
    // takes the brace's line.
    if (toks[open].Packed) {
      packed = true;
      if (!packedLine) packedLine = LineOf(open);
    }

    TBody body;
    body.Layout.Name = name;
    body.Layout.Line = LineOf(i);
    // Members places fields by the unit of their type, which packing may change, so a packed body
    // is refused without being read.
    if (packed) {
      body.Error = TKelLayoutError{file, packedLine, M::Packed, {}, name};
    } else {
      int offset = 0;
      Members(open + 1, after - 1, isUnion, offset, body);
    }
    if (body.Error) {
      body.Error->Layout = name;
      out.Errors.push_back(std::move(*body.Error));
      return after;
    }
    // A union of nothing but whole words ends here. Its name is not entered in seen, so a later
    // definition of that name is no duplicate.
    if (body.Layout.Fields.empty()) return after;  // nothing of a register
    // The name is entered before the layout is checked, so a second definition is a duplicate even
    // if the first then fails KelCheckLayout. One that failed while its members were read has not
    // been entered.
    const auto [it, fresh] = seen.emplace(name, body.Layout.Line);
    if (!fresh) {
      out.Errors.push_back(TKelLayoutError{
          file, body.Layout.Line, M::DuplicateLayout, {name, std::to_string(it->second)}, name});
      return after;
    }
    std::vector<TKelLayoutError> errors = KelCheckLayout(body.Layout, file);
    if (errors.empty()) {
      out.Layouts.push_back(std::move(body.Layout));
    } else {
      for (TKelLayoutError& e : errors) out.Errors.push_back(std::move(e));
    }
    return after;
  }

  std::string MemberText(size_t a, size_t b) const {
    // The tokens are joined with single blanks, so the text may be spaced differently from the
    // source.
    std::string s;
    for (size_t k = a; k < b; ++k) {
      if (!s.empty()) s += ' ';
      s += toks[k].Text;
    }
    return Shown(s);
  }

  void Fail(TBody& Body, int Line, M Kind, std::vector<std::string> Args,
            const TKelConstValue* Detail = nullptr) {
    // The first error stays, since later ones may just follow from it. The layout's name is left
    // empty here and filled in by Definition.
    if (Body.Error) return;
    Body.Error = TKelLayoutError{file, Line, Kind, std::move(Args), {}};
    if (Detail) WithDetail(*Body.Error, *Detail);
  }

  // The members between a and b (the body without its braces). In a union each member
  // starts at Offset, and plain words are whole views of the register, no fields.
  void Members(size_t a, size_t b, bool Union, int& Offset, TBody& Body) {
    // In a union, Offset goes back to this before each member and at the end. In a struct it runs
    // on from member to member.
    const int base = Offset;
    size_t k = a;
    while (k < b && !Body.Error) {
      // The member's end: the ";" outside brackets.
      size_t e = k;
      // Brackets are counted so that the ";" inside a nested struct's body does not end the outer
      // member.
      int depth = 0;
      while (e < b && !(depth == 0 && toks[e].Text == ";")) {
        const std::string_view w = toks[e].Text;
        if (w == "(" || w == "[" || w == "{") ++depth;
        if ((w == ")" || w == "]" || w == "}") && depth > 0) --depth;
        ++e;
      }
      if (Union) Offset = base;
      Member(k, e, Union, Offset, Body);
      k = e + 1;
    }
    if (Union) Offset = base;
  }

  void Member(size_t a, size_t e, bool Union, int& Offset, TBody& Body) {
    // A stray ";" gives an empty member, which is no error.
    if (a >= e) return;
    const int line = LineOf(a);
    size_t k = a;
    while (k < e && Qualifier(toks[k].Text)) ++k;
    if (IsAny(k, "struct", "union")) {
      size_t open = k + 1;
      if (IsIdent(open)) ++open;
      // The one nesting that is read is a struct with a body directly in a union, the usual way to
      // lay bit-fields over a whole word. A nested union, a struct within a struct or a struct
      // named without its body is refused.
      if (!Union || !Is(open, "{") || Is(k, "union")) return Fail(Body, line, M::NestedStruct, {});
      const size_t after = AfterMatching(open, e);
      if (after == std::string_view::npos) return Fail(Body, line, M::NoEnd, {"struct"});
      bool packed = false;
      int packedLine = 0;
      const size_t rest = SkipAttributes(after, e, packed, packedLine);
      if (packed || toks[open].Packed)
        return Fail(Body, packedLine ? packedLine : line, M::Packed, {});
      // Behind the body at most one plain name may stand; an array of such structs is refused.
      if (rest < e && !(IsIdent(rest) && rest + 1 == e))
        return Fail(Body, line, M::UnreadableMember, {MemberText(a, e)});
      // The inner struct counts on a copy of the offset and adds its fields to the same layout. In
      // "union { uint32_t ALL; struct { uint32_t EN:1, MODE:3; } b; }", ALL gives no field, EN
      // gets bit 0 and MODE bits 3:1; the name b is not kept.
      int inner = Offset;
      Members(open + 1, after - 1, false, inner, Body);
      return;
    }
    // An attribute anywhere in a member refuses the layout, even one that does not pack, because
    // it could move the bits, as an alignment does.
    for (size_t x = a; x < e; ++x) {
      if (toks[x].Text == "__attribute__" || toks[x].Text == "__attribute" ||
          toks[x].Text == "__packed") {
        bool packed = false;
        int packedLine = 0;
        SkipAttributes(x, e, packed, packedLine);
        if (packed) return Fail(Body, packedLine, M::Packed, {});
        return Fail(Body, line, M::UnreadableMember, {MemberText(a, e)});
      }
    }
    // The type: keywords, or one type name.
    std::vector<std::string_view> words;
    if (Is(k, "enum")) {
      std::string what = "enum";
      if (IsIdent(k + 1)) what.append(" ").append(toks[k + 1].Text);
      return Fail(Body, line, M::UnknownType, {what});
    }
    // Type keywords may come in several words with qualifiers among them: "unsigned volatile int"
    // leaves "unsigned" and "int". A type name, in contrast, is one word.
    while (k < e && (KelIsCTypeKeyword(toks[k].Text) || Qualifier(toks[k].Text))) {
      if (!Qualifier(toks[k].Text)) words.push_back(toks[k].Text);
      ++k;
    }
    if (words.empty()) {
      if (!IsIdent(k)) return Fail(Body, line, M::UnreadableMember, {MemberText(a, e)});
      words.push_back(toks[k++].Text);
    }
    while (k < e && Qualifier(toks[k].Text)) ++k;
    const std::optional<TKelCType> type = KelCIntegerType(words);
    if (!type) {
      std::string what;
      for (std::string_view w : words) {
        if (!what.empty()) what += ' ';
        what.append(w);
      }
      return Fail(Body, line, M::UnknownType, {Shown(what)});
    }
    // C leaves it to the compiler whether plain char is signed, so the field's numbers could not
    // be told.
    if (type->PlainChar) return Fail(Body, line, M::PlainChar, {});

    // The declarators, "," between them.
    if (k >= e) return Fail(Body, line, M::UnreadableMember, {MemberText(a, e)});
    // The declarators share the type and the running offset. Commas inside brackets belong to an
    // expression and do not split.
    while (k < e && !Body.Error) {
      size_t d = k;
      int depth = 0;
      while (d < e && !(depth == 0 && toks[d].Text == ",")) {
        const std::string_view w = toks[d].Text;
        if (w == "(" || w == "[") ++depth;
        if ((w == ")" || w == "]") && depth > 0) --depth;
        ++d;
      }
      Declarator(k, d, *type, Union, Offset, Body, a, e);
      k = d + 1;
    }
  }

  void Declarator(size_t k, size_t d, const TKelCType& Type, bool Union, int& Offset, TBody& Body,
                  size_t a, size_t e) {
    const int line = LineOf(k);
    std::string name;
    if (IsIdent(k)) name = std::string(toks[k++].Text);
    const bool bitField = Is(k, ":");
    // What remains must be a name alone, or a ":" with or without a name before it. Pointers,
    // arrays and initializers are refused here.
    if ((name.empty() && !bitField) || (k < d && !bitField))
      return Fail(Body, line, M::UnreadableMember, {MemberText(a, e)});
    const std::string shownName = name.empty() ? "(unnamed)" : name;
    const int start = Offset;
    if (!bitField) {
      // A plain word: a view of the whole register in a union, a field in a struct.
      if (Union) return;
      // Rounds up to the next multiple of the type's size: for 32 bits, offset 5 gives (5 + 31) /
      // 32 * 32 = 32, while 32 stays 32.
      const int at = (Offset + Type.Bits - 1) / Type.Bits * Type.Bits;
      Place(Body, name, at, Type.Bits, Type.Signed && !Type.Bool, line);
      Offset = at + Type.Bits;
      return;
    }
    std::string expression;
    // Blanks between the tokens keep two neighbouring words from running into one.
    for (size_t x = k + 1; x < d; ++x) expression += std::string(toks[x].Text) + ' ';
    const TKelConstValue width = KelEvalWithMacros(expression, macros, eval);
    if (!width.Value)
      return Fail(Body, line, M::BadWidth,
                  {shownName, width.Error.empty() ? Shown(expression) : width.Error}, &width);
    const TKelUInt128 w = *width.Value;
    // In C a width of 0 closes the current unit. It is refused, named or not.
    if (w == 0) return Fail(Body, line, M::ZeroWidth, {});
    // A bool holds one bit, though its unit below is still counted with Type.Bits.
    const int typeBits = Type.Bool ? 1 : Type.Bits;
    // Compared in 128 bits before the width becomes an int, so a huge value cannot wrap into a
    // small one.
    if (w > TKelUInt128(typeBits))
      return Fail(Body, line, M::WiderThanType,
                  {shownName, DigitsOf(w, bdDec), std::to_string(Type.Bool ? 1 : Type.Bits)});
    const int width0 = int(w);
    // The first and the last bit must fall in the same unit, as C leaves it to the compiler
    // whether a field may straddle two. With 32-bit units, 4 bits from 28 end at 31 and pass; 4
    // bits from 30 end at 33, in unit 1, and are refused.
    if (start / Type.Bits != (start + width0 - 1) / Type.Bits)
      return Fail(Body, line, M::CrossesUnit, {shownName, std::to_string(Type.Bits)});
    // An unnamed bit-field is padding: it gives no field but still moves the offset on.
    if (!name.empty()) Place(Body, name, start, width0, Type.Signed && !Type.Bool, line);
    if (!Union) Offset = start + width0;
  }

  void Place(TBody& Body, const std::string& Name, int Lo, int Width, bool Signed, int Line) {
    TKelLayoutField f;
    f.Name = Name;
    f.Lo = Lo;
    f.Hi = Lo + Width - 1;
    f.Signed = Signed;
    f.Line = Line;
    // Past the widest word the struct stops: the rest cannot be a register's either.
    if (f.Hi > kKelLayoutTopBit) return Fail(Body, Line, M::PastTopBit, {Name, KelBitsText(f)});
    Body.Layout.Fields.push_back(std::move(f));
  }

  // The order of these members matters: macros and toks are made from c, so c must be declared,
  // and thereby built, before them.
  TKelCText c;
  const std::string& file;
  const TKelConstEvaluator& eval;
  TKelCMacros macros;
  const std::vector<TKelCToken>& toks;
  TKelLayoutRead out;
  std::unordered_map<std::string, int> seen;  // layout name -> its line
};

// ---- #define pairs ---------------------------------------------------------------------------

struct TPair {
  std::string Base;
  // Pos and Mask point into the scanned text's Defines, which must outlive the pair. At least one
  // is set, which Line() relies on. Both names below are filled in even for a half pair, so the
  // message can name the missing partner.
  const TKelCDefine* Pos = nullptr;
  const TKelCDefine* Mask = nullptr;
  std::string PosName, MaskName;
  int Line() const { return Pos ? Pos->Line : Mask->Line; }
};

// A position pairs with a mask of the same row: X_Pos with X_Msk, but not with X_MASK.
constexpr struct {
  std::string_view Pos, Mask;
} kSuffixes[] = {{"_Pos", "_Msk"}, {"_SHIFT", "_MASK"}};

std::vector<TPair> Pairs(const TKelCText& c) {
  std::vector<TPair> pairs;
  std::unordered_map<std::string, size_t> index;
  for (const TKelCDefine& d : c.Defines) {
    for (size_t s = 0; s < std::size(kSuffixes); ++s) {
      const auto& suffix = kSuffixes[s];
      // The name must be longer than the suffix, so that a macro called just "_Pos" does not make
      // a pair with an empty base.
      const bool isPos = d.Name.ends_with(suffix.Pos) && d.Name.size() > suffix.Pos.size();
      const bool isMask = d.Name.ends_with(suffix.Mask) && d.Name.size() > suffix.Mask.size();
      if (!isPos && !isMask) continue;
      const std::string base =
          d.Name.substr(0, d.Name.size() - (isPos ? suffix.Pos.size() : suffix.Mask.size()));
      // The row's digit keeps X_Pos and X_SHIFT apart as two pairs. When a name is defined twice,
      // the later define replaces the earlier one in its pair.
      const std::string key = base + char('0' + s);
      auto [it, fresh] = index.emplace(key, pairs.size());
      if (fresh) {
        TPair p;
        p.Base = base;
        p.PosName = base + std::string(suffix.Pos);
        p.MaskName = base + std::string(suffix.Mask);
        pairs.push_back(std::move(p));
      }
      (isPos ? pairs[it->second].Pos : pairs[it->second].Mask) = &d;
    }
  }
  return pairs;
}

// Each pair's layout name, or empty for a pair that is no layout's.
std::vector<std::string> Prefixes(const std::vector<TPair>& Pairs, std::string_view Prefix) {
  std::vector<std::string> out(Pairs.size());
  // With a given prefix, just the pairs under it are taken, and the rest stay empty and are passed
  // over.
  if (!Prefix.empty()) {
    const std::string lead = std::string(Prefix) + '_';
    for (size_t i = 0; i < Pairs.size(); ++i)
      if (Pairs[i].Base.size() > lead.size() && Pairs[i].Base.starts_with(lead))
        out[i] = std::string(Prefix);
    return out;
  }
  // Counts how many pairs lie under each prefix that ends before a "_". The keys are views into
  // the strings of Pairs, which stay unchanged meanwhile.
  std::unordered_map<std::string_view, int> count;
  for (const TPair& p : Pairs)
    for (size_t k = 1; k < p.Base.size(); ++k)
      if (p.Base[k] == '_') ++count[std::string_view(p.Base).substr(0, k)];
  for (size_t i = 0; i < Pairs.size(); ++i) {
    const std::string& b = Pairs[i].Base;
    size_t best = 0, last = 0;
    // Picks the longest prefix that at least two pairs share, else all before the last "_".
    // USART_CR1_UE and USART_CR1_TX_EN share USART_CR1, leaving the fields UE and TX_EN. A "_" at
    // the very end is passed over, as it would leave no field name.
    for (size_t k = 1; k + 1 < b.size(); ++k) {
      if (b[k] != '_') continue;
      last = k;
      if (count[std::string_view(b).substr(0, k)] >= 2) best = k;
    }
    if (!best) best = last;
    if (best) out[i] = b.substr(0, best);
  }
  // A pair alone under a shorter prefix than its own (USART_CR2_STOP beside the USART_CR1
  // pairs) is a register of one field: its prefix is all but its last word.
  std::unordered_map<std::string, int> members;
  // Counted before any name changes below, so the result does not depend on the order of the
  // pairs. USART_CR2_STOP, alone under USART, becomes a field of USART_CR2.
  for (const std::string& p : out)
    if (!p.empty()) ++members[p];
  for (size_t i = 0; i < Pairs.size(); ++i) {
    const std::string& b = Pairs[i].Base;
    const size_t last = b.rfind('_', b.size() - 2);
    if (!out[i].empty() && members[out[i]] == 1 && last != std::string::npos && last > 0)
      out[i] = b.substr(0, last);
  }
  return out;
}

}  // namespace

TKelLayoutRead ReadKelCStructs(std::string_view Text, const std::string& File,
                               const TKelConstEvaluator& Eval) {
  return TStructReader(Text, File, Eval).Run();
}

// Groups the pairs by prefix, one layout for each, in the order the prefixes first appear. A bad
// pair does not stop the reading, so a layout's faults are reported together, but any one of them
// keeps the whole layout out.
TKelLayoutRead ReadKelCDefines(std::string_view Text, const std::string& File,
                               const TKelConstEvaluator& Eval, std::string_view Prefix) {
  const TKelCText c = ScanKelC(Text);
  const TKelCMacros macros = KelCMacros(c);
  const std::vector<TPair> pairs = Pairs(c);
  const std::vector<std::string> prefixes = Prefixes(pairs, Prefix);

  struct TGroup {
    TKelLayout Layout;
    std::vector<TKelLayoutError> Errors;
  };
  std::vector<TGroup> groups;
  std::unordered_map<std::string, size_t> groupOf;
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (prefixes[i].empty()) continue;
    const TPair& p = pairs[i];
    auto [it, fresh] = groupOf.emplace(prefixes[i], groups.size());
    if (fresh) {
      groups.emplace_back();
      groups.back().Layout.Name = prefixes[i];
      groups.back().Layout.Line = p.Line();
    }
    TGroup& g = groups[it->second];
    const auto fail = [&](int Line, M Kind, std::vector<std::string> Args,
                          const TKelConstValue* Detail = nullptr) {
      g.Errors.push_back(TKelLayoutError{File, Line, Kind, std::move(Args), g.Layout.Name});
      if (Detail) WithDetail(g.Errors.back(), *Detail);
    };
    if (!p.Mask) {
      fail(p.Pos->Line, M::NoPartner, {p.PosName, p.MaskName});
      continue;
    }
    if (!p.Pos) {
      fail(p.Mask->Line, M::NoPartner, {p.MaskName, p.PosName});
      continue;
    }
    const TKelConstValue pos = KelEvalWithMacros(p.Pos->Body, macros, Eval);
    // The limit also keeps the shifts by lo below within the widest word.
    if (!pos.Value || *pos.Value > TKelUInt128(kKelLayoutTopBit)) {
      fail(p.Pos->Line, M::BadPos, {p.PosName, pos.Value ? DigitsOf(*pos.Value, bdDec) : pos.Error},
           &pos);
      continue;
    }
    const TKelConstValue mask = KelEvalWithMacros(p.Mask->Body, macros, Eval);
    if (!mask.Value) {
      fail(p.Mask->Line, M::BadMask, {p.MaskName, mask.Error}, &mask);
      continue;
    }
    const int lo = int(*pos.Value);
    const TKelUInt128 m = *mask.Value;
    // For position 4, mask 0x70 gives run 7: shifted back it is 0x70 again, it is odd, and 7 & 8
    // is 0, so the field is bits 6:4. 0x78 does not come back whole, 0xE0 gives the even 0xE, and
    // 0x50 gives 5 with 5 & 6 = 4, a gap.
    const TKelUInt128 run = m >> lo;
    // One run of ones that starts at the position: nothing below it, no gap in it.
    if (m == 0 || (run << lo) != m || (run & 1) == 0 || (run & (run + 1)) != 0) {
      fail(p.Mask->Line, M::MaskNotRun,
           {p.MaskName, "0x" + DigitsOf(m, bdHex), std::to_string(lo)});
      continue;
    }
    TKelLayoutField f;
    // Prefixes leaves at least one character behind the "_", so the name is not empty.
    f.Name = p.Base.substr(prefixes[i].size() + 1);
    f.Lo = lo;
    f.Hi = lo + KelPopCount(run) - 1;
    f.Line = p.Line();
    g.Layout.Fields.push_back(std::move(f));
  }

  TKelLayoutRead read;
  for (TGroup& g : groups) {
    // The fields that could be read are checked even if other pairs of the group failed. The
    // stable sort then puts the errors in line order and keeps those of one line as they came.
    for (TKelLayoutError& e : KelCheckLayout(g.Layout, File)) g.Errors.push_back(std::move(e));
    std::stable_sort(
        g.Errors.begin(), g.Errors.end(),
        [](const TKelLayoutError& a, const TKelLayoutError& b) { return a.Line < b.Line; });
    if (g.Errors.empty()) {
      read.Layouts.push_back(std::move(g.Layout));
    } else {
      for (TKelLayoutError& e : g.Errors) read.Errors.push_back(std::move(e));
    }
  }
  return read;
}

// Reads the text both ways, and the structs win: a layout made from defines is dropped when a
// struct has its name.
TKelLayoutRead ReadKelCHeader(std::string_view Text, const std::string& File,
                              const TKelConstEvaluator& Eval) {
  TKelLayoutRead read = ReadKelCStructs(Text, File, Eval);
  std::unordered_set<std::string> structs;
  for (const TKelLayout& l : read.Layouts) structs.insert(l.Name);
  // Structs that failed count too. Otherwise the defines would quietly supply a layout whose
  // struct has just been reported as unreadable.
  for (const TKelLayoutError& e : read.Errors)
    if (!e.Layout.empty()) structs.insert(e.Layout);
  TKelLayoutRead defines = ReadKelCDefines(Text, File, Eval);
  for (TKelLayout& l : defines.Layouts)
    if (!structs.contains(l.Name)) read.Layouts.push_back(std::move(l));
  for (TKelLayoutError& e : defines.Errors)
    if (!structs.contains(e.Layout)) read.Errors.push_back(std::move(e));
  return read;
}
