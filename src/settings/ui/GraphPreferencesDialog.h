#pragma once

#include <QDialog>

#include "settings/Options.h"

class QLineEdit;
class QRadioButton;

namespace velmora {

// Graphics "Preferences" (resource OPT_GRAPH): zoom, symbols or letters, where the wheel
// starts, and whether graphs write the degrees.
class GraphPreferencesDialog : public QDialog {
    Q_OBJECT

public:
    explicit GraphPreferencesDialog(const Options& options, QWidget* parent = nullptr);
    const Options& options() const { return buffer_; }

public slots:
    void accept() override;

private:
    Options buffer_;
    QLineEdit* zoom_{nullptr};
    QRadioButton* symbols_{nullptr};
    QRadioButton* aries_{nullptr};
    QRadioButton* hideDegrees_{nullptr};
};

}  // namespace velmora
