#pragma once

#include "core/platform/flag_block.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vexo {

class Archive;
struct Color;
struct LOGFONT;
struct SYSTEMTIME;

/// Says what is wrong with the bytes being loaded.
class ArchiveError : public std::runtime_error
{
public:
    explicit ArchiveError(const QString& reason);
    QString Reason() const;
};

/// An object that is stored behind the name of its class, and created from that name when loaded.
class Serializable
{
public:
    virtual ~Serializable() = default;

    /// The stored name. It must outlive the object, as a literal does.
    virtual std::string_view ClassName() const = 0;
    /// Stores or loads the fields, those of the base class first.
    virtual void Serialize(Archive& archive) = 0;

protected:
    Serializable() = default;
    Serializable(const Serializable&) = default;
    Serializable& operator=(const Serializable&) = default;
};

/// The classes that an archive may name.
class ClassTable
{
public:
    using Factory = std::function<std::unique_ptr<Serializable>()>;

    /// `name` must outlive the table.
    ClassTable& Add(std::string_view name, Factory factory);
    /// Adds each class under its `kClassName`.
    template <class... Classes>
    ClassTable& Add()
    {
        (Add(Classes::kClassName, [] { return std::make_unique<Classes>(); }), ...);
        return *this;
    }

    const Factory* Find(std::string_view name) const;

private:
    std::unordered_map<std::string_view, Factory> m_factories;
};

/// What loading does with a null entry of an object array.
enum class NullEntries { Refuse, Drop, Keep };

/// Stores records as bytes, or loads them from bytes, through the same calls (docs/file-formats.md).
/// Loading trusts nothing and throws `ArchiveError`; storing does not fail.
class Archive
{
public:
    /// An archive that stores.
    Archive() = default;
    /// An archive that loads from `bytes`. `classes` must outlive it.
    Archive(QByteArray bytes, const ClassTable& classes);
    Archive(QByteArray bytes, ClassTable&& classes) = delete;
    /// An archive that loads records without objects in them.
    explicit Archive(QByteArray bytes);
    Q_DISABLE_COPY_MOVE(Archive)

    bool IsLoading() const { return m_classes != nullptr; }
    bool IsStoring() const { return !IsLoading(); }
    /// What has been stored so far.
    const QByteArray& Bytes() const { return m_bytes; }
    qsizetype Remaining() const { return m_bytes.size() - m_position; }

    /// Transfers fields in order: numbers and enumerations in their own size, `bool` in 4 bytes, texts, text
    /// lists, colours, fonts, times, flag blocks, fixed arrays of fields, and embedded records (anything with
    /// a `Serialize`). A fixed `char` array is a text field and is terminated after loading.
    template <class... Fields>
    void Transfer(Fields&... fields)
    {
        (TransferField(fields), ...);
    }

    /// Transfers a flag block. Storing first marks the bytes at `announced`.
    template <size_t N>
    void Transfer(FlagBlock<N>& flags, std::initializer_list<size_t> announced)
    {
        if (IsStoring())
            flags.Announce(announced);
        TransferField(flags);
    }

    /// Transfers a field that the file holds in another type, such as a `bool` in one byte.
    template <class Stored, class Field>
    void TransferAs(Field& field)
    {
        auto stored = static_cast<Stored>(field);
        TransferField(stored);
        field = static_cast<Field>(stored);
    }

    void TransferBytes(void* data, size_t size);
    /// Transfers the count in front of an array and returns it. A loaded count fits the remaining bytes.
    size_t TransferCount(size_t count, size_t minEntryBytes = 1);
    /// Refuses a count from a plain field unless that many entries can still follow.
    void CheckCount(int64_t count, size_t minEntryBytes = 1) const;

    /// Transfers an object that may be null. One that occurs again in the archive must be shared at each
    /// place.
    template <class T>
    void TransferObject(std::unique_ptr<T>& object)
    {
        if (IsStoring())
            return StoreObject(object.get());
        object.reset(dynamic_cast<T*>(LoadOwned(&IsA<T>).release()));
    }
    template <class T>
    void TransferObject(std::shared_ptr<T>& object)
    {
        if (IsStoring())
            return StoreObject(object.get());
        object = std::dynamic_pointer_cast<T>(LoadShared(&IsA<T>));
    }

