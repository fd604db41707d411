#pragma once

#include "core/diagram/property_page.h"

namespace vexo {

class CDiagramBlockParam;
class CProjectObj;
class CPropertyExtBlockParam_Page;
class CPropertyExtBlockParamComm;
class CPropertyExtBlockParamType;
class RunEngine;

/// The page of a function-block parameter element: which parameter it names, that parameter's value, and the
/// buttons that read and write it. During a run the element cannot be aimed elsewhere.
class CPropertyExtBlockParam : public CDiagramPage
{
    Q_OBJECT

public:
    /// `engine` may be null for a page that is never shown during a run.
    CPropertyExtBlockParam(const CProjectObj& project, RunEngine* engine, QWidget* parent = nullptr);
    explicit CPropertyExtBlockParam(RunEngine& engine, QWidget* parent = nullptr);

    /// The station lets the operator change the caption during a run. Set it before the element.
    void SetCaptionEditableInRun(bool editable) { m_isCaptionEditableInRun = editable; }

    void SetEntity(CDiagramEntity* entity) override;
    bool Validate() override;
    void OnOKSub(bool apply) override;

private:
    void ReplaceValuePage();

    CDiagramBlockParam* m_element = nullptr;
    bool m_isCaptionEditableInRun = false;
    CPropertyExtBlockParamType* m_type;
    CPropertyExtBlockParam_Page* m_value = nullptr;
    CPropertyExtBlockParamComm* m_requests;
    QWidget* m_valueArea;
};

/// The station's property sheet, which has a page only for such an element. True when it was confirmed.
bool ShowBlockParamSheet(RunEngine& engine, CDiagramEntity& element, QWidget* parent = nullptr);

}  // namespace vexo
