// The stored record and the text form of the element base (docs/file-formats-elements.md).

#include "core/device/unique_id.h"
#include "core/diagram/counters.h"
#include "core/diagram/entity.h"
#include "core/diagram/text_form.h"

namespace vexo {

namespace {

enum : size_t { kHasItemData = 1, kHasItemData2, kHasStyle, kHasAlarmCaption, kHasDynamicFill, kHasUniqueId };

void TransferEdges(Archive& archive, Edges& edges)
{
    archive.Transfer(edges.left, edges.right, edges.top, edges.bottom);
}

void TransferSize(Archive& archive, QSize& size)
{
    archive.Transfer(size.rwidth(), size.rheight());
}

}  // namespace

void CDiagramEntity::Serialize(Archive& archive)
{
    archive.Transfer(m_entityFlags, {kHasItemData, kHasItemData2, kHasStyle, kHasAlarmCaption,
                                     kHasDynamicFill, kHasUniqueId});
    TransferEdges(archive, m_edges);
    TransferSize(archive, m_markerSize);
    TransferSize(archive, m_minimumSize);
    TransferSize(archive, m_maximumSize);
    archive.Transfer(m_zoom, m_selected, m_type, m_title, m_name, m_identity->group, m_graphId,
                     m_compositeMember);
    SerializeLook(archive);
    SerializeVariable(archive);
    archive.Transfer(m_actionEnabled[size_t(ActionSlot::Release)], m_actionEnabled[size_t(ActionSlot::Press)],
                     m_actionEnabled[size_t(ActionSlot::Drag)], m_showFrame);
    SerializeDynamics(archive);
    TransferEdges(archive, m_compositeRates);
    SerializeOptionalFields(archive);
    archive.Transfer(m_actions);

    if (archive.IsLoading()) {
        m_running = false;
        m_alarmIcon = {};
        m_currentColors = m_designColors;
        ResetRunState();
        ReserveGroupAndName(GetGroup(), m_name);
    }
}

void CDiagramEntity::SerializeLook(Archive& archive)
{
    archive.Transfer(m_font);
    archive.Transfer(m_designColors.fore, m_designColors.line, m_designColors.back, m_designColors.fill);
    archive.Transfer(m_currentColors.fore, m_currentColors.back, m_currentColors.line);
    archive.Transfer(m_fillMode, m_fillDirection, m_lineWidth, m_lineStyle, m_kindValue);
}

void CDiagramEntity::SerializeVariable(Archive& archive)
{
    VARIABLEINENTITY& variable = m_variable;
    archive.Transfer(variable.name, variable.useValue, variable.rangeHigh, variable.rangeLow);
    archive.Transfer(variable.alarmEnabled, variable.alarmHigh, variable.alarmLow);
    archive.Transfer(variable.alarmDigital, variable.alarmDigitalValue, variable.alarmSoundFile);
}

void CDiagramEntity::SerializeDynamics(Archive& archive)
{
    DYNAMICSIZEPOSITION& rect = m_dynamicRect;
    archive.Transfer(rect.left.formula, rect.width.formula, rect.top.formula, rect.height.formula);
    archive.Transfer(rect.height.enabled, rect.top.enabled, rect.width.enabled, rect.left.enabled);
    archive.Transfer(rect.growsLeftwards, rect.growsUpwards);

    DYNAMICSHOWCOLOR& colors = m_dynamicColors;
    archive.Transfer(colors.visibility.formula);
    for (DynamicColor* dynamic : {&colors.fore, &colors.back, &colors.line})
        archive.Transfer(dynamic->color, dynamic->formula);
    archive.Transfer(colors.fore.enabled, colors.back.enabled, colors.line.enabled,
                     colors.visibility.enabled);
}

void CDiagramEntity::SerializeOptionalFields(Archive& archive)
{
    if (m_entityFlags.Announces(kHasItemData))
        archive.Transfer(m_itemData);
    if (m_entityFlags.Announces(kHasItemData2))
        archive.Transfer(m_itemData2);
    if (m_entityFlags.Announces(kHasStyle))
        archive.Transfer(m_style);

    if (m_entityFlags.Announces(kHasAlarmCaption))
        archive.Transfer(m_variable.alarmCaption);
    else
        m_variable.alarmCaption.clear();

    if (DynamicColor& fill = m_dynamicColors.fill; m_entityFlags.Announces(kHasDynamicFill))
        archive.Transfer(fill.color, fill.formula, fill.enabled);
    else
        fill = {};

    if (m_entityFlags.Announces(kHasUniqueId))
        archive.Transfer(m_identity->uniqueId);
    else
        m_identity->uniqueId = CreateOnlyOneID();
}

QString CDiagramEntity::GetString() const
{
    const QStringList fields{FormatFixed(m_edges.left),  FormatFixed(m_edges.top),
                             FormatFixed(m_edges.right), FormatFixed(m_edges.bottom),
                             EscapeField(GetTitle()),    EscapeField(m_name),
                             QString::number(GetGroup())};
    return TextLine{m_type, fields}.ToString();
}

bool CDiagramEntity::FromString(const QString& text)
{
    QString rest = text;
    return LoadFromString(rest);
}

bool CDiagramEntity::LoadFromString(QString& text)
{
    constexpr int kCommonFields = 7;
    const std::optional<TextLine> line = TextLine::Parse(text);
    if (!line || line->type != m_type || line->fields.size() < kCommonFields)
        return false;

    const QStringList& fields = line->fields;
    SetRect(ParseReal(fields[0]), ParseReal(fields[1]), ParseReal(fields[2]), ParseReal(fields[3]));
    SetTitle(UnescapeField(fields[4]));
    SetName(UnescapeField(fields[5]));
    SetGroup(ParseInt(fields[6]));
    ReserveGroupAndName(GetGroup(), m_name);
    text = fields.sliced(kCommonFields).join(u',');
    return true;
}

}  // namespace vexo
