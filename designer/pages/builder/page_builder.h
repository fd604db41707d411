#pragma once

#include "core/diagram/line_style.h"
#include "designer/pages/builder/choosers.h"
#include "designer/pages/builder/field.h"
#include "designer/pages/builder/fields.h"
#include "designer/pages/builder/form_page.h"

namespace vexo {

/// Describes a property page for elements of class `Kind` as a list of fields:
///
///     page.Preview();
///     page.Group("Color")
///         .Color("ON", &CDrawBeacon::GetOnColor, &CDrawBeacon::SetOnColor)
///         .EnabledIf(&CDrawBeacon::IsLit);
///
/// A getter or setter is a member of `Kind` or anything that takes a `Kind` first. Preview, validation and
/// Cancel follow by themselves, and OK calls only the setters of the fields that the user changed.
template <class Kind>
class PageBuilder
{
public:
    explicit PageBuilder(FormPage& page)
        : m_page(page)
    {}
    /// The same page, for a group of fields that needs only a base class.
    template <std::derived_from<Kind> Subclass>
    PageBuilder(const PageBuilder<Subclass>& page)
        : m_page(page.m_page)
    {}

    /// For pages that differ a little from class to class.
    const Kind& Element() const { return As(m_page.GetDraft().Current()); }
    ElementDraft& Draft() const { return m_page.GetDraft(); }
    const CProjectObj& Project() const { return Draft().Context().project; }
    /// Goes on with the same page for a subclass; null when the element is none.
    template <class Subclass>
    std::optional<PageBuilder<Subclass>> For() const
    {
        if (!dynamic_cast<const Subclass*>(&Element()))
            return std::nullopt;
        return PageBuilder<Subclass>(m_page);
    }

    // Layout

    PageBuilder& Group(const QString& title)
    {
        Form().AddGroup(title);
        return *this;
    }
    PageBuilder& NextColumn()
    {
        Form().AddColumn();
        return *this;
    }
    /// `dress` changes only the copy that the preview shows.
    PageBuilder& Preview(ElementDraft::Change dress = {})
    {
        m_page.AddPreview(std::move(dress));
        return *this;
    }
    PageBuilder& Note(const QString& text)
    {
        Form().AddNote(text);
        return *this;
    }

    /// A step that OK takes after all changes, for settings that must agree with each other.
    PageBuilder& OnOk(auto step)
    {
        Draft().AddFinalStep([step](CDiagramEntity& e) { step(dynamic_cast<Kind&>(e)); });
        return *this;
    }

    // Rules for the field before

    PageBuilder& EnabledIf(auto holds)
    {
        Form().AddCondition(Reading([holds](const Kind& e) -> bool { return std::invoke(holds, e); }));
        return *this;
    }
    PageBuilder& Unit(const QString& text)
    {
        Form().AddUnit(text);
        return *this;
    }
    /// OK is refused with `complaint` unless `holds`.
    PageBuilder& Require(auto holds, const QString& complaint)
    {
        Form().AddCheck(
            Reading([=](const Kind& e) { return std::invoke(holds, e) ? QString() : complaint; }));
        return *this;
    }
    /// OK asks the text that `question` gives, unless it is empty, and goes on only with Yes.
    PageBuilder& Confirm(auto question)
    {
        Form().AddQuestion(Reading([=](const Kind& e) -> QString { return std::invoke(question, e); }));
        return *this;
    }

    // Fields

    PageBuilder& Check(const QString& label, auto get, auto set)
    {
        Form().AddField(label, {}, MakeCheckField(Bind<bool>(get, set), label));
        return *this;
    }
    PageBuilder& Choice(const QString& label, const Options& options, auto get, auto set)
    {
        return Add(label, MakeListField(Bind<int>(get, set), options));
    }
    PageBuilder& RadioGroup(const QString& title, const Options& options, auto get, auto set)
    {
        return FieldGroup(title, MakeRadioField(Bind<int>(get, set), options));
    }
    PageBuilder& TextChoice(const QString& label, const QStringList& texts, auto get, auto set)
    {
        return Add(label, MakeTextListField(Bind<QString>(get, set), texts));
    }
    PageBuilder& Integer(const QString& label, int minimum, int maximum, auto get, auto set,
                         const QStringList& suggestions = {})
    {
        const NumberRule rule{static_cast<double>(minimum), static_cast<double>(maximum), true};
        return Add(label, MakeNumberField(Bind<double>(get, set), rule, suggestions));
    }
    PageBuilder& Number(const QString& label, auto get, auto set, const NumberRule& rule = {})
    {
        return Add(label, MakeNumberField(Bind<double>(get, set), rule));
    }
    PageBuilder& Text(const QString& label, auto get, auto set, const QStringList& suggestions = {})
    {
        return Add(label, MakeTextField(Bind<QString>(get, set), suggestions));
    }
    /// A text that can also be chosen in a dialog: a variable, a formula, a picture.
    PageBuilder& Picker(const QString& label, TextChooser chooser, auto get, auto set)
    {
        return Add(label, MakeTextField(Bind<QString>(get, set), {}, std::move(chooser)));
    }
    PageBuilder& Variable(const QString& label, auto get, auto set)
    {
        return Picker(label, VariableChooser(Project(), Element()), get, set);
    }
    PageBuilder& Formula(const QString& label, auto get, auto set)
    {
        return Picker(label, FormulaChooser(Project()), get, set);
    }
    /// `extensions` as in ".bmp,.png".
    PageBuilder& Picture(const QString& label, const QString& extensions, auto get, auto set)
    {
        return Picker(label, PictureChooser(extensions), get, set);
    }
    PageBuilder& Lines(const QString& label, auto get, auto set)
    {
        return Add(label, MakeLinesField(Bind<QString>(get, set)));
    }
    PageBuilder& Color(const QString& label, auto get, auto set)
    {
        return Add(label, MakeColorField(Bind<vexo::Color>(get, set)));
    }
    PageBuilder& Font(auto get, auto set, auto sampleColor)
    {
        const auto color = Reading([sampleColor](const Kind& e) { return std::invoke(sampleColor, e); });
        Form().AddField("font", {}, MakeFontField(Bind<LOGFONT>(get, set), color));
        return *this;
    }
    /// A field of the page's own.
    PageBuilder& Add(const QString& label, Field* field)
    {
        Form().AddField(label, label, field);
        return *this;
    }

