#include "core/platform/shared_library.h"
#include "netcards/adapters.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

const QByteArray kHardware("\x00\x11\x22\x33\x44\x55\x66\x77", 8);
const QHostAddress kAddress("10.0.0.1");

TEST(NetCards, ReportsOnlyAdaptersToListenOnEachWithItsLastAddress)
{
    const QList<Adapter> adapters = {
        {"down", kHardware, false, {kAddress}},
        {"loopback", kHardware, true, {QHostAddress("127.0.0.1")}},
        {"tunnel", QByteArray(6, 0), true, {kAddress}},
        {"six", kHardware, true, {QHostAddress("fe80::1")}},
        {"plant", kHardware, true, {kAddress, QHostAddress("10.0.0.2"), QHostAddress("fe80::1")}},
    };
    std::vector<NETCARDINFO> cards(kMaxNetCards);
    ASSERT_EQ(FillNetCards(adapters, cards.data()), 1);
    EXPECT_EQ(QString::fromUtf16(cards[0].name), "plant");
    EXPECT_STREQ(cards[0].ip, "10.0.0.2");
    EXPECT_EQ(QByteArrayView(cards[0].hardwareAddress, 7).toByteArray(), Hex("00 11 22 33 44 55 00"));
}

TEST(NetCards, StaysWithinTheCallersRecords)
{
    const QList<Adapter> adapters(kMaxNetCards + 1, {QString(300, 'x'), kHardware, true, {kAddress}});
    std::vector<NETCARDINFO> cards(kMaxNetCards + 1);
    EXPECT_EQ(FillNetCards(adapters, cards.data()), kMaxNetCards);
    EXPECT_EQ(QString::fromUtf16(cards[0].name), QString(199, 'x'));
    EXPECT_STREQ(cards.back().ip, "");
}

TEST(NetCards, TheLibraryExportsTheList)
{
    SharedLibrary library;
    ASSERT_TRUE(library.Load(SharedLibrary::PathOf(BuiltProgramFolder(), "Palisandrum"))) << library.Error();
    auto* getNetCardInfo = library.Resolve<GetNetCardInfoFunction>("GetNetCardInfo");
    ASSERT_TRUE(getNetCardInfo);
    EXPECT_EQ(getNetCardInfo(nullptr), 0);

    std::vector<NETCARDINFO> cards(kMaxNetCards);
    const int count = getNetCardInfo(cards.data());
    EXPECT_EQ(count, FillNetCards(ListAdapters(), cards.data()));
}

}  // namespace
}  // namespace vexo
