#pragma once

#include "designer/pages/builder/page_builder.h"

// The fields and rules that recur from page to page.
namespace vexo {

using ElementPage = PageBuilder<CDiagramEntity>;

/// Right, left, up and down, with the codes that every kind stores for them.
Options Directions();
/// How a pipe is shaded.
Options FillDirections();
/// The pictures of a number with 0 to 3 decimals.
Options NumberFormats();
/// Options whose codes are their places in the list.
Options Numbered(const QStringList& labels);

bool UsesBackColor(int fillMode);
bool UsesFillColor(int fillMode);
/// The same two for the element's own fill mode.
bool ShowsBackColor(const CDiagramEntity& element);
bool ShowsFillColor(const CDiagramEntity& element);
bool Always(const CDiagramEntity& element);
bool Never(const CDiagramEntity& element);

void SetRangeLow(CDiagramEntity& element, float low);
void SetRangeHigh(CDiagramEntity& element, float high);
/// Gives a preview the sample text as its caption when it has none of its own.
void ShowSampleText(CDiagramEntity& preview);

/// Background, fill type and fill colour, in the present group. A colour is enabled while the type shows it.
void AddFillFields(ElementPage page, const FormPage::Condition& isOpaque = Always);
/// Colour, style and width of a line, in the present group.
void AddLineFields(ElementPage page, const FormPage::Condition& isDrawn = Always);
void AddRangeGroup(ElementPage page, const QString& title = "Range");

// For a field that a page shows, disabled, also for the kinds that lack its setting.

template <class Kind>
bool Is(const CDiagramEntity& element)
{
    return dynamic_cast<const Kind*>(&element) != nullptr;
}

template <class Kind, class Value>
auto GetOr(Value (Kind::*get)() const, Value fallback)
{
    return [=](const CDiagramEntity& element) {
        const auto* kind = dynamic_cast<const Kind*>(&element);
        return kind ? (kind->*get)() : fallback;
    };
}

template <class Kind, class Value>
auto SetIfAble(void (Kind::*set)(Value))
{
    return [=](CDiagramEntity& element, Value value) {
        if (auto* kind = dynamic_cast<Kind*>(&element))
            (kind->*set)(value);
    };
}

}  // namespace vexo
