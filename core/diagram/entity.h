#pragma once

#include "core/device/action.h"
#include "core/device/change_count.h"
#include "core/diagram/edges.h"
#include "core/diagram/entity_records.h"
#include "core/diagram/formula_cache.h"
#include "core/diagram/hit_code.h"
#include "core/diagram/uncopied.h"
#include "core/diagram/variable_renames.h"
#include "core/platform/archive.h"
#include "core/platform/font.h"
#include "core/platform/painter.h"

#include <QImage>

#include <optional>

class QWidget;

namespace vexo {

class CDiagramEntityContainer;
class ElementHost;
class Painter;
struct Brush;
struct Pen;

/// A size limit of this value does not limit.
constexpr int kNoLimit = -1;
constexpr QSize kNoSizeLimit{kNoLimit, kNoLimit};

/// What tells one kind of element from the others, and the texts that a new one starts with.
struct KindInfo {
    int graphId;
    std::string_view className;
    const char* type;
    const char* title = nullptr;  ///< null keeps what the base class gave
    const char* name = nullptr;   ///< the same
};

/// The base of everything on a screen: a rectangle with a look, a variable, an alarm, formulas and actions.
/// A new kind derives through `Element` (element.h). Elements need no window and live on the main thread.
class CDiagramEntity : public Serializable
{
public:
    static constexpr KindInfo kInfo{0, "CDiagramEntity", "basic"};

    CDiagramEntity();
    CDiagramEntity(const CDiagramEntity&) = delete;
    ~CDiagramEntity() override;

    // Identity and copying

    std::string_view ClassName() const override { return kInfo.className; }
    int GetGraphID() const { return m_graphId; }
    void SetGraphID(int graphId) { m_graphId = graphId; }
    bool FromGraphID(int graphId) const { return graphId == m_graphId; }
    const QString& GetOnlyOneID() const { return m_identity->uniqueId; }
    /// Gone with the element: for whatever may outlive it, such as a waiting action.
    std::weak_ptr<CDiagramEntity> GetHandle();

    /// A copy with an identifier of its own, in no group and in no container.
    std::unique_ptr<CDiagramEntity> Clone() const;
    /// Takes over all settings that both classes have. Identifier, group and container stay.
    void Copy(const CDiagramEntity& source);
    /// Makes a clone stand for `source` itself, as the elements that undo brings back do.
    virtual void CopyIdentity(const CDiagramEntity& source);
    /// Back to no size, no limits, no name and no selection.
    void Clear();

    const QString& GetType() const { return m_type; }
    void SetType(const QString& type) { m_type = type; }
    virtual QString GetTitle() const { return m_title; }
    virtual void SetTitle(const QString& title) { m_title = title; }
    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    uint32_t GetItemData() const { return m_itemData; }
    void SetItemData(uint32_t data) { m_itemData = data; }
    uint32_t GetItemData2() const { return m_itemData2; }
    void SetItemData2(uint32_t data) { m_itemData2 = data; }
    const QString& GetAppPath() const { return m_appPath; }
    virtual void SetAppPath(const QString& path) { m_appPath = path; }

    // Stored and text forms

    void Serialize(Archive& archive) override;
    virtual QString GetString() const;
    /// False, with nothing changed, for a line of another type or with too few fields.
    virtual bool FromString(const QString& line);
    /// The same for the fields that all kinds have; `line` is left with those that follow.
    bool LoadFromString(QString& line);
    /// One line of HTML, or nothing.
    virtual QString Export() const { return {}; }

    // Place among others

    CDiagramEntityContainer* GetParent() const { return *m_parent; }
    void SetParent(CDiagramEntityContainer* parent) { *m_parent = parent; }
    /// The view that shows the element's container, and the window around that view. Both may be null.
    ElementHost* GetContainerView() const;
    QWidget* GetParent2() const;
    /// A view has begun to show the element, or has been scrolled or zoomed.
    virtual void DisplayStart() {}
    virtual void OnViewMoved() {}

    int GetGroup() const { return m_identity->group; }
    void SetGroup(int group) { m_identity->group = group; }
    bool IsSelected() const { return m_selected; }
    /// Selecting takes the rest of the group along; deselecting does not.
    void Select(bool selected);
    void SelectAlone(bool selected) { m_selected = selected; }

    bool IsComposite() const { return m_compositeMember; }
    virtual void SetComposeFlag(bool member) { m_compositeMember = member; }
    /// The edges of a member as fractions of its composite.
    const Edges& GetCompositeRates() const { return m_compositeRates; }
    void SetCompositeRates(const Edges& rates) { m_compositeRates = rates; }