    /// Transfers an array of objects, each of which has this array as its only place in the archive.
    /// When loading fails, `objects` holds those that were complete.
    template <class Pointer>
    void TransferObjects(std::vector<Pointer>& objects, NullEntries nulls = NullEntries::Refuse)
    {
        const size_t count = TransferCount(objects.size(), sizeof(uint16_t));
        if (IsStoring()) {
            for (const Pointer& object : objects)
                StoreObject(object.get());
            return;
        }
        objects.clear();
        for (size_t i = 0; i < count; ++i) {
            std::unique_ptr<typename Pointer::element_type> object;
            TransferObject(object);
            if (object || nulls == NullEntries::Keep)
                objects.push_back(std::move(object));
            else if (nulls == NullEntries::Refuse)
                Fail("an object is missing from its list");
        }
    }

    void StoreObject(Serializable* object);

    /// Throws an `ArchiveError` with `reason` and the present position.
    [[noreturn]] void Fail(const QString& reason) const;

private:
    using ClassTest = bool (*)(const Serializable&);

    /// A class or an object that later references may point to.
    struct LoadedEntry {
        const ClassTable::Factory* factory = nullptr;
        std::shared_ptr<Serializable> sharedObject;
    };

    /// What the tag in front of an object says. Both are empty for a null object.
    struct Reference {
        const ClassTable::Factory* newObject = nullptr;
        std::shared_ptr<Serializable> knownObject;
    };

    template <class T>
    static bool IsA(const Serializable& object)
    {
        if constexpr (std::is_same_v<T, Serializable>)
            return true;
        else
            return dynamic_cast<const T*>(&object) != nullptr;
    }

    template <class T>
    void TransferField(T& field)
    {
        static_assert(!std::is_const_v<T>, "loading writes to the field");
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            TransferBytes(&field, sizeof field);
        else if constexpr (requires { field.Serialize(*this); })
            field.Serialize(*this);
        else
            TransferArray(std::span(field));
    }
    template <class T, size_t N>
    void TransferArray(std::span<T, N> fields)
    {
        static_assert(N != std::dynamic_extent, "transfer the count, then each entry");
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            TransferBytes(fields.data(), fields.size_bytes());
            if constexpr (std::is_same_v<T, char>)
                fields.back() = '\0';
        } else {
            for (T& field : fields)
                TransferField(field);
        }
    }
    template <size_t N>
    void TransferField(FlagBlock<N>& flags)
    {
        TransferBytes(&flags[0], N);
    }
    void TransferField(bool& flag);
    void TransferField(QString& text);
    void TransferField(QStringList& texts);
    void TransferField(Color& color);
    void TransferField(LOGFONT& font);
    void TransferField(SYSTEMTIME& time);

    template <class T>
    T Pass(T value = {});
    QByteArrayView Take(size_t size);
    size_t TransferTextLength(size_t length);

    void StoreClass(std::string_view name);
    const ClassTable::Factory* LoadNewClass();
    Reference LoadReference();
    void RequireClass(const Serializable& object, ClassTest isExpected) const;
    void LoadFields(Serializable& object);
    std::unique_ptr<Serializable> LoadOwned(ClassTest isExpected);
    std::shared_ptr<Serializable> LoadShared(ClassTest isExpected);

    QByteArray m_bytes;

    qsizetype m_position = 0;
    const ClassTable* m_classes = nullptr;
    std::vector<LoadedEntry> m_loaded;
    int m_depth = 0;

    std::unordered_map<std::string_view, uint32_t> m_storedClasses;
    std::unordered_map<const Serializable*, uint32_t> m_storedObjects;
    uint32_t m_nextIndex = 1;
};

/// The bytes of one record, without a class name in front.
template <class Record>
QByteArray StoreRecord(Record& record)
{
    Archive archive;
    record.Serialize(archive);
    return archive.Bytes();
}

/// Loads what `StoreRecord` gave.
template <class Record>
void LoadRecord(Record& record, const QByteArray& bytes, const ClassTable& classes = {})
{
    Archive archive(bytes, classes);
    record.Serialize(archive);
}

}  // namespace vexo
