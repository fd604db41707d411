#pragma once

#include "designer/pages/builder/field.h"
#include "designer/pages/element_sheet.h"
#include "tests/support/test_support.h"

class QComboBox;
class QLineEdit;

// Works the fields of a property sheet as a user would, knowing only their controls.
namespace vexo {

/// With its pages built.
std::unique_ptr<CBlockProperty> OpenSheet(const CProjectObj& project, CDiagramEntity& element,
                                          bool running = false);
/// The captions of the tabs, with blanks between them.
QString TabsOf(const CBlockProperty& sheet);

/// Replaces the text of the edit, key by key.
void TypeInto(QLineEdit& edit, const QString& text);
/// Picks that entry of the list; an unlisted one is an error of the test.
void Pick(QComboBox& list, const QString& text);

/// How many different edits `EditField` knows for the field: one, or one for each of a few options.
int CountEdits(const Field& field);
/// Whether editing the field may enable or disable others.
bool IsSwitch(const Field& field);
/// Makes the field show another value. False when that edit has nothing to change.
bool EditField(Field& field, int edit, ScriptedPrompter& prompter);
/// All that the controls of the field show, as a text to compare.
QString ShownBy(const Field& field);

}  // namespace vexo