    /// An element of a library, which offers no editing cursors.
    void SetOnlyShow(bool onlyShow) { m_identity->onlyShow = onlyShow; }
    /// The copy in the preview of a property page.
    bool IsTemporary() const { return *m_temporary; }
    void SetTemporary(bool temporary) { *m_temporary = temporary; }

    // Geometry. The getters tell where the element is shown, which in a run formulas may decide.

    const Edges& GetEdges() const { return m_run->dynamicEdges ? *m_run->dynamicEdges : m_edges; }
    const Edges& GetStoredEdges() const { return m_edges; }
    virtual Rect GetRect() const { return GetEdges().Truncated(); }
    double GetLeft() const { return GetEdges().left; }
    double GetTop() const { return GetEdges().top; }
    double GetRight() const { return GetEdges().right; }
    double GetBottom() const { return GetEdges().bottom; }
    /// Where the element was before it last moved.
    const Rect& GetFlashRect() const { return m_run->previousRect; }

    /// These apply the size limits. The form with a `Rect` normalises it, unless the element `IsDirected`.
    void SetRect(const Edges& edges);
    void SetRect(const Rect& rect);
    void SetRect(double left, double top, double right, double bottom)
    {
        SetRect(Edges{left, top, right, bottom});
    }
    void MoveRect(double dx, double dy) { SetRect(m_edges.Translated(dx, dy)); }
    /// Shows the element elsewhere until the run stops, and leaves what is stored alone. True if it moved.
    bool SetDynamicRect(const std::optional<Edges>& edges);
    /// The rectangle runs from a start point to an end point, as that of a line does.
    virtual bool IsDirected() const { return false; }
    /// The element was just scaled from `from` into `to` for a preview.
    virtual void RePosition(const Rect& from, const Rect& to, double factor);

    QSize GetMinimumSize() const { return m_minimumSize; }
    void SetMinimumSize(QSize size) { m_minimumSize = size; }
    QSize GetMaximumSize() const { return m_maximumSize; }
    void SetMaximumSize(QSize size) { m_maximumSize = size; }
    void SetConstraints(QSize minimum, QSize maximum);
    QSize GetDefaultSize() const { return m_defaultSize; }
    void SetDefaultSize(QSize size) { m_defaultSize = size; }

    // Hitting and placing with the mouse

    /// For a point in unzoomed coordinates.
    virtual HitCode GetHitCode(QPoint point) const { return GetHitCodeIn(point, GetRect().Normalized()); }
    /// For the element as drawn into the normalised `rect`.
    virtual HitCode GetHitCodeIn(QPoint point, const Rect& rect) const;
    virtual bool BodyInRect(const Rect& rect) const;
    /// A click on a hollow element goes to a smaller one beneath it.
    virtual bool IsHollow() const { return m_fillMode <= 0; }
    /// The hit code whose mouse cursor is shown for `code`.
    virtual HitCode GetCursor(HitCode code) const;
    Rect GetSelectionMarkerRect(HitCode code, const Rect& rect) const;

    /// False for a kind that is placed point by point.
    virtual bool IsCreateEndWhenLButtonUp() const { return true; }
    virtual void AddPoint(QPoint point);
    /// The loose end that follows the mouse while points are placed.
    virtual void SetEndPoint(std::optional<QPoint> point);

    // Look

    virtual void DrawObject(Painter& painter, double zoom);
    /// Paints the element into `rect`, which is already zoomed. Changes to the painter need not be undone.
    virtual void Draw(Painter& painter, const Rect& rect);
    /// All that `DrawObject` may touch, zoomed. A kind that paints far beyond its rectangle widens it.
    virtual Rect GetPaintBounds(double zoom) const;
    /// Asks the view, if there is one, to paint the element again.
    void Invalidate() const;
    double GetZoom() const { return m_zoom; }
    void SetZoom(double zoom) { m_zoom = zoom; }

    /// Sets the design colours and the current ones.
    virtual void SetColor(Color fore, Color back, Color fill, Color line);
    virtual ElementColors GetColor() const { return m_designColors; }
    /// What is painted with now: the design colours, unless a formula has switched one.
    const ElementColors& GetCurrentColors() const { return m_currentColors; }
    // One design colour at a time, through `GetColor` and `SetColor`.
    Color GetForeColor() const { return GetColor().fore; }
    void SetForeColor(Color color) { SetOneColor(&ElementColors::fore, color); }
    Color GetBackColor() const { return GetColor().back; }
    void SetBackColor(Color color) { SetOneColor(&ElementColors::back, color); }
    Color GetFillColor() const { return GetColor().fill; }
    void SetFillColor(Color color) { SetOneColor(&ElementColors::fill, color); }
    Color GetLineColor() const { return GetColor().line; }
    void SetLineColor(Color color) { SetOneColor(&ElementColors::line, color); }

