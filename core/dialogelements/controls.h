#pragma once

#include "core/dialogelements/dialog_element.h"

// Pictures of the classic dialog controls. None is a window, and a click runs the element's actions.
namespace vexo {

/// A push button whose caption is its variable text, or the value if it is told to use that.
class CDiagramButton : public Element<CDiagramButton, DialogElement>
{
public:
    static constexpr KindInfo kInfo{501, "CDiagramButton", "button", "Button", "button"};

    CDiagramButton();
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHaveTitle() const override { return true; }
};

/// An unchecked box with its title.
class CDiagramCheckbox : public Element<CDiagramCheckbox, DialogElement>
{
public:
    static constexpr KindInfo kInfo{502, "CDiagramCheckbox", "checkbox", "Checkbox", "checkbox"};

    void Draw(Painter& painter, const Rect& rect) override;
    QString Export() const override;
    bool IsHaveTitle() const override { return true; }
};

/// An unchosen radio button with its title.
class CDiagramRadiobutton : public Element<CDiagramRadiobutton, DialogElement>
{
public:
    static constexpr KindInfo kInfo{512, "CDiagramRadiobutton", "radiobutton", "Radiobutton", "radiobutton"};

    void Draw(Painter& painter, const Rect& rect) override;
    QString Export() const override;
    bool IsHaveTitle() const override { return true; }
};

/// A frame whose top line is interrupted by its variable text.
class CDiagramGroupbox : public Element<CDiagramGroupbox, DialogElement>
{
public:
    static constexpr KindInfo kInfo{509, "CDiagramGroupbox", "groupbox", "Groupbox", "groupbox"};

    CDiagramGroupbox();
    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;
    QString Export() const override;
    bool IsHollow() const override { return true; }
    bool IsHaveColor() const override { return false; }
};

/// A title on the face of a dialog.
class CDiagramStatic : public Element<CDiagramStatic, DialogElement>
{
public:
    static constexpr KindInfo kInfo{517, "CDiagramStatic", "static", "Static", "static"};

    void Draw(Painter& painter, const Rect& rect) override;
    QString Export() const override { return ExportAsText(); }
    bool IsHaveTitle() const override { return true; }
};

/// A sunken field that shows the name of its variable, and the value in a run.
class CDiagramEdit : public Element<CDiagramEdit, DialogElement>
{
public:
    static constexpr KindInfo kInfo{505, "CDiagramEdit", "editbox", "Edit", "editbox"};

    void Draw(Painter& painter, const Rect& rect) override;
    QString Export() const override;
    bool IsHaveTitle() const override { return true; }
};

/// An empty field of fixed height with an arrow button.
class CDiagramCombobox : public Element<CDiagramCombobox, DialogElement>
{
public:
    static constexpr KindInfo kInfo{503, "CDiagramCombobox", "combobox", "Combobox", "combobox"};

    CDiagramCombobox() { SetConstraints({20, 20}, {kNoLimit, 20}); }
    void Draw(Painter& painter, const Rect& rect) override;
    QString Export() const override;
};

/// An empty list with a scroll bar.
class CDiagramListbox : public Element<CDiagramListbox, DialogElement>
{
public:
    static constexpr KindInfo kInfo{510, "CDiagramListbox", "listbox", "Listbox", "listbox"};

    CDiagramListbox();
    void Draw(Painter& painter, const Rect& rect) override;
    QString Export() const override;
};

}  // namespace vexo
