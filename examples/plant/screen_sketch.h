#pragma once

#include "core/model/viewer.h"

namespace vexo {

constexpr Color kInk = Rgb(33, 45, 58);
constexpr Color kFaintInk = Rgb(98, 112, 128);
constexpr Color kHairline = Rgb(205, 213, 222);
constexpr Color kSteel = Rgb(96, 110, 126);
constexpr Color kWater = Rgb(43, 134, 217);

/// Places elements on a screen, in the example's style.
class ScreenSketch
{
public:
    explicit ScreenSketch(CViewerObj& screen)
        : m_screen(screen)
    {}

    template <class Kind>
    Kind& Add()
    {
        auto& element = static_cast<Kind&>(*m_screen.GetEntityContainer().Add(std::make_unique<Kind>()));
        element.SetLogFont(Font(13));
        return element;
    }

    template <class Kind>
    Kind& Add(const Rect& rect, const QString& variable = {})
    {
        Kind& element = Add<Kind>();
        element.SetRect(rect);
        element.SetVariable(variable);
        element.SetUseVariableValue(!variable.isEmpty());
        return element;
    }

    static LOGFONT Font(int pixels, int weight = kNormalWeight)
    {
        return LOGFONT::Make(u"Arial", -pixels, weight);
    }

    void Box(const Rect& rect, Color color, Color outline);
    /// A white box with a heading.
    void Card(const Rect& rect, const QString& heading);
    CDiagramEntity& Label(const Rect& rect, const QString& text, Color color = kFaintInk);
    CDiagramEntity& Readout(const Rect& rect, const QString& variable);
    void LinkButton(const Rect& rect, const QString& screen);
    /// A pipe in which water is seen to move while `formula` holds.
    void Pipe(std::initializer_list<QPoint> route, const QString& formula);

private:
    CViewerObj& m_screen;
};

}  // namespace vexo
