#include "server/relay/frame_codec.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

using modbus::Framing;
using Result = PlcReply::Result;

TEST(FrameCodec, BuildsEachFunctionAndCountsTheFramesThatItBuilt)
{
    const struct {
        PlcRequest request;
        const char* frame;
    } cases[] = {
        {{255, 112}, "00 00 00 00 00 02 FF 70"},
        {{1.9, 3, {258, 10.7}}, "00 01 00 00 00 06 01 03 01 02 00 0A"},
        {{1, 4, {0, 1}}, ""},
        {{1, 12, {126}}, ""},  // more pairs than a frame holds
        {{2, 5, {19, 7}}, "00 02 00 00 00 06 02 05 00 13 FF 00"},
        {{2, 5, {19, 65536}}, "00 03 00 00 00 06 02 05 00 13 00 00"},
        {{2, 12, {2, 10, 11, 12}}, "00 04 00 00 00 07 02 0C 02 0A 0B 0C 00"},
        {{7, 15, {9}}, "00 05 00 00 00 03 FF 0F 09"},
        {{7, 68, {1, 2, 3, 4, 5, 6, 7, 8}}, "00 06 00 00 00 09 07 44 01 02 03 04 05 06 07"},
    };
    CPlcFrameCodec codec;
    for (const auto& c : cases)
        EXPECT_EQ(codec.BuildRequest(c.request), Hex(c.frame)) << c.request.function;

    EXPECT_EQ(CPlcFrameCodec(Framing::Ascii).BuildRequest({1, 3, {0, 10}}), ":01030000000af2\r\n");
    EXPECT_EQ(CPlcFrameCodec(Framing::Rtu).BuildRequest({1, 3, {0, 1}}), Hex("01 03 00 00 00 01 84 0A"));
}

TEST(FrameCodec, TakesRepliesApart)
{
    const struct {
        Framing framing;
        QByteArray frame;
        Result result;
        const char* payload = "";
    } cases[] = {
        {Framing::Tcp, Hex("00 00 00 00 00 05 01 03 02 12 34"), Result::Parsed, "12 34"},
        {Framing::Tcp, Hex("00 00 00 00 00 05 01 10 07"), Result::Parsed, "07 00 00"},
        {Framing::Tcp, Hex("00 00 00 00 00 04 01 83 02 09"), Result::Parsed, "02"},
        {Framing::Tcp, Hex("00 00 00 00 00 02 01 03"), Result::Parsed},
        {Framing::Tcp, Hex("00 00 00 00 00 01 01"), Result::FramingError},
        {Framing::Tcp, Hex("00 00 00"), Result::FramingError},
        {Framing::Rtu, Hex("01 03 00 00 00 01 84 0A"), Result::Parsed, "00 00 01"},
        {Framing::Rtu, Hex("01 03 00 00 00 01 0A 84"), Result::ChecksumError},
        {Framing::Rtu, Hex("01 03 40 21"), Result::FramingError},
        {Framing::Ascii, ":010302x00AF0\r\nrest", Result::Parsed, "00 0A"},
        {Framing::Ascii, ":010302000AF1\r\n", Result::ChecksumError},
        {Framing::Ascii, ":0103FC\r\n", Result::FramingError},
        {Framing::Ascii, ":010302000AF0", Result::FramingError},
        {Framing::Ascii, ':' + QByteArray(600, '0') + "\r\n", Result::FramingError},
    };
    for (const auto& c : cases) {
        const PlcReply reply = CPlcFrameCodec(c.framing).ParseReply(c.frame);
        EXPECT_EQ(reply.result, c.result) << c.frame.toHex().data();
        EXPECT_EQ(reply.payload, Hex(c.payload)) << c.frame.toHex().data();
    }
}