    /// 0 to 13, as fill.h describes.
    int GetFillMode() const { return m_fillMode; }
    void SetFillMode(int mode) { m_fillMode = mode; }
    int GetFillDirect() const { return m_fillDirection; }
    void SetFillDirect(int direction) { m_fillDirection = direction; }
    const LOGFONT& GetLogFont() const { return m_font; }
    void SetLogFont(const LOGFONT& font) { m_font = font; }
    /// The width of the line.
    int GetLogFontWidth() const { return m_lineWidth; }
    void SetLogFontWidth(int width) { m_lineWidth = width; }
    /// The name of the line style, such as "PS_DASH".
    const QString& GetLogFontType() const { return m_lineStyle; }
    void SetLogFontType(const QString& style) { m_lineStyle = style; }
    bool IsShowFrame() const { return m_showFrame; }
    void SetShowFrame(bool show) { m_showFrame = show; }
    int GetStyle() const { return m_style; }
    void SetStyle(int style) { m_style = style; }

    // What the property sheet offers for the kind

    virtual bool IsHaveTitle() const { return true; }
    virtual bool IsHaveColor() const { return true; }
    virtual bool IsUseAlarm() const { return true; }
    virtual bool IsUseVariable_Digital() const { return true; }
    virtual bool IsUseVariable_Analog() const { return true; }
    AllowedActions GetAllowActionType() const { return m_allowedActions; }

    // Run mode and values. Whatever updates the element answers whether it must be painted again.

    bool GetRuning() const { return m_running; }
    /// Either way resets the value, the alarm, the current colours and the dynamic rectangle.
    virtual void SetRuning(bool running);
    /// Lets the element take values again, and ends its wait for the mouse.
    void Init();
    /// The screen view's refresh passes over such an element.
    virtual bool IsSpecialProcessing() const { return false; }
    /// Called about every 50 ms while a view shows the element running, for looks that change with time
    /// alone.
    virtual bool Animate() { return false; }

    virtual int GetVariableCount() const { return 1; }
    virtual QString GetVariable(int index = 0) const;
    virtual void SetVariable(const QString& name) { m_variable.name = name; }
    virtual bool IsUseVariableValue() const { return m_variable.useValue; }
    void SetUseVariableValue(bool use) { m_variable.useValue = use; }
    /// Appends every variable that the element reads or writes. Names may repeat.
    virtual void CollectVariables(QStringList& names) const;
    bool IsVariableInUse(const QString& name) const;
    virtual bool IsDeviceInUse(const QString& deviceId) const;
    /// Gives the new names to every reference that `CollectVariables` would find, and to those that a
    /// disabled action or formula keeps. True when anything changed.
    virtual bool RenameVariables(const VariableRenames& renames);

    bool IsCanUpdate() const { return m_run->canUpdate; }
    void SetCanUpdate(bool canUpdate) { m_run->canUpdate = canUpdate; }
    /// For an element with one variable, with several (a value for each), and for a report.
    virtual bool UpdateVariableValue(const QString& name, double value);
    virtual bool UpdateVariableValues(std::span<const double> values);
    virtual bool UpdateReportData(std::span<const REPORTDATA> columns);
    virtual void DoSomethingAfterUpdateValue() {}
    /// What the element reads while its variable is `raw`. The alarm limits are in those units.
    virtual double ScaleValue(double raw) const { return raw; }
    double GetValue() const { return m_variable.value; }
    /// The value in a run, else the name of the variable.
    virtual QString GetVariableShow() const;
    /// Whether that text is likely to be drawn again: a live value seldom is.
    TextReuse GetVariableShowReuse() const
    {
        return m_running && m_variable.useValue ? TextReuse::Passing : TextReuse::Repeated;
    }

    float GetRangeLow() const { return m_variable.rangeLow; }
    float GetRangeHigh() const { return m_variable.rangeHigh; }
    virtual void SetRange(float low, float high);

    // Formulas

    virtual int GetLogicVariableCount() const { return 0; }
    virtual QString GetLogicVariable(int index = 0) const;
    virtual void SetLogicVariable(const QString& formula);
    /// Takes one result for each logic formula.
    virtual bool UpdateLogicVariableValue(std::span<const double> results);
    /// Evaluates the logic formulas and hands the results to `UpdateLogicVariableValue`.
    bool RefreshLogic(const VariableReader& read);

