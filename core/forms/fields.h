#pragma once

#include "core/forms/field.h"
#include "core/platform/color.h"
#include "core/platform/font.h"

#include <optional>

class QComboBox;

// The kinds of field.
namespace vexo {

struct Option {
    QString label;
    int value;
};
using Options = std::vector<Option>;

struct NumberRule {
    double minimum = -1e30;
    double maximum = 1e30;
    bool isWhole = false;
    /// Said instead of the usual words when a number is refused.
    QString complaint;
};

/// Asks the user for a text in a dialog of its own; nothing when cancelled.
using TextChooser = std::function<std::optional<QString>(QWidget* parent, const QString& present)>;

// Choices. A stored value that is not offered shows as no choice, and stays unless the user picks another.

Field* MakeCheckField(Binding<bool> binding, const QString& label);
Field* MakeListField(Binding<int> binding, const Options& options);
/// A list that the caller has filled, whose entries carry their values as item data.
Field* MakeListField(Binding<int> binding, QComboBox* list);
Field* MakeRadioField(Binding<int> binding, const Options& options);
Field* MakeTextListField(Binding<QString> binding, const QStringList& texts);
/// A list whose options depend on other settings.
Field* MakeVaryingListField(Binding<int> binding, std::function<Options()> options);

// Typed values. `suggestions` drop down from the edit; `chooser` sits behind a "..." button.

Field* MakeNumberField(Binding<double> binding, const NumberRule& rule, const QStringList& suggestions = {});
Field* MakeTextField(Binding<QString> binding, const QStringList& suggestions = {}, TextChooser chooser = {});
/// Stores its line ends as CR LF.
Field* MakeLinesField(Binding<QString> binding);

// Values from a standard dialog.

Field* MakeColorField(Binding<Color> binding);
/// Shows a sample in the font, and in the colour that `sampleColor` gives.
Field* MakeFontField(Binding<LOGFONT> binding, std::function<Color()> sampleColor);

}  // namespace vexo
