#include "core/diagram/property_page.h"
#include "core/diagram/property_sheet.h"
#include "tests/core/diagram/diagram_fixtures.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vexo {
namespace {

/// Edits the title, refuses an empty one, and previews it.
class TitlePage : public CDiagramPage
{
public:
    TitlePage()
    {
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(title);
        layout->addWidget(CreatePreviewControl());
        connect(title, &QLineEdit::textChanged, this, [this](const QString& text) {
            GetPreview()->SetTitle(text);
            UpdatePreview();
        });
    }

    void SetEntity(CDiagramEntity* entity) override
    {
        CDiagramPage::SetEntity(entity);
        title->setText(entity->GetTitle());
    }
    bool Validate() override { return !title->text().isEmpty(); }
    void OnOKSub(bool) override { GetEntity()->SetTitle(GetEntity()->GetTitle() + title->text()); }

    QImage PreviewImage() { return findChild<QWidget*>("preview")->grab().toImage(); }

    QLineEdit* title = new QLineEdit;
};

TEST(PropertySheet, ThePreviewIsACentredCopyThatFollowsThePage)
{
    // In a control of 150 x 150, what is wider than 100 is drawn zoomed out to that width, keeping its size.
    const std::pair<Rect, Rect> cases[] = {{{0, 0, 300, 100}, {25, 58, 125, 92}},
                                           {{7, 7, 127, 87}, {15, 35, 135, 115}}};
    for (const auto& [size, previewed] : cases) {
        const auto label = CEntityControlFactory::CreateFromGraphID(305);
        label->SetRect(size);
        TitlePage page;
        page.SetEntity(label.get());
        const QImage before = page.PreviewImage();
        const CDiagramEntity& preview = *page.GetPreview();
        EXPECT_EQ(preview.GetRect().Normalized().Size(), size.Size());
        EXPECT_EQ(preview.GetEdges().AtZoom(preview.GetZoom()), previewed);

        EXPECT_EQ(before.pixelColor(0, 0), QColor(82, 168, 90));
        page.title->setText("Pump");
        EXPECT_NE(page.PreviewImage(), before);
        EXPECT_EQ(label->GetTitle(), "title");
    }
}

TEST(PropertySheet, PagesWriteInOrderAndOnlyWhenAllAgree)
{
    CDiagramEntity element;
    CDiagramPropertyDlg sheet;
    sheet.SetEntity(&element);
    auto* first = new TitlePage;
    auto* second = new TitlePage;
    sheet.AddPage(first, "First");
    sheet.AddPage(second, "Second");
    EXPECT_FALSE(sheet.findChild<QPushButton*>("apply"));
    sheet.SetApplyEnable(true);
    const auto click = [&](const char* name) { sheet.findChild<QPushButton*>(name)->click(); };

    sheet.Create();
    first->title->setText("1");
    click("ok");
    EXPECT_TRUE(second->isVisible()) << "the refusing page comes to the front";
    EXPECT_EQ(element.GetTitle(), "");

    second->title->setText("2");
    click("apply");
    EXPECT_TRUE(sheet.isVisible());
    click("cancel");
    EXPECT_EQ(element.GetTitle(), "12");

    sheet.Create();
    click("ok");
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(element.GetTitle(), "1212");
}

}  // namespace
}  // namespace vexo