    /// The same without a label, in a whole row.
    PageBuilder& AddWide(const QString& name, Field* field)
    {
        Form().AddField(name, {}, field);
        return *this;
    }
    /// A group of one field, whose label is the title.
    PageBuilder& FieldGroup(const QString& title, Field* field)
    {
        Form().AddGroup(title);
        Form().AddField(title, {}, field);
        return *this;
    }

    // The settings that every element has

    PageBuilder& ForeColor(const QString& label)
    {
        return Color(label, &Base::GetForeColor, &Base::SetForeColor);
    }
    PageBuilder& BackColor(const QString& label)
    {
        return Color(label, &Base::GetBackColor, &Base::SetBackColor);
    }
    PageBuilder& FillColor(const QString& label)
    {
        return Color(label, &Base::GetFillColor, &Base::SetFillColor);
    }
    PageBuilder& LineColor(const QString& label)
    {
        return Color(label, &Base::GetLineColor, &Base::SetLineColor);
    }
    PageBuilder& Font() { return Font(&Base::GetLogFont, &Base::SetLogFont, &Base::GetForeColor); }
    PageBuilder& FillType(const QString& label = "Fill type:")
    {
        return Add(label, MakeFillModeField(Bind<int>(&Base::GetFillMode, &Base::SetFillMode)));
    }
    PageBuilder& LineStyle(const QString& label = "Type:")
    {
        const QStringList styles(kLineStyleNames.begin(), kLineStyleNames.end());
        return TextChoice(label, styles, &Base::GetLogFontType, &Base::SetLogFontType);
    }
    PageBuilder& LineWidth(const QString& label = "Width:")
    {
        return LineWidth(label, &Base::GetLogFontWidth, &Base::SetLogFontWidth);
    }
    PageBuilder& LineWidth(const QString& label, auto get, auto set)
    {
        return Integer(label, 0, 1000, get, set, {"1", "2", "3", "5", "6", "8", "10", "15", "20"});
    }

    /// Converts between the field's type and that of the setting, such as an enumeration or a `float`.
    template <class Value>
    Binding<Value> Bind(auto get, auto set) const
    {
        using Setting = std::remove_cvref_t<std::invoke_result_t<decltype(get), const Kind&>>;
        ElementDraft& draft = Draft();
        return {[&draft, get] { return static_cast<Value>(std::invoke(get, As(draft.Current()))); },
                [&draft, set](const void* field, const Value& value) {
                    draft.Set(field, [set, value](CDiagramEntity& e) {
                        std::invoke(set, dynamic_cast<Kind&>(e), static_cast<Setting>(value));
                    });
                },
                [&draft](const void* field) { draft.Set(field, [](CDiagramEntity&) {}); }};
    }
    /// What `read` makes of the element as it would be after OK, each time that it is called.
    auto Reading(auto read) const
    {
        return [&draft = Draft(), read] { return std::invoke(read, As(draft.Current())); };
    }

private:
    template <class>
    friend class PageBuilder;
    using Base = CDiagramEntity;

    static const Kind& As(const CDiagramEntity& element) { return dynamic_cast<const Kind&>(element); }
    vexo::Form& Form() const { return m_page.GetForm(); }

    FormPage& m_page;
};

/// Makes the page that a class with a static `Describe(PageBuilder<Kind>&)` describes.
template <class Page>
CDiagramPage* MakePage(ElementDraft& draft)
{
    auto* page = new FormPage(draft);
    [page]<class Kind>(void (*describe)(PageBuilder<Kind>&)) {
        PageBuilder<Kind> builder(*page);
        describe(builder);
    }(&Page::Describe);
    return page;
}

}  // namespace vexo
