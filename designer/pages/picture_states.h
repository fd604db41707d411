#pragma once

#include "core/forms/fields.h"
#include "core/forms/form_dialog.h"
#include "core/forms/grid_field.h"
#include "core/model/project.h"

namespace vexo {

using PictureStates = std::vector<MULTILOGICBITMAP>;
inline constexpr char kStatePictureExtensions[] = ".bmp,.png";

/// Edits one state of a multi-state picture: a condition and a file.
class CBitmapLogicDialog : public FormDialog
{
    Q_OBJECT

public:
    CBitmapLogicDialog(const CProjectObj& project, const MULTILOGICBITMAP& state, QWidget* parent = nullptr);

    MULTILOGICBITMAP GetState() const;

private:
    QWidget* WithChooser(QLineEdit* edit, const TextChooser& chooser);

    QLineEdit* m_logic;
    QLineEdit* m_file;
};

/// The numbered rows of states. It keeps gaps and half-filled rows, which the element leaves out.
class PictureStatesField : public GridField
{
public:
    PictureStatesField(const CProjectObj& project, Binding<PictureStates> binding);

    void Refresh() override {}

private:
    QString GetCell(int row, int column) const;
    void Add();
    void Edit(int row);
    void Delete(int row);
    void Store(int currentRow);

    const CProjectObj& m_project;
    Binding<PictureStates> m_binding;
    PictureStates m_states;
};

}  // namespace vexo