    const DYNAMICSIZEPOSITION& GetDynamicSizePosition() const { return m_dynamicRect; }
    void SetDynamicSizePosition(const DYNAMICSIZEPOSITION& dynamics) { m_dynamicRect = dynamics; }
    const DYNAMICSHOWCOLOR& GetDynamicShowColor() const { return m_dynamicColors; }
    void SetDynamicShowColor(const DYNAMICSHOWCOLOR& dynamics) { m_dynamicColors = dynamics; }
    /// Applies every enabled formula of size, position and colour.
    bool RefreshDynamics(const VariableReader& read);

    // Alarm

    bool IsAlarmEnable() const { return m_variable.alarmEnabled; }
    void SetAlarmEnable(bool enabled) { m_variable.alarmEnabled = enabled; }
    bool IsAlarmDigital() const { return m_variable.alarmDigital; }
    void SetAlarmDigital(bool digital) { m_variable.alarmDigital = digital; }
    int GetAlarmDigitalValue() const { return m_variable.alarmDigitalValue; }
    void SetAlarmDigitalValue(int value) { m_variable.alarmDigitalValue = static_cast<uint8_t>(value); }
    float GetAlarmLow() const { return m_variable.alarmLow; }
    float GetAlarmHigh() const { return m_variable.alarmHigh; }
    void SetAlarmRange(float low, float high);
    const QString& GetAlarmSoundFile() const { return m_variable.alarmSoundFile; }
    void SetAlarmSoundFile(const QString& file) { m_variable.alarmSoundFile = file; }
    const QString& GetAlarmCaption() const { return m_variable.alarmCaption; }
    void SetAlarmCaption(const QString& caption) { m_variable.alarmCaption = caption; }
    /// The icon that blinks while the alarm lasts.
    void SetAdditionalIcon(const QImage& icon) { m_alarmIcon = icon; }

    /// Judges the alarm on the value last taken, or on `value`.
    AlarmChange OnTimer() { return JudgeAlarm(m_variable.value); }
    AlarmChange JudgeAlarm(double value);
    bool IsDoingAlarm() const { return m_run->alarm == AlarmChange::Began && m_run->alarmArmed; }
    /// Acknowledges the alarm: it is not shown again until its condition has changed.
    void RemoveAlarm() { m_run->alarmArmed = false; }
    /// True once each time the blinking icon is due to come or go.
    bool TakeAlarmBlink();
    static Rect GetAlarmRect(const Rect& rect);
    /// The rectangle with room for an icon above it.
    Rect GetRectAlarm() const;

    // Actions

    bool GetActionEnable(ActionSlot slot) const { return m_actionEnabled.at(size_t(slot)); }
    void SetActionEnable(ActionSlot slot, bool enabled)
    {
        m_actionEnabled.at(size_t(slot)) = enabled;
        ChangeCount::Advance();
    }
    bool HasActionAll() const;
    CAction& GetAction_Real(ActionSlot slot) { return m_actions.at(size_t(slot)); }
    const CAction& GetAction_Real(ActionSlot slot) const { return m_actions.at(size_t(slot)); }
    void SetAction(ActionSlot slot, const CAction& action);
    /// A copy of the action to send for a gesture at `point`: the first enabled one from `slot` on, or null.
    virtual std::unique_ptr<CAction> GetAction(ActionSlot slot, QPoint point);

    /// The element takes no values while one of its actions is under way.
    virtual bool IsNeedUpdateSuspend() const { return false; }
    /// Set by a kind whose action is complete only at the release. One that is still set then is taken back.
    bool IsWaitForMouse() const { return m_run->waitForMouse; }
    void SetWaitForMouse(bool wait) { m_run->waitForMouse = wait; }
    virtual void RestoreActionValue() {}
    /// Whether to look pressed.
    bool IsButtonDown() const { return m_run->buttonDown; }
    void OnMessage_LButtonDown(bool down) { m_run->buttonDown = down; }
    void OnMessage_LButtonUp() { m_run->buttonDown = false; }

protected:
    CDiagramEntity& operator=(const CDiagramEntity&) = default;

    virtual void AssignFrom(const CDiagramEntity& source);
    void ApplyKindInfo(const KindInfo& info);
    void SetAllowActionType(AllowedActions allowed) { m_allowedActions = allowed; }
    /// Runs at the end of `Copy` and `Clone`, to rebuild whatever is `Uncopied`.
    virtual void AfterCopy() {}
    /// `SetRect` has changed the stored rectangle, which was `before`.
    virtual void OnRectChanged(const Edges& before);
    /// The element is shown elsewhere, by an edit or by a formula.
    virtual void OnShownRectChanged() {}

    /// All that `RenameVariables` renames but the element's own variable.
    bool RenameFormulasAndActions(const VariableRenames& renames);

