#pragma once

#include <QLineEdit>
#include <QValidator>
#include <functional>

namespace velmora {

// Edit control for a signed decimal number shown with a width and a number of decimals; the
// width is also its text limit. It has no check of its own.
class RealField : public QLineEdit {
    Q_OBJECT

public:
    RealField(int width, int decimals, QWidget* parent = nullptr);

    void Show(double value);
    double Read() const;
    // Lets only the characters for which `allowed` holds be typed.
    void SetCharacterFilter(std::function<bool(char)> allowed);

private:
    int width_{0};
    int decimals_{0};
};

// A validator that refuses any text holding a character outside a set.
class CharacterFilter : public QValidator {
    Q_OBJECT

public:
    CharacterFilter(std::function<bool(char)> allowed, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    std::function<bool(char)> allowed_;
};

}  // namespace velmora
