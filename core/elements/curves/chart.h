#pragma once

#include "core/elements/instrument.h"

namespace vexo {

/// What the bar chart and the curves share: three series, each a variable with a colour, on a value scale.
class Chart : public Instrument
{
public:
    static constexpr int kSeries = 3;

    /// Series count from 1. Another number sets nothing and gives black or an empty name.
    Color GetSeriesColor(int number) const;
    void SetSeriesColor(int number, Color color);
    /// An empty name switches the series off.
    QString GetSeriesVariable(int number) const;
    void SetSeriesVariable(int number, const QString& name);

    /// The page's choice of a number format. It is stored, and does not change the drawing.
    int GetFormat() const { return m_format; }
    void SetFormat(int format) { m_format = format; }

    int GetVariableCount() const override { return kSeries; }
    QString GetVariable(int index = 0) const override;
    bool IsUseVariableValue() const override;
    bool RenameVariables(const VariableRenames& renames) override;
    Rect GetPaintBounds(double zoom) const override;

protected:
    /// The value scale has this many steps, and one label more.
    static constexpr int kScaleSteps = 5;
    /// How far labels may stand out from a chart, in pixels at zoom 1.
    static constexpr int kLabelReach = 60;

    Chart();

    void SerializeSeries(Archive& archive);
    /// A distance of the layout, given as at zoom 1, at the zoom of this drawing: a chart shrinks and grows
    /// as a whole.
    int AtZoom(int length) const { return Zoomed(length, GetZoom()); }
    /// The width that the drawn `rect` has at zoom 1, by which a kind chooses how many labels to write.
    int UnzoomedWidth(const Rect& rect) const { return Zoomed(rect.Width(), 1 / GetZoom()); }
    /// The painter's first font at the zoom of this drawing, in which the curves write their labels.
    LOGFONT GetLabelFont() const;
    /// Keeps what follows inside `GetPaintBounds`, however long the names and however small the chart.
    void ClipToReach(Painter& painter, const Rect& rect) const;
    /// A gradient with an outline, or the plain back colour if the frame is shown.
    void DrawBackground(Painter& painter, const Rect& rect, const ElementColors& colors) const;
    /// Writes the labels left of `plot`, and leaves text right-aligned.
    void DrawScale(Painter& painter, const Rect& plot, QString (*format)(double value)) const;
    /// Where `value` lies in the range: 0 to 1. A range without extent counts as 1 wide.
    double GetShare(double value) const;

    std::array<Color, kSeries> m_colors{kRed, kGreen, kBlue};
    std::array<QString, kSeries> m_variables;
    /// The range as the oldest files hold it.
    int32_t m_wholeLow = 0;
    int32_t m_wholeHigh = 200;
    int32_t m_format = 0;
};

}  // namespace vexo
