/*
 * Binds a line edit to a number shown with a fixed width and number of decimals. Show formats the
 * value through ShowReal and FromAnsi, and Read turns the text back through ToAnsi and ReadReal.
 * An optional CharacterFilter refuses any text that holds a character the given predicate rejects.
 */
#include "engine/text/ui/RealField.h"

#include "engine/text/EntryFields.h"
#include "platform/AnsiText.h"

namespace velmora {

RealField::RealField(int width, int decimals, QWidget* parent)
    : QLineEdit(parent), width_(width), decimals_(decimals) {
    setMaxLength(width);
}

void RealField::Show(double value) { setText(FromAnsi(ShowReal(value, width_, decimals_))); }

double RealField::Read() const { return ReadReal(ToAnsi(text())); }

void RealField::SetCharacterFilter(std::function<bool(char)> allowed) {
    // The Qt parent makes the field own the validator, and each call installs a new one.
    setValidator(new CharacterFilter(std::move(allowed), this));
}

CharacterFilter::CharacterFilter(std::function<bool(char)> allowed, QObject* parent)
    : QValidator(parent), allowed_(std::move(allowed)) {}

QValidator::State CharacterFilter::validate(QString& input, int& /*pos*/) const {
    for (const QChar c : input) {
        // Characters above 0x7F are refused before the predicate sees them, so the narrowing cast
        // to char only ever passes ASCII.
        if (c.unicode() > 0x7F || !allowed_(static_cast<char>(c.unicode()))) return Invalid;
    }
    return Acceptable;
}

}  // namespace velmora
