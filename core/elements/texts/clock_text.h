#pragma once

#include "core/elements/plant_element.h"

#include <QDateTime>

namespace vexo {

enum class TimeFormat : int32_t { YearMonth = 0, Date = 1, DateTime = 2, DateAboveTime = 3 };

/// The local date and time as a text, or the date of a report.
class CDrawTime : public Element<CDrawTime, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1037, "CDrawTime", "Time", "Time", "Time"};

    CDrawTime();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool Animate() override;
    bool IsHollow() const override { return m_transparent; }

    TimeFormat GetFormatType() const { return m_format; }
    void SetFormatType(TimeFormat format) { m_format = format; }
    bool GetTransparent() const { return m_transparent; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }
    /// Shows the date given to `FreshHisData` in place of the clock.
    bool IsReportTimeEnable() const { return m_reportMode == 1; }
    void SetReportTimeEnable(bool enabled) { m_reportMode = enabled ? 1 : 0; }
    void FreshHisData(const QDateTime& time) { m_reportDate = time.date(); }

    /// Empty for an unknown format.
    QString GetShow() const;

private:
    enum Flag : size_t { kHasTransparent };

    int32_t m_reportMode = 0;
    TimeFormat m_format = TimeFormat::Date;
    bool m_transparent = false;
    QDate m_reportDate{1970, 1, 1};
    Uncopied<QString> m_announcedText;
};

}  // namespace vexo
