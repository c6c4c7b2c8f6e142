/*
 * A calculator dialog around one text field that holds the whole expression. The on-screen keys
 * edit that text, and Calculate replaces it with its value, either on "=" or when the dialog is
 * closed with OK. Evaluate does the arithmetic with a recursive-descent parser, where Sum calls
 * Product, Product calls Factor, and Factor calls Sum again for parentheses. A failure travels up
 * through these as NAN and becomes an empty optional at the end.
 */
#include "suite/shell/Calculator.h"

#include <cmath>

#include "platform/core/Text.h"

namespace tessor::suite {

namespace {

constexpr int kMaxLength = 200;  // also bounds the depth of the parser

// Read row by row, four to a row. The count must stay a multiple of four, since the division in
// kBody rounds down and would leave no room for a partly filled last row.
constexpr QStringView kKeys = u"C()←789/456*123-0.=+";
constexpr int kKeyColumns = 4;
constexpr QSize kKey{54, 30};
constexpr int kGap = 4;
constexpr int kKeysTop = 48;
constexpr QSize kBody{kKeyColumns * (kKey.width() + kGap) - kGap,
                      kKeysTop + static_cast<int>(kKeys.size()) / kKeyColumns*(kKey.height() + kGap) - kGap};

// Whatever cannot be read or computed is not a number, and makes the whole result so.
class Parser {
public:
    explicit Parser(QString text) : text_(std::move(text)) {}

    double Whole() {
        const double value = Sum();
        // Text left over is a failure, so "2+3)" does not pass as 5.
        return position_ == text_.size() ? value : NAN;
    }

private:
    // Consumes one character if it belongs to the given set. The callers then find it at position_
    // - 1, and must read it before parsing further.
    bool Take(QStringView characters) {
        const bool found = position_ < text_.size() && characters.contains(text_[position_]);
        position_ += found;
        return found;
    }

    double Sum() {
        double value = Product();
        while (Take(u"+-")) {
            const bool add = text_[position_ - 1] == '+';
            value += add ? Product() : -Product();
        }
        return value;
    }

    double Product() {
        double value = Factor();
        while (Take(u"*/")) {
            const bool multiply = text_[position_ - 1] == '*';
            const double factor = Factor();
            // NAN instead of an infinity keeps the failure alive: 1/(1/0) would otherwise come out
            // as 0.
            value = multiply ? value * factor : factor != 0 ? value / factor : NAN;
        }
        return value;
    }

    double Factor() {
        // The sign belongs to the factor, so 2*-3 gives -6.
        if (Take(u"-"))
            return -Factor();
        if (Take(u"(")) {
            const double value = Sum();
            return Take(u")") ? value : NAN;
        }
        const qsizetype start = position_;
        while (Take(u"0123456789.")) {
        }
        // A sign right behind the E is part of the exponent: 2e-3 is 0.002, not a subtraction.
        if (Take(u"Ee")) {
            Take(u"+-");
            while (Take(u"0123456789")) {
            }
        }
        return TryStrToFloat(text_.mid(start, position_ - start)).value_or(NAN);
    }

    QString text_;
    qsizetype position_ = 0;
};

}  // namespace

std::optional<double> Evaluate(const QString& expression) {
    if (expression.size() > kMaxLength)
        return std::nullopt;
    // Commas go as digit grouping, so "1,234.5" is read as 1234.5.
    const double value = Parser(QString(expression).remove(' ').remove(',')).Whole();
    // Also turns away a result that overflowed, such as 1e308*10.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

TCalculator::TCalculator(TComponent* owner, const Workplace& workplace, const QString& value)
    : TSuiteDialog(owner, workplace, workplace.Say("计算器", "Calculator"), kBody) {
    edEntry = pnlBody->Add<TEdit>("edEntry", {0, 0, kBody.width(), 26});
    edEntry->SetAlignment(taRightJustify);
    edEntry->MaxLength = kMaxLength;
    lblError = pnlBody->Add<TLabel>("lblError", {0, 29, kBody.width(), 16});
    lblError->Font()->SetColor(clRed);
    AddKeys();

    // The caret waits behind the value, so that "*2" goes on from it. A zero is not worth keeping.
    edEntry->AutoSelect = false;
    // An initial value that cannot be evaluated leaves the field empty as well.
    edEntry->SetText(Evaluate(value).value_or(0) != 0 ? value : QString());
    OnShow = [this](QObject*) { edEntry->Select(static_cast<int>(edEntry->Text().size())); };
    edEntry->OnChange = [this](QObject*) { lblError->SetCaption({}); };
    edEntry->OnKeyPress = [this](QObject*, QChar& key) {
        if (key == '=')
            PressKey(std::exchange(key, QChar()));
    };
    // Cancelling is never held up. OK closes only once the field holds a result, so "2+3" has
    // become 5 by then.
    OnCloseQuery = [this](QObject*, bool& canClose) { canClose = ModalResult() != mrOk || Calculate(); };
}

void TCalculator::AddKeys() {
    for (int i = 0; i < kKeys.size(); ++i) {
        // Key 6, the "9", is in column 2 of row 1, at x 116 and y 82.
        const QPoint place(i % kKeyColumns * (kKey.width() + kGap),
                           kKeysTop + i / kKeyColumns * (kKey.height() + kGap));
        auto* button = pnlBody->Add<TSpeedButton>(QString("btnKey%1").arg(i), {place, kKey});
        button->SetCaption(kKeys[i]);
        button->OnClick = [this, i](QObject*) { PressKey(kKeys[i]); };
    }
}

// Keys work on the end of the text, wherever the caret was, and the caret is put there afterwards.
void TCalculator::PressKey(QChar key) {
    const QString text = edEntry->Text();
    if (key == '=')
        Calculate();
    else if (key == 'C')
        edEntry->Clear();
    else
        edEntry->SetText(key == u'←' ? text.left(text.size() - 1) : text + key);
    edEntry->Select(static_cast<int>(edEntry->Text().size()));
}

bool TCalculator::Calculate() {
    // A blank field counts as 0, so OK on an empty dialog succeeds.
    const std::optional<double> value = IsBlank(edEntry->Text()) ? 0 : Evaluate(edEntry->Text());
    if (value)
        edEntry->SetText(FloatToStr(*value));
    else
        lblError->SetCaption(Place().Say("无法计算，请检查算式。", "This cannot be calculated."));
    return value.has_value();
}

}  // namespace tessor::suite
