#include "tools/calc/compiled_equation.h"

#include <memory>
#include <string>

#include "tools/calc/equation_parser.h"
#include "tools/calc/field_substitution.h"
#include "tools/frame/column_text.h"

namespace ledgra {
namespace {

// Notes whether anything was written, and keeps nothing.
class NoticingSink : public ByteSink {
 public:
  explicit NoticingSink(bool& written) : written_(written) {}
  void write(const char*, size_t size) override { written_ = written_ || size > 0; }
  void close() override {}

 private:
  bool& written_;
};

bool isNumberCharacter(char c) { return c == '.' || equation::isDigit(c); }

// The value of a field's text when it is one plain number of up to 15
// digits with blanks around it, or empty (substituted as "0"); with
// `signAllowed`, a "-" may stand right before the number.
std::optional<double> plainNumber(std::string_view text, bool signAllowed) {
  if (text.empty()) return 0.0;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end && *at == ' ') ++at;
  const bool negative = signAllowed && at < end && *at == '-';
  if (negative) ++at;
  const char* const first = at;
  uint64_t digits = 0;
  int digitCount = 0;
  const char* point = nullptr;
  for (; at < end; ++at) {
    const auto digit = static_cast<unsigned>(*at - '0');
    if (digit < 10) {
      digits = digits * 10 + digit;
      ++digitCount;
    } else if (*at == '.' && !point) {
      point = at;
    } else {
      break;
    }
  }
  const char* const last = at;
  while (at < end && *at == ' ') ++at;
  if (at != end || last == first || digitCount > equation::kShortNumberDigits) return std::nullopt;
  const double value = equation::shortNumberValue(digits, point ? static_cast<int>(last - point - 1) : 0);
  return negative ? equation::plainZero(-value) : value;
}

}  // namespace

// Records the steps of the computation while the parser reads the equation
// with a "1" in place of each field reference.
class StepBuilder {
 public:
  using Value = bool;  // the steps are kept, not the values
  using Step = CompiledEquation::Step;

  StepBuilder(std::string_view text, const std::vector<size_t>& placeholders, TextWriter& messages,
              CompiledEquation& compiled)
      : text_(text), placeholders_(placeholders), messages_(messages), compiled_(compiled) {}

  // A placeholder is a number of its own: no digit or point stands next to
  // it. A number is always read where a factor starts.
  bool number(std::string_view digits) {
    const size_t first = static_cast<size_t>(digits.data() - text_.data());
    for (size_t place = 0; place < placeholders_.size(); ++place) {
      if (placeholders_[place] == first) {
        compiled_.fields_[place].readAsFactor = true;
        compiled_.steps_.push_back({Step::Kind::field, 0, place, 0});
        return true;
      }
    }
    compiled_.steps_.push_back({Step::Kind::constant, 0, 0, equation::numberValue(digits, text_, messages_)});
    return true;
  }
  bool negate(bool) {
    compiled_.steps_.push_back({Step::Kind::negate, '-', 0, 0});
    return true;
  }
  bool combine(char op, bool, bool) {
    compiled_.steps_.push_back({Step::Kind::apply, op, 0, 0});
    return true;
  }

 private:
  std::string_view text_;
  const std::vector<size_t>& placeholders_;  // offsets in text_
  TextWriter& messages_;
  CompiledEquation& compiled_;
};

std::optional<CompiledEquation> CompiledEquation::compile(const CalcRecord& record) {
  CompiledEquation compiled;
  std::string text;
  std::vector<size_t> placeholders;
  walkEquation(
      record.equation, [&](char c) { text.push_back(c); },
      [&](int digit) {
        const ColumnRange* field = referencedField(record, digit);
        if (!field) {
          text.push_back('0');
          return;
        }
        placeholders.push_back(text.size());
        compiled.fields_.push_back({*field});
        text.push_back('1');
      });
  for (const size_t at : placeholders) {
    const bool joinsBefore = at > 0 && isNumberCharacter(text[at - 1]);
    const bool joinsAfter = at + 1 < text.size() && isNumberCharacter(text[at + 1]);
    if (joinsBefore || joinsAfter) return std::nullopt;
  }
  const std::string_view trimmed = equation::trimControls(text);
  if (equation::firstDisallowed(trimmed)) return std::nullopt;
  for (size_t& at : placeholders) at -= static_cast<size_t>(trimmed.data() - text.data());

  // A "-" before a factor's field adds one level of nesting on its lines;
  // the nesting of an equation of at most 255 characters stays far below
  // the parser's limit even so.
  bool wroteMessage = false;
  TextWriter messages(std::make_unique<NoticingSink>(wroteMessage));
  StepBuilder builder(trimmed, placeholders, messages, compiled);
  try {
    const auto parsed = equation::Parser<StepBuilder>(trimmed, messages, builder).parseExpression();
    messages.flush();
    if (!parsed || wroteMessage) return std::nullopt;
  } catch (const UnreadableNumber&) {
    return std::nullopt;
  }
  compiled.fieldValues_.resize(compiled.fields_.size());
  compiled.stack_.resize(compiled.steps_.size());
  return compiled;
}

std::optional<EquationValue> CompiledEquation::evaluate(std::string_view line, TextWriter& messages,
                                                        ResultType type) {
  for (size_t i = 0; i < fields_.size(); ++i) {
    const Field& field = fields_[i];
    const auto value =
        plainNumber(columnText(line, field.columns.start, field.columns.length), field.readAsFactor);
    if (!value) return std::nullopt;
    fieldValues_[i] = *value;
  }
  // `top` is the last value on the stack; the steps never take more than
  // they have put on it, nor put on more than there are steps.
  double* top = stack_.data() - 1;
  std::string_view problem;
  for (const Step& step : steps_) {
    switch (step.kind) {
      case Step::Kind::constant:
        *++top = step.value;
        break;
      case Step::Kind::field:
        *++top = fieldValues_[step.field];
        break;
      case Step::Kind::negate:
        *top = equation::plainZero(-*top);
        break;
      case Step::Kind::apply: {
        const double right = *top--;
        const auto result = equation::applyOperator(step.op, *top, right, problem);
        // The first problem is the one reported, as the evaluator does.
        if (!result) return equation::finishValue(0, problem, messages, type);
        *top = *result;
        break;
      }
    }
  }
  return equation::finishValue(*top, problem, messages, type);
}

}  // namespace ledgra
