#pragma once

#include "core/platform/archive.h"
#include "core/platform/clock.h"

namespace vexo {

/// The table kind that a history value goes to.
enum class DataUnitKind : int32_t { Month = 1, Day = 2, Value = 3 };

/// The table of the variables that have no device.
inline const QString kGlobalTableName = QStringLiteral("globalvar");

/// One value, or the bytes of one block, on its way to or from the history.
struct CDataUnit : Serializable {
    static constexpr std::string_view kClassName = "CDataUnit";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    std::unique_ptr<CDataUnit> Clone() const { return std::make_unique<CDataUnit>(*this); }
    bool IsGlobal() const;
    /// `data`, or the text of `bytes`.
    QString DataText() const;

    DataUnitKind kind = DataUnitKind::Value;
    int32_t id = 0;       ///< given by the history when the row is read back
    int32_t address = 0;  ///< of the device; -1 in a day or month row of a variable without one
    SYSTEMTIME time;
    double value = 0;
    QString name;  ///< the variable, or the database command of a block
    QString data;  ///< the bytes of a block, as "0A FF"
    /// A block's bytes as a scan read them, which stand for `data` when it is empty. A scan hands the history
    /// a thousand blocks a tick; their text would cost it more than all else it does with them.
    QByteArray bytes;
    QString device;  ///< its name for a block, its unique id in a day or month row
    QString table;
};

/// One entry of the event log.
struct CSaveEvent : Serializable {
    static constexpr std::string_view kClassName = "CSaveEvent";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    CSaveEvent() = default;
    /// Cuts the text to what a stored entry can hold.
    CSaveEvent(const SYSTEMTIME& eventTime, int eventType, const QString& eventText);
    std::unique_ptr<CSaveEvent> Clone() const { return std::make_unique<CSaveEvent>(*this); }

    SYSTEMTIME time;
    int32_t type = 0;
    QString text;
};

/// A named, typed and dated list of history rows.
class CTableDatas : public Serializable
{
public:
    static constexpr std::string_view kClassName = "CTableDatas";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    void Add(std::unique_ptr<CDataUnit> row);
    /// Up to `count` rows from `start` on, and at least one if there is one.
    std::vector<const CDataUnit*> Get(int start, int count) const;

    void SetTableName(const QString& name);
    bool FromTableName(const QString& name) const;
    void SetTableType(int type) { m_type = type; }
    bool FromTableType(int type) const { return type == m_type; }

    void SetTime(int year, int month, int day);
    void GetTime(int& year, int& month, int& day) const;
    bool FromTime_YM(int year, int month) const { return year == m_year && month == m_month; }
    bool FromTime_YMD(int year, int month, int day) const { return FromTime_YM(year, month) && day == m_day; }

private:
    std::vector<std::unique_ptr<CDataUnit>> m_rows;
    bool m_flag = true;
    int32_t m_type = -1;
    QString m_name;
    int32_t m_year = 0;
    int32_t m_month = 0;
    int32_t m_day = 0;
};

}  // namespace vexo
