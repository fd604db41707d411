#include "core/platform/archive.h"

#include "core/platform/clock.h"
#include "core/platform/color.h"
#include "core/platform/font.h"
#include "core/platform/text.h"

#include <QScopeGuard>

#include <bit>
#include <cstring>

namespace vexo {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

constexpr uint8_t kLongerThanByte = 0xFF;
constexpr uint16_t kLongerThanWord = 0xFFFF;
constexpr uint16_t kLongestWordText = 0xFFFD;

constexpr uint16_t kNullTag = 0;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kLongTag = 0x7FFF;
constexpr uint16_t kClassBit = 0x8000;
constexpr uint32_t kLongClassBit = 0x80000000;
constexpr uint16_t kSchema = 0;

constexpr int kMaxDepth = 64;
constexpr qsizetype kMaxShownNameBytes = 64;

const ClassTable& NoClasses()
{
    static const ClassTable table;
    return table;
}

/// A name read from a file, as a message may show it: what is not printable ASCII is written "\xNN".
QString Shown(std::string_view className)
{
    QString shown;
    for (const char byte : className.substr(0, kMaxShownNameBytes)) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= ' ' && code < 0x7F && code != '\\')
            shown += QChar(code);
        else
            shown += "\\x" + QString::number(code, 16).rightJustified(2, '0').toUpper();
    }
    return shown;
}

}  // namespace

ArchiveError::ArchiveError(const QString& reason)
    : std::runtime_error(reason.toStdString())
{}

QString ArchiveError::Reason() const
{
    return QString::fromUtf8(what());
}

ClassTable& ClassTable::Add(std::string_view name, Factory factory)
{
    m_factories.insert_or_assign(name, std::move(factory));
    return *this;
}

const ClassTable::Factory* ClassTable::Find(std::string_view name) const
{
    const auto found = m_factories.find(name);
    return found == m_factories.end() ? nullptr : &found->second;
}

Archive::Archive(QByteArray bytes, const ClassTable& classes)
    : m_bytes(std::move(bytes))
    , m_classes(&classes)
{}

Archive::Archive(QByteArray bytes)
    : Archive(std::move(bytes), NoClasses())
{}

void Archive::Fail(const QString& reason) const
{
    throw ArchiveError(QString("%1 (at byte %2)").arg(reason, QString::number(m_position)));
}

QByteArrayView Archive::Take(size_t size)
{
    if (size > static_cast<size_t>(Remaining()))
        Fail("the data ends too early");
    const QByteArrayView taken(m_bytes.constData() + m_position, static_cast<qsizetype>(size));
    m_position += taken.size();
    return taken;
}

void Archive::TransferBytes(void* data, size_t size)
{
    if (size == 0)
        return;
    if (IsLoading())
        std::memcpy(data, Take(size).data(), size);
    else
        m_bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
}

/// Stores `value` and returns it, or returns the loaded one.
template <class T>
T Archive::Pass(T value)
{
    TransferBytes(&value, sizeof value);
    return value;
}

size_t Archive::TransferCount(size_t count, size_t minEntryBytes)
{
    size_t result = Pass(static_cast<uint16_t>(std::min<size_t>(count, kLongerThanWord)));
    if (result == kLongerThanWord)
        result = Pass(static_cast<uint32_t>(count));
    CheckCount(static_cast<int64_t>(result), minEntryBytes);
    return result;
}

void Archive::CheckCount(int64_t count, size_t minEntryBytes) const
{
    if (IsLoading() && (count < 0 || count > Remaining() / std::max<int64_t>(minEntryBytes, 1)))
        Fail(QString("a count of %1 does not fit the remaining data").arg(count));
}

size_t Archive::TransferTextLength(size_t length)
{
    const auto byte = Pass(static_cast<uint8_t>(std::min<size_t>(length, kLongerThanByte)));
    if (byte != kLongerThanByte)
        return byte;
    const auto word = Pass(length <= kLongestWordText ? static_cast<uint16_t>(length) : kLongerThanWord);
    if (word <= kLongestWordText)
        return word;
    if (word != kLongerThanWord)
        Fail("a text has an unknown encoding");
    return Pass(static_cast<uint32_t>(length));
}

void Archive::TransferField(QString& text)
{
    if (IsLoading()) {
        text = DecodeText(Take(TransferTextLength(0)));
        return;
    }
    const QByteArray bytes = EncodeText(text);
    TransferTextLength(bytes.size());
    m_bytes.append(bytes);
}

void Archive::TransferField(QStringList& texts)
{
    texts.resize(static_cast<qsizetype>(TransferCount(texts.size())));
    for (QString& text : texts)
        TransferField(text);
}

