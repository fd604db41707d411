#include "core/platform/archive.h"

#include "core/platform/font.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

struct Leaf : Serializable {
    static constexpr std::string_view kClassName = "L";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override { archive.Transfer(value); }

    uint8_t value = 7;
};

struct Branch : Serializable {
    static constexpr std::string_view kClassName = "B";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override { archive.TransferObjects(children); }

    std::vector<std::unique_ptr<Serializable>> children;
};

struct Sample {
    enum class Kind : uint16_t { Second = 2 };

    void Serialize(Archive& archive)
    {
        archive.Transfer(flags, {1});
        archive.Transfer(number, on, kind, rate, color, name, texts);
        archive.TransferObjects(leaves, NullEntries::Keep);
    }

    FlagBlock<3> flags{kFlagFill};
    int32_t number = -2;
    bool on = true;
    Kind kind = Kind::Second;
    float rate = 1.5F;
    Color color = Rgb(1, 2, 3);
    char name[3] = "ab";
    QStringList texts{"é", ""};
    std::vector<std::unique_ptr<Leaf>> leaves;
};

const ClassTable kClasses = ClassTable().Add<Leaf, Branch>();
const char* const kSampleBytes = "AA55AA FEFFFFFF 01000000 0200 0000C03F 01020300 616200 0200 02C3A9 00"
                                 "0300 FFFF 0000 0100 4C 07  0000  0180 07";

TEST(Archive, WritesFieldsAndObjectsByteForByte)
{
    Sample sample;
    sample.leaves.push_back(std::make_unique<Leaf>());
    sample.leaves.push_back(nullptr);
    sample.leaves.push_back(std::make_unique<Leaf>());
    EXPECT_EQ(StoreRecord(sample), Hex(kSampleBytes));
}

TEST(Archive, LoadsWhatItWroteAndKeepsUnknownFlags)
{
    QByteArray bytes = Hex(kSampleBytes);
    bytes[0] = 0x12;
    bytes[3] = 0x34;
    Sample sample;
    LoadRecord(sample, bytes, kClasses);
    EXPECT_EQ(StoreRecord(sample), bytes);
}

TEST(Archive, RefusesEveryTruncation)
{
    const QByteArray bytes = Hex(kSampleBytes);
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        Sample sample;
        EXPECT_THROW(LoadRecord(sample, QByteArray(bytes.constData(), size), kClasses), ArchiveError) << size;
    }
}

TEST(Archive, UsesTheLongFormsOfLengthsAndCounts)
{
    const struct {
        int length;
        const char* prefix;
    } texts[] = {{254, "FE"}, {255, "FF FF00"}, {0xFFFD, "FF FDFF"}, {0xFFFE, "FF FFFF FEFF0000"}};
    for (const auto& c : texts) {
        QString text(c.length, 'x');
        Archive out;
        out.Transfer(text);
        EXPECT_TRUE(out.Bytes() == Hex(c.prefix) + text.toLatin1()) << c.length;
        QString loaded;
        Archive(out.Bytes()).Transfer(loaded);
        EXPECT_TRUE(loaded == text) << c.length;
    }

    const struct {
        int count;
        const char* prefix;
    } lists[] = {{0xFFFE, "FEFF"}, {0xFFFF, "FFFF FFFF0000"}};
    for (const auto& c : lists) {
        QStringList list(c.count);
        Archive out;
        out.Transfer(list);
        EXPECT_TRUE(out.Bytes() == Hex(c.prefix) + QByteArray(c.count, '\0')) << c.count;
        QStringList loaded;
        Archive(out.Bytes()).Transfer(loaded);
        EXPECT_EQ(loaded.size(), c.count);
    }
}

TEST(Archive, UsesTheLongFormOfIndexes)
{
    // The class L takes index 1, these objects 2 to 0x7FFE, the class B 0x7FFF and its first object 0x8000.
    std::vector<std::shared_ptr<Serializable>> objects;
    while (objects.size() < 0x7FFD)
        objects.push_back(std::make_shared<Leaf>());
    const auto branch = std::make_shared<Branch>();
    objects.insert(objects.end(), {branch, std::make_shared<Branch>(), branch, objects.back()});

    Archive out;
    for (auto& object : objects)
        out.TransferObject(object);
    const QByteArray tail = Hex("FFFF 0000 0100 42 0000  FF7F FF7F0080 0000  FF7F 00800000  FE7F");
    EXPECT_EQ(out.Bytes().right(tail.size()), tail);

    Archive in(out.Bytes(), kClasses);
    for (auto& object : objects)
        in.TransferObject(object);
    EXPECT_NE(objects[0x7FFD], branch);
    EXPECT_EQ(objects[0x7FFF], objects[0x7FFD]);
    EXPECT_EQ(objects[0x8000], objects[0x7FFC]);
}

TEST(Archive, SaysWhatIsWrong)
{
    const QByteArray oneBranch = Hex("0100 FFFF 0000 0100 42");
    const struct {
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {Hex("FFFF FFFFFF7F 0000"), "does not fit"},
        {Hex("0100 FFFF 0000 0100 58"), "\"X\" is unknown"},
        // A terminal would obey the raw bytes of a hostile name.
        {Hex("0100 FFFF 0000 0600 1B5B324A 0AE9"), R"("\x1B[2J\x0A\xE9" is unknown (at byte 14))"},
        {Hex("0100 FFFF 0100 0100 42"), "schema 1"},
        {Hex("0100 FFFF 0000 0100 4C 07"), "wrong place"},
        {Hex("0100 0000"), "missing"},
        {Hex("0100 0580"), "points to nothing"},
        {oneBranch + Hex("0100 0100"), "confuses"},
        {oneBranch + Hex("0100 0200"), "twice"},
        {oneBranch + Hex("0100 0180").repeated(100'000), "nested too deeply"},
    };
    for (const auto& c : cases) {
        try {
            std::vector<std::unique_ptr<Branch>> branches;
            Archive(c.bytes, kClasses).TransferObjects(branches);
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const ArchiveError& error) {
            EXPECT_TRUE(error.Reason().contains(c.reason)) << error.what();
        }
    }
}

TEST(Archive, TerminatesFixedTextFields)
{
    LOGFONT font;
    char name[4];
    Archive(QByteArray(64, 'x')).Transfer(font, name);
    EXPECT_EQ(font.face.back(), '\0');
    EXPECT_STREQ(name, "xxx");
}

}  // namespace
}  // namespace vexo
