// What a device does in a run: it takes records, and tells what is due for the history and for clients.

#include "core/device/device.h"

#include "core/device/byte_text.h"
#include "core/device/change_count.h"
#include "core/platform/clock.h"
#include "core/platform/text.h"

#include <algorithm>
#include <limits>

namespace vexo {
namespace {

constexpr qsizetype kSecondPasswordAt = 0;
constexpr qsizetype kParameterPasswordAt = 8;
constexpr qsizetype kPasswordLength = 4;

QString PasswordAt(QByteArrayView reply, qsizetype start)
{
    QString password;
    for (qsizetype i = start; i < std::min(start + kPasswordLength, reply.size()); ++i) {
        if (static_cast<signed char>(reply[i]) > 0)
            password.append(QLatin1Char(reply[i]));
    }
    return password;
}

template <class Block, class Answers>
DeviceBlock* FirstAnswered(std::vector<Block>& blocks, const Answers& answers)
{
    const auto found = std::ranges::find_if(blocks, answers);
    return found == blocks.end() ? nullptr : &*found;
}

template <class Block>
std::vector<DeviceBlock*> PointersTo(std::vector<Block>& blocks)
{
    std::vector<DeviceBlock*> pointers;
    for (Block& block : blocks)
        pointers.push_back(&block);
    return pointers;
}

}  // namespace

void CVexoDeviceV2Obj::InitInstance()
{
    m_run.status = 0;
    SetCommStatus(RunState().statusText);
    SavePassword({});
    // Otherwise a device that stays silent would have its old bytes saved as present ones.
    for (const ItemSource source : {ItemSource::Scan, ItemSource::Upload})
        std::ranges::for_each(Blocks(source), &DeviceBlock::ForgetData);
}

std::vector<DeviceBlock*> CVexoDeviceV2Obj::Blocks(ItemSource source)
{
    return source == ItemSource::Upload ? PointersTo(m_uploadBlocks) : PointersTo(m_readBlocks);
}

DeviceBlock* CVexoDeviceV2Obj::BlockAnsweredBy(const SHAREMEMORYDATA& record)
{
    if (record.kind == RecordKind::Upload) {
        const auto answers = [&](const CDeviceDataUploadObj& block) { return block.IsAnsweredBy(record); };
        return FromAddress(record.address) ? FirstAnswered(m_uploadBlocks, answers) : nullptr;
    }
    const QByteArrayView command = CDeviceDataObj::BlockCommandOf(record);
    return FirstAnswered(m_readBlocks, [&](const CDeviceDataObj& block) { return block.IsCommand(command); });
}

bool CVexoDeviceV2Obj::UpdateData(const SHAREMEMORYDATA& record)
{
    m_run.takenBlock = nullptr;
    if (record.kind != RecordKind::Upload) {
        if (!FromCommunicationParameterAndAddress(record))
            return false;
        if (record.kind == RecordKind::Status)
            return TakeStatus(record);
        if (record.IsPasswordReply()) {
            SavePassword(record.Password());
            m_run.isUpdated = true;
            return true;
        }
    }
    DeviceBlock* block = BlockAnsweredBy(record);
    if (!block)
        return false;
    TakeReply(*block, record.Data(), false);
    return true;
}

bool CVexoDeviceV2Obj::TakeStatus(const SHAREMEMORYDATA& record)
{
    if (record.result != 0)
        return false;
    const auto statusBlock = std::ranges::find(m_readBlocks, false, &CDeviceDataObj::IsForComm);
    if (statusBlock == m_readBlocks.end()) {
        // The values stay on show, but the history must not go on saving them as if they were new.
        if (record.status != kLinkWorking)
            std::ranges::for_each(m_readBlocks, &DeviceBlock::ForgetData);
        return false;
    }
    statusBlock->UpdateStatus(record.status);
    if (record.status != kLinkWorking)
        std::ranges::for_each(m_readBlocks, &CDeviceDataObj::ClearDatasForCommError);
    m_run.isUpdated = true;
    return true;
}

bool CVexoDeviceV2Obj::UpdateData(RecordKind kind, const QString& uniqueId, const QString& command,
                                  QByteArrayView bytes)
{
    if (!EqualsNoCase(uniqueId, GetOnlyOneID()))
        return false;
    for (DeviceBlock* block : Blocks(kind == RecordKind::Upload ? ItemSource::Upload : ItemSource::Scan)) {
        const BlockUpdate update = block->UpdateFromServer(command, bytes);
        if (update != BlockUpdate::NotTaken) {
            m_run.isUpdated = update == BlockUpdate::Changed;
            return true;
        }
    }
    return false;
}

bool CVexoDeviceV2Obj::UpdateData(const QString& dataText)
{
    const QByteArray bytes = ConvertStringToData(dataText);
    bool taken = false;
    for (const ItemSource source : {ItemSource::Scan, ItemSource::Upload}) {
        for (DeviceBlock* block : Blocks(source))
            taken |= block->UpdateData(bytes) != BlockUpdate::NotTaken;
    }
    return taken;
}

bool CVexoDeviceV2Obj::IsUpdateDataForClient() const
{
    return std::ranges::any_of(m_readBlocks, &CDeviceDataObj::IsUpdateForClient);
}

QByteArrayList CVexoDeviceV2Obj::GetUpdateDataForClient(ItemSource source, bool onlyIfChanged)
{
    QByteArrayList packets;
    for (DeviceBlock* block : Blocks(source)) {
        if (const QByteArray packet = block->GetUpdateDataForClient(onlyIfChanged); !packet.isEmpty())
            packets.append(packet);
    }
    return packets;
}

void CVexoDeviceV2Obj::NoteAnswered()
{
    // Only an answer that ends a variable's own value changes what the variables read.
    if (m_ownValueUntil == m_answers)
        ChangeCount::Advance();
    ++m_answers;
}

int64_t CVexoDeviceV2Obj::GetNextSaveToDatabaseTime() const
{
    int64_t due = std::numeric_limits<int64_t>::max();
    for (const CDeviceDataObj& block : m_readBlocks) {
        if (block.IsHaveData())
            due = std::min(due, block.GetSaveToDatabaseTime() + m_run.savePeriodMs);
    }
    return due;
}

void CVexoDeviceV2Obj::SetCommStatus(const QString& text)
{
    if (text.isEmpty())
        return;
    m_run.statusText = text;
    m_run.isStatusChanged = true;
    ChangeCount::Advance();
}

void CVexoDeviceV2Obj::SetCommStatus(int status)
{
    m_run.status = status;
    ChangeCount::Advance();
}

void CVexoDeviceV2Obj::SavePassword(QByteArrayView reply)
{
    m_run.isPasswordRead = !reply.isEmpty();
    m_run.secondPassword = PasswordAt(reply, kSecondPasswordAt);
    m_run.parameterPassword = PasswordAt(reply, kParameterPasswordAt);
}

std::vector<CDeviceDataObj*> CVexoDeviceV2Obj::GetSaveToDatabaseOnTimer()
{
    const int64_t now = GetMonotonicMs();
    std::vector<CDeviceDataObj*> due;
    for (CDeviceDataObj& block : m_readBlocks) {
        if (block.IsHaveData() && now - block.GetSaveToDatabaseTime() >= m_run.savePeriodMs)
            due.push_back(&block);
    }
    return due;
}

}  // namespace vexo