void Archive::TransferField(bool& flag)
{
    TransferAs<int32_t>(flag);
}

void Archive::TransferField(Color& color)
{
    TransferField(color.value);
}

void Archive::TransferField(LOGFONT& font)
{
    TransferBytes(&font, sizeof font);
    font.face.back() = '\0';
}

void Archive::TransferField(SYSTEMTIME& time)
{
    TransferBytes(&time, sizeof time);
}

void Archive::StoreClass(std::string_view name)
{
    const auto [entry, isNew] = m_storedClasses.try_emplace(name, m_nextIndex);
    if (isNew) {
        ++m_nextIndex;
        Pass(kNewClassTag);
        Pass(kSchema);
        Pass(static_cast<uint16_t>(name.size()));
        m_bytes.append(name.data(), std::ssize(name));
    } else if (entry->second < kLongTag) {
        Pass(static_cast<uint16_t>(kClassBit | entry->second));
    } else {
        Pass(kLongTag);
        Pass(kLongClassBit | entry->second);
    }
}

void Archive::StoreObject(Serializable* object)
{
    if (!object) {
        Pass(kNullTag);
        return;
    }
    if (const auto known = m_storedObjects.find(object); known != m_storedObjects.end()) {
        if (Pass(static_cast<uint16_t>(std::min<uint32_t>(known->second, kLongTag))) == kLongTag)
            Pass(known->second);
        return;
    }
    StoreClass(object->ClassName());
    m_storedObjects.emplace(object, m_nextIndex++);
    object->Serialize(*this);
}

const ClassTable::Factory* Archive::LoadNewClass()
{
    const auto schema = Pass<uint16_t>();
    const QByteArrayView bytes = Take(Pass<uint16_t>());
    const std::string_view name(bytes.data(), bytes.size());
    const ClassTable::Factory* factory = m_classes->Find(name);
    if (!factory)
        Fail(QString("the class \"%1\" is unknown").arg(Shown(name)));
    if (schema != kSchema)
        Fail(QString("the class \"%1\" has the unknown schema %2").arg(Shown(name)).arg(schema));
    m_loaded.push_back({factory, nullptr});
    return factory;
}

Archive::Reference Archive::LoadReference()
{
    const auto tag = Pass<uint16_t>();
    if (tag == kNullTag)
        return {};
    if (tag == kNewClassTag)
        return {LoadNewClass(), nullptr};

    const uint32_t value = tag == kLongTag ? Pass<uint32_t>() : tag;
    const uint32_t classBit = tag == kLongTag ? kLongClassBit : kClassBit;
    const uint32_t index = value & ~classBit;
    if (index == 0 || index > m_loaded.size())
        Fail(QString("the reference %1 points to nothing").arg(index));

    const LoadedEntry& entry = m_loaded[index - 1];
    if (((value & classBit) != 0) != (entry.factory != nullptr))
        Fail(QString("the reference %1 confuses a class and an object").arg(index));
    if (!entry.factory && !entry.sharedObject)
        Fail("an object occurs twice");
    return {entry.factory, entry.sharedObject};
}

void Archive::RequireClass(const Serializable& object, ClassTest isExpected) const
{
    if (!isExpected(object))
        Fail(QString("an object of class \"%1\" is in the wrong place").arg(Shown(object.ClassName())));
}

void Archive::LoadFields(Serializable& object)
{
    m_loaded.emplace_back();
    const auto leave = qScopeGuard([this] { --m_depth; });
    if (++m_depth > kMaxDepth)
        Fail("objects are nested too deeply");
    object.Serialize(*this);
}

std::unique_ptr<Serializable> Archive::LoadOwned(ClassTest isExpected)
{
    const Reference reference = LoadReference();
    if (reference.knownObject)
        Fail("an object occurs twice");
    if (!reference.newObject)
        return nullptr;
    std::unique_ptr<Serializable> object = (*reference.newObject)();
    RequireClass(*object, isExpected);
    LoadFields(*object);
    return object;
}

std::shared_ptr<Serializable> Archive::LoadShared(ClassTest isExpected)
{
    const Reference reference = LoadReference();
    std::shared_ptr<Serializable> object =
        reference.newObject ? (*reference.newObject)() : reference.knownObject;
    if (object)
        RequireClass(*object, isExpected);
    if (reference.newObject) {
        // References find the object only once it is complete, so it cannot come to own itself.
        const size_t slot = m_loaded.size();
        LoadFields(*object);
        m_loaded[slot].sharedObject = object;
    }
    return object;
}

}  // namespace vexo
