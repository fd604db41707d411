#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vexo {

/// What a real-time record reports.
enum class RecordKind : std::int32_t {
    CyclicReply = 0,
    CommandReply = 1,
    Status = 2,
    Upload = 3,
};

/// The start of the real-time buffer; the records follow it without a gap.
struct SHAREMEMORYHEAD {
    std::int32_t count = 0;
    std::int32_t reserved = 0;
};

/// One reply, status change or upload, as the communication library hands it over.
///
/// The layout is a binary interface. The accessors never read beyond a field, whatever it holds.
struct SHAREMEMORYDATA {
    RecordKind kind = RecordKind::CyclicReply;
    std::int32_t address = 0;
    char link[50] = {};
    char command[100] = {};
    std::uint8_t data[260] = {};  ///< Reply bytes; in a status record a terminated text.
    std::uint8_t padding[2] = {};
    std::int32_t length = 0;
    std::int32_t result = 0;  ///< 1 when a command succeeded; 0 in a status record.
    char tag[260] = {};
    std::uint8_t password[260] = {};
    std::int32_t status = 0;  ///< 1 for a working link; in a password reply the length of `password`.

    QByteArrayView Link() const;
    QByteArrayView Command() const;
    QByteArrayView Tag() const;
    QByteArrayView StatusText() const;
    /// Empty when the length is not one that the field can have.
    QByteArrayView Data() const;
    QByteArrayView Password() const;

    /// Stores `RecordLinkText(text)`.
    void SetLink(QByteArrayView text);
    /// Stores `RecordCommandText(text)`.
    void SetCommand(QByteArrayView text);
    void SetTag(QByteArrayView text);
    /// Stores the bytes that fit and their length. A text shorter than the field stays terminated.
    void SetData(QByteArrayView bytes);
    void SetPassword(QByteArrayView bytes);

    bool IsPasswordReply() const;
};

inline constexpr int kRealtimeBufferSize = 10 * 1024 * 1024;
inline constexpr int kMaxRealtimeRecords = 11014;
/// The most reply bytes that a record, and so a block, can hold.
inline constexpr int kMaxReplyLength = sizeof(SHAREMEMORYDATA::data);
inline constexpr int kLinkWorking = 1;
/// The size of the buffer into which the communication library copies its trace.
inline constexpr int kCommTraceSize = 16 * 1024;

/// A link text as records carry it. One that is too long for the field keeps its start and ends in a
/// digest of the whole, so that two long host names with a common start stay apart.
QByteArray RecordLinkText(QByteArrayView text);
/// A command text as records carry it, shortened in the same way.
QByteArray RecordCommandText(QByteArrayView text);

static_assert(sizeof(SHAREMEMORYHEAD) == 8);
static_assert(sizeof(SHAREMEMORYDATA) == 952 && std::is_trivially_copyable_v<SHAREMEMORYDATA>);
static_assert(offsetof(SHAREMEMORYDATA, link) == 8 && offsetof(SHAREMEMORYDATA, command) == 58);
static_assert(offsetof(SHAREMEMORYDATA, data) == 158 && offsetof(SHAREMEMORYDATA, length) == 420);
static_assert(offsetof(SHAREMEMORYDATA, result) == 424 && offsetof(SHAREMEMORYDATA, tag) == 428);
static_assert(offsetof(SHAREMEMORYDATA, password) == 688 && offsetof(SHAREMEMORYDATA, status) == 948);
static_assert(kMaxRealtimeRecords ==
              (kRealtimeBufferSize - sizeof(SHAREMEMORYHEAD)) / sizeof(SHAREMEMORYDATA));

}  // namespace vexo