TEST(FrameCodec, TellsRepliesFromRefusalsAndStrangers)
{
    const char* const read = "00 00 00 00 00 06 05 03 00 00 00 01";
    const char* const confirm = "00 00 00 00 00 02 FF 70";
    const struct {
        const char* frame;
        const char* request;
        bool answers;
        bool refuses;
    } cases[] = {
        {"00 00 00 00 00 03 05 03 00", read, true, false},
        {"00 00 00 00 00 03 06 03 00", read, false, false},
        {"00 00 00 00 00 05 05 03 02", read, false, false},
        {"00 00 00 00 00 01 05", read, false, false},          // no function
        {"00 00 00 00 00 03 05 03 00 FF", read, true, false},  // what follows is the next frame's
        {"00 00 00 00 00 03 05 83 02", read, false, true},
        {"00 00 00 00 00 03 06 83 02", read, false, false},
        {"00 00 00 00 00 02 09 8B", "", true, false},
        {"00 00 00 00 00 02 00 00", "", false, false},
        {"00 00 00 00 00 04 09 70 01 05", confirm, true, false},
        {"00 00 00 00 00 02 09 70", confirm, false, false},
        {"00 00 00 00 00 02 09 53", "00 00 00 00 00 02 01 53", true, false},
    };
    const CPlcFrameCodec codec;
    for (const auto& c : cases) {
        EXPECT_EQ(codec.CheckReply(Hex(c.frame), Hex(c.request)), c.answers) << c.frame;
        EXPECT_EQ(codec.IsRefusal(Hex(c.frame), Hex(c.request)), c.refuses) << c.frame;
    }
}

TEST(FrameCodec, FindsTheStationAndTheFunctionBehindTheHeader)
{
    const struct {
        const char* frame;
        int address;
        int code;
    } cases[] = {
        {"00 01 00 00 00 04 09 70 00 05", 5, 112},  // a confirmation carries the address in its data
        {"00 01 00 00 00 04 05 03 02 00", 5, 3},
        {"00 01 00 00 00 03 FE 8B 00", 254, 139},
        {"09 70 00 05", 5, 112},      // too short to have a header
        {"00 01 00 00 00 02", 0, 1},  // nor here: it is all there is
        {"00 01 00 00 00 02 07", 7, 0},
        {"", 0, 0},
    };
    const CPlcFrameCodec codec;
    for (const auto& c : cases) {
        EXPECT_EQ(codec.Address(Hex(c.frame)), c.address) << c.frame;
        EXPECT_EQ(codec.Code(Hex(c.frame)), c.code) << c.frame;
    }
}

TEST(FrameCodec, ReadsBackWhatItBuiltInEveryFraming)
{
    // Each with three bytes or more from the station on, the least that a checksum may follow.
    const struct {
        PlcRequest request;
        int station;
        const char* payload;
    } cases[] = {
        {{7, 7, {1, 2, 3, 4}}, 7, "01 02 03 04"},
        {{7, 12, {2, 10, 11, 12, 13}}, 7, "02 0A 0B 0C 0D"},
        {{7, 15, {9}}, 255, "09"},
        {{7, 68, {1, 2, 3, 4, 5, 6, 7}}, 7, "01 02 03 04 05 06 07"},
        {{200, 5, {0x1234, 1}}, 200, "12"},  // of the other functions only the first data byte
    };
    for (const Framing framing : {Framing::Tcp, Framing::Rtu, Framing::Ascii}) {
        CPlcFrameCodec codec(framing);
        for (const auto& c : cases) {
            const QByteArray frame = codec.BuildRequest(c.request);
            const PlcReply reply = codec.ParseReply(frame);
            const int function = static_cast<int>(c.request.function);
            EXPECT_EQ(reply.result, Result::Parsed) << frame.toHex().data();
            EXPECT_EQ(reply.station, c.station) << frame.toHex().data();
            EXPECT_EQ(reply.function, function) << frame.toHex().data();
            EXPECT_EQ(reply.payload, Hex(c.payload)) << frame.toHex().data();
            EXPECT_TRUE(codec.CheckReply(frame, frame)) << frame.toHex().data();
        }
    }
}

}  // namespace
}  // namespace vexo
