#pragma once

#include "core/diagram/fill.h"
#include "designer/pages/builder/field.h"

#include <optional>

// The kinds of field. Pages make them through `PageBuilder`.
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

Field* MakeCheckField(ElementDraft& draft, Binding<bool> binding, const QString& label);
Field* MakeListField(ElementDraft& draft, Binding<int> binding, const Options& options);
Field* MakeRadioField(ElementDraft& draft, Binding<int> binding, const Options& options);
Field* MakeTextListField(ElementDraft& draft, Binding<QString> binding, const QStringList& texts);
/// A list whose options depend on other settings.
Field* MakeVaryingListField(ElementDraft& draft, Binding<int> binding,
                            std::function<Options(const CDiagramEntity&)> optionsOf);
/// Offers the first `modes` fill modes.
Field* MakeFillModeField(ElementDraft& draft, Binding<int> binding, int modes = kFillModes);

// Typed values. `suggestions` drop down from the edit; `chooser` sits behind a "..." button.

Field* MakeNumberField(ElementDraft& draft, Binding<double> binding, const NumberRule& rule,
                       const QStringList& suggestions = {});
Field* MakeTextField(ElementDraft& draft, Binding<QString> binding, const QStringList& suggestions = {},
                     TextChooser chooser = {});
/// Stores its line ends as CR LF.
Field* MakeLinesField(ElementDraft& draft, Binding<QString> binding);

// Values from a standard dialog.

Field* MakeColorField(ElementDraft& draft, Binding<Color> binding);
/// Shows a sample in the font, and in the colour that `sampleColor` gives.
Field* MakeFontField(ElementDraft& draft, Binding<LOGFONT> binding,
                     std::function<Color(const CDiagramEntity&)> sampleColor);

}  // namespace vexo
