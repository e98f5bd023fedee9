#include "graphs/print_settings.hpp"

#include <string>

#include "common/number_text.hpp"

namespace azelo {

namespace {

constexpr int kDecimals = 2;
constexpr int kScaleTextWidth = 6;
constexpr int kOffsetTextWidth = 7;

double ReadBox(std::string_view box) {
  return TextToReal(StripBlanks(box.substr(0, kPrintBoxChars)));
}

// One value with its text, as the settings hold it.
struct Stored {
  double& value;
  std::string& text;
};

struct Saved {
  double value;
  std::string text;
};

Saved Save(const Stored& s) { return {s.value, s.text}; }
void Restore(const Stored& s, const Saved& saved) {
  s.value = saved.value;
  s.text = saved.text;
}
void Store(const Stored& s, double value, int width) {
  s.value = value;
  s.text = FixedText(value, width, kDecimals);
}

}  // namespace

DialogOutcome AcceptScaleFactors(GraphPrintSettings& s, std::string_view box101,
                                 std::string_view box102, Prompter& dialog) {
  const Stored x{s.PrintScaleX, s.PrintScaleXText};
  const Stored y{s.PrintScaleY, s.PrintScaleYText};
  const Saved oldX = Save(x);
  const Saved oldY = Save(y);
  Store(x, ReadBox(box101), kScaleTextWidth);
  Store(y, ReadBox(box102), kScaleTextWidth);

  if (s.PrintScaleX > 1 || s.PrintScaleY > 1) {
    const Answer a = dialog.ask({"Scaling factors > 1 will clip printed graph!", " W A R N I N G !",
                                 Buttons::OkCancel, Icon::None});
    if (a == Answer::Cancel) {
      Restore(x, oldX);
      Restore(y, oldY);
    }
  }
  if (s.PrintScaleX <= 0 || s.PrintScaleY <= 0) {
    dialog.ask(
        {"Negative or zero scaling factors not allowed!", " error !", Buttons::Ok, Icon::None});
    Restore(x, oldX);
    Restore(y, oldY);
    return DialogOutcome::StayOpen;
  }
  return DialogOutcome::Close;
}

DialogOutcome AcceptPrintOrigin(GraphPrintSettings& s, std::string_view box101,
                                std::string_view box102, Prompter& dialog) {
  const Stored x{s.PrintOffsetX, s.PrintOffsetXText};
  const Stored y{s.PrintOffsetY, s.PrintOffsetYText};
  const Saved oldX = Save(x);
  const Saved oldY = Save(y);
  Store(x, ReadBox(box101), kOffsetTextWidth);
  Store(y, ReadBox(box102), kOffsetTextWidth);

  if (s.PrintOffsetX < 0 || s.PrintOffsetY < 0) {
    dialog.ask({"Negative offsets not allowed!", " error !", Buttons::Ok, Icon::None});
    Restore(x, oldX);
    Restore(y, oldY);
    return DialogOutcome::StayOpen;
  }
  return DialogOutcome::Close;
}

}  // namespace azelo
