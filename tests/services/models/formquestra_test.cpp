#include "core/device/model_list.h"
#include "core/engine/formquestra_dll.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

TEST(Formquestra, KnowsEveryListedModel)
{
    const ScratchProgramFolder folder;
    const CFormquestraDLL library;
    QStringList models;
    for (const ModelType& type : LoadModelList())
        models += type.models;

    EXPECT_TRUE(models.contains(DEVICEPARAM().model));
    for (const QString& model : models) {
        const DLLFORMQUESTRA config = library.GetConfigFromModel(model);
        EXPECT_TRUE(config.digitalInputs > 0 && config.digitalOutputs > 0) << model;
    }
    EXPECT_EQ(library.GetConfigOrDefault("JRX-18DC-DA-R"),
              (DLLFORMQUESTRA{12, 6, 6, 2, 8, 8, 8, 8, 4, 2, 128, 256, 512}));
    EXPECT_EQ(library.GetConfigFromModel("Other"), DLLFORMQUESTRA());
}

TEST(Formquestra, WithoutTheLibraryTheDefaultsStandIn)
{
    const CFormquestraDLL missing("missing.so");
    EXPECT_EQ(missing.GetConfigOrDefault("JRX-18DC-DA-R"),
              (DLLFORMQUESTRA{8, 4, 4, 2, 8, 8, 8, 4, 4, 2, 0, 0, 512}));
}

}  // namespace
}  // namespace vexo
