#include "workbench/block_params/all_params_dialog.h"

#include "core/controls/enter_key.h"
#include "core/dialogelements/block_param_element.h"
#include "core/engine/run_engine.h"
#include "core/model/project.h"
#include "workbench/block_params/element_page.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTreeWidget>

namespace vexo {

CPropertyExtBlockParamAll::CPropertyExtBlockParamAll(RunEngine& engine, QWidget* parent)
    : FormDialog("all block parameters", tr("Modify block parameters"), parent, QDialogButtonBox::Ok)
{
    AllowResizing();
    OkButton().setText(tr("E&xit"));

    auto* tree = MakeWidget<QTreeWidget>("elements", tr("The function-block elements of all screens"), this);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setMinimumWidth(fontMetrics().horizontalAdvance("[B000][Asynchronous Pulse Generator][0]  "));
    auto* page = new CPropertyExtBlockParam(engine, this);
    page->layout()->setContentsMargins({});
    page->SetRunning(engine.IsRuning());
    page->SetEntity(nullptr);

    auto* columns = new QHBoxLayout;
    columns->addWidget(tree, 1);
    columns->addWidget(page, 1);
    Body().addLayout(columns);

    std::vector<CDiagramBlockParam*> elements;
    engine.Project().ForEachElement([&](CDiagramEntity& element) {
        if (auto* parameter = dynamic_cast<CDiagramBlockParam*>(&element)) {
            elements.push_back(parameter);
            new QTreeWidgetItem(tree, {parameter->GetCaption()});
        }
    });
    connect(tree, &QTreeWidget::currentItemChanged, page, [=](QTreeWidgetItem* item) {
        page->SetEntity(item ? elements[static_cast<size_t>(tree->indexOfTopLevelItem(item))] : nullptr);
    });
    tree->setCurrentItem(tree->topLevelItem(0));
    connect(&engine, &RunEngine::ProjectClosing, this, [this, tree] {
        tree->clear();
        reject();
    });
}

void CPropertyExtBlockParamAll::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape && !IsEnterKey(*event))
        FormDialog::keyPressEvent(event);
}

}  // namespace vexo
