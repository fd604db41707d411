#include "services/comm/record_queue.h"
#include "tests/support/test_support.h"

namespace vexo::comm {
namespace {

/// For each block, its last pushed bytes and the round in which they went.
using Pushed = std::map<char, std::pair<QByteArray, std::uint64_t>>;

/// Pushes records written as words: "a1" is the value 1 of block a, "!x" a command reply, "?x" a status.
/// With `pushed`, as a line does: a reply that repeats its block's last one in the same round is not pushed.
void Push(RecordQueue& queue, const QByteArray& words, Pushed* pushed = nullptr)
{
    for (const QByteArray& word : words.split(' ')) {
        const bool isCyclic = word[0] != '!' && word[0] != '?';
        if (pushed && isCyclic && (*pushed)[word[0]].first == word &&
            queue.IsRound((*pushed)[word[0]].second))
            continue;
        SHAREMEMORYDATA record;
        record.kind = word[0] == '!'   ? RecordKind::CommandReply
                      : word[0] == '?' ? RecordKind::Status
                                       : RecordKind::CyclicReply;
        record.SetLink("link");
        record.SetCommand(word.first(1));
        record.SetData(word);
        const std::uint64_t round = queue.Push(record);
        if (pushed && isCyclic)
            (*pushed)[word[0]] = {word, round};
    }
}

QByteArray Fetch(RecordQueue& queue)
{
    struct {
        SHAREMEMORYHEAD head;
        SHAREMEMORYDATA records[4];
    } buffer;
    const int count = queue.Fetch(reinterpret_cast<char*>(&buffer));
    EXPECT_EQ(buffer.head.count, count);
    QByteArrayList words;
    for (const SHAREMEMORYDATA& record : std::span(buffer.records, count))
        words += record.Data().toByteArray();
    return words.join(' ');
}

TEST(RecordQueue, KeepsWhatMattersWithinItsCapacity)
{
    const struct {
        const char* pushed;
        const char* firstFetch;
        const char* secondFetch;
    } cases[] = {
        {"a1 b1 a1 a2 a2 a1", "a1 b1 a2 a1", ""},
        {"a1 ?e ?o a1", "a1 ?e ?o a1", ""},
        {"b1 a1 a2 a3 a4 a5", "b1 a3 a4 a5", ""},
        {"a1 b1 !1 ?e !2", "b1 !1 ?e !2", ""},
        {"a1 !1 ?e !2 ?o !3 a2 !4", "!1 ?e !2 ?o", "!3 !4"},
    };
    // The rounds tell a pusher no more than the queue would do itself.
    for (const bool remembers : {false, true}) {
        for (const auto& c : cases) {
            RecordQueue queue(4);
            Pushed pushed;
            Pushed* const rounds = remembers ? &pushed : nullptr;
            Push(queue, c.pushed, rounds);
            EXPECT_EQ(Fetch(queue), c.firstFetch) << c.pushed << remembers;
            EXPECT_EQ(Fetch(queue), c.secondFetch) << c.pushed << remembers;
            Push(queue, "a1", rounds);
            EXPECT_EQ(Fetch(queue), "a1") << "an unchanged reply comes again after a fetch";
        }
    }
}

}  // namespace
}  // namespace vexo::comm