    /// Takes a value without asking whose it is.
    void SetValue(double value);
    /// The usual rule for a digital reading: running, and the value truncated is not 0.
    bool IsValueOn() const { return m_running && Truncate(m_variable.value) != 0; }
    QPoint GetActionPoint() const { return m_run->actionPoint; }

    /// A kind with further switched colours overrides these three.
    virtual int GetDynamicColorCount() const { return kColorKinds; }
    virtual ColorRule GetColorRule(int kind) const;
    /// True when the colour changed.
    virtual bool SetCurrentColor(int kind, Color color);

    QSize GetMarkerSize() const { return m_markerSize; }
    /// How far markers, a wide pen or a text may reach beyond the rectangle.
    int GetPaintMargin(double zoom) const;
    virtual void DrawSelectionMarkers(Painter& painter, const Rect& rect) const;
    void DrawMarkers(Painter& painter, const Rect& rect, std::span<const HitCode> handles, Color color) const;
    /// The element's line style and width in the current line colour; its fill mode in the current back
    /// colour.
    Pen GetPen() const;
    Brush GetBrush() const;
    /// The font of dialog-like faces at the present zoom.
    LOGFONT GetFont() const;
    /// Centred, in the element's font and the painter's background mode. One character a line when `rect` is
    /// taller than wide.
    void DrawText(Painter& painter, const Rect& rect, Color color, const QString& text,
                  TextReuse reuse = TextReuse::Repeated) const;

    ElementColors m_designColors{.fore = kGreen, .back = kRed, .fill = kBlue, .line = kBlack};
    ElementColors m_currentColors{.fore = kGreen, .back = kRed, .fill = kBlack, .line = Rgb(0, 255, 255)};
    VARIABLEINENTITY m_variable;
    int m_kindValue = 0;  ///< stored for the kind's own use

private:
    struct Identity {
        QString uniqueId;
        int group = 0;
        bool onlyShow = false;
    };

    /// All that starts afresh with each run.
    struct RunState {
        std::optional<Edges> dynamicEdges;
        Rect previousRect;
        bool canUpdate = true;
        bool waitForMouse = false;
        bool buttonDown = false;
        QPoint actionPoint;
        AlarmChange alarm = AlarmChange::None;
        bool alarmArmed = true;
        int64_t alarmBeganMs = 0;
        bool alarmIconShown = false;
    };

    virtual std::unique_ptr<CDiagramEntity> CreateSameKind() const;

    void SerializeLook(Archive& archive);
    void SerializeVariable(Archive& archive);
    void SerializeDynamics(Archive& archive);
    void SerializeOptionalFields(Archive& archive);
    void ResetRunState();

    Edges Limited(Edges edges) const;
    void SetOneColor(Color ElementColors::*which, Color color);
    bool RefreshDynamicRect(const VariableReader& read);
    bool RefreshDynamicColors(const VariableReader& read);
    bool IsAlarmValue(double value) const;
    bool IsAlarmIconDue() const;

    FlagBlock<100> m_entityFlags;
    int m_graphId = 0;
    QString m_type;
    QString m_title;
    QString m_name;
    QString m_appPath;
    uint32_t m_itemData = 0;
    uint32_t m_itemData2 = 0;

    Edges m_edges;
    Edges m_compositeRates;
    QSize m_minimumSize{1, 1};
    QSize m_maximumSize = kNoSizeLimit;
    QSize m_defaultSize{32, 24};
    QSize m_markerSize{8, 8};
    double m_zoom = 1;
    bool m_selected = false;
    bool m_compositeMember = false;
    bool m_running = false;
    bool m_showFrame = true;

    LOGFONT m_font;
    int m_fillMode = 0;
    int m_fillDirection = 0;
    int m_lineWidth = 1;
    QString m_lineStyle;
    int m_style = 0;
    QImage m_alarmIcon;

    DYNAMICSIZEPOSITION m_dynamicRect;
    DYNAMICSHOWCOLOR m_dynamicColors;
    AllowedActions m_allowedActions = AllowedActions::Navigation;
    std::array<bool, kActionSlots.size()> m_actionEnabled{};

    Uncopied<Identity> m_identity;
    Uncopied<CDiagramEntityContainer*> m_parent;
    Uncopied<bool> m_temporary;
    Uncopied<RunState> m_run;
    Uncopied<FormulaCache> m_formulas;
    Uncopied<std::shared_ptr<CDiagramEntity>> m_handle;

    std::array<CAction, kActionSlots.size()> m_actions;
};

using EntityList = std::vector<std::unique_ptr<CDiagramEntity>>;

}  // namespace vexo
